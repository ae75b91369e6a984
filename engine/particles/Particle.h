// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include "engine/core/Math.h"

namespace eng {

// One live particle, in world space.
struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 0.2f;   // world units at a size multiplier of 1
    float rotation = 0;  // degrees
    float angularVelocity = 0;
    Color tint{1, 1, 1, 1};  // palette colour, times the colour over life
    int sprite = 0;          // index into the sprite variants
    float phase = 0;         // sway and flutter offset, radians
};

}  // namespace eng
