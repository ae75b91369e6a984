// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <algorithm>
#include <cmath>

#include "GameCommon.h"

// The least a small finger can hit: 1.12 world units, 121 px on a 1920-wide screen (the screen is
// 17.8 units wide), about 9 mm on a phone. A collider may be larger than its picture.
inline constexpr float MIN_TOUCH_SIZE = 1.12f;

// A collider size in local units that covers the picture (local units too) and is at least
// MIN_TOUCH_SIZE across in the world, under the object's world scale.
inline eng::Vec2 touchAreaFor(eng::Vec2 picture, eng::Vec3 worldScale) {
    auto side = [](float local, float scale) {
        float s = std::fabs(scale);
        return s > 1e-6f ? std::max(local, MIN_TOUCH_SIZE / s) : local;
    };
    return {side(picture.x, worldScale.x), side(picture.y, worldScale.y)};
}
