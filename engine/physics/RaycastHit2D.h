// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include "engine/core/Math.h"

namespace eng {

class Collider2D;

// What a ray met: the collider, the world point, the surface normal there and the distance
// from the ray's origin. Reads false when nothing was hit.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace eng
