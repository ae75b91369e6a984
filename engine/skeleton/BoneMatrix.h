// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <cmath>

#include "engine/core/Math.h"

namespace eng {

// A 2D affine map x' = a·x + c·y + x0, y' = b·x + d·y + y0. Bones chain these from their own
// space to the skeleton's, and the skeleton's to the world.
struct BoneMatrix {
    float a = 1, b = 0, c = 0, d = 1, x0 = 0, y0 = 0;

    // Translate, then rotate, then scale: the local map of a bone or an attachment.
    static BoneMatrix compose(float x, float y, float degrees, float scaleX, float scaleY) {
        float r = degrees * DEG2RAD, cs = std::cos(r), sn = std::sin(r);
        return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
    }

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + x0, b * p.x + d * p.y + y0}; }

    // This map after `o`: (this * o)(p) = this(o(p)).
    BoneMatrix operator*(const BoneMatrix& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.x0 + c * o.y0 + x0, b * o.x0 + d * o.y0 + y0};
    }

    float determinant() const { return a * d - b * c; }
    // A collapsed map (a scale of 0) inverts to the zero map rather than to infinities.
    BoneMatrix inverse() const {
        float det = determinant();
        if (std::fabs(det) <= 1e-12f) return {0, 0, 0, 0, 0, 0};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * x0 + ic * y0), -(ib * x0 + id * y0)};
    }

    float rotationDegrees() const { return std::atan2(b, a) * RAD2DEG; }
};

}  // namespace eng
