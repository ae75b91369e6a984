// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"

// One step of a fade's opacity ramp and its drawing. The engine makes one drawing pass per
// frame, where the fades were tuned for two, so the ramp runs at twice the rate.
struct Curtain {
    static float ramp(float alpha, float fadeSpeed, int fadeDir, float dt) {
        return eng::clamp01(alpha + fadeSpeed * static_cast<float>(fadeDir) * dt * 2.0f);
    }
    static void draw(eng::World& world, const std::shared_ptr<eng::Sprite>& texture, float alpha, int depth);
};
