// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "camera/GameData.h"

#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"

using eng::Vec3;

// Turns the screen's two opposite corners into world points once and hands out the stored pair.
// Both getters call computeLimits first, so whichever is asked first fills both file-level
// vectors, and later camera moves or screen resizes do not change them.
TOYSHOP_REGISTER(GameData)

namespace {
bool limitsKnown = false;
Vec3 bottom;
Vec3 top;
}  // namespace

void GameData::computeLimits() {
    if (limitsKnown) return;
    // Set before the checks, so a failed attempt is not repeated and warns once.
    limitsKnown = true;
    eng::Camera* camera = eng::Camera::main();
    eng::World* world = eng::World::currentOrNull();
    if (!camera || !world || !world->platform()) {
        eng::Log::warning("GameData: no main camera yet; the screen limits are taken as the origin");
        return;
    }
    bottom = camera->screenToWorldPoint({0, 0, 0});
    auto* platform = world->platform();
    top = camera->screenToWorldPoint(
        {static_cast<float>(platform->screenWidth()), static_cast<float>(platform->screenHeight()), 0});
}

Vec3 GameData::bottomLimit() {
    computeLimits();
    return bottom;
}

Vec3 GameData::topLimit() {
    computeLimits();
    return top;
}

void GameData::resetForTests() {
    limitsKnown = false;
    bottom = {};
    top = {};
}
