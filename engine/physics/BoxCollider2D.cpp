// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/core/Log.h"

namespace eng {

// Turns the designer's size and offset into the box the physics world reads, in the object's frame
// with its world scale applied.
TOYSHOP_REGISTER(BoxCollider2D)

void BoxCollider2D::describe(Fields<BoxCollider2D>& f) {
    f("size", &BoxCollider2D::size);
    f("offset", &BoxCollider2D::offset);
    f("isTrigger", &BoxCollider2D::isTrigger);
}

ColliderShape BoxCollider2D::shape() const {
    if ((size.x < 0 || size.y < 0) && !(size == warnedSize_)) {
        // Remembers the size warned about, since shape() runs at every sync and would otherwise
        // repeat the message.
        warnedSize_ = size;
        Log::warning("BoxCollider2D on " + gameObject()->path() + ": negative size (" + std::to_string(size.x) + ", " +
                     std::to_string(size.y) + "); using its absolute value");
    }
    Vec3 scale = transform()->lossyScale();
    Vec2 half{std::fabs(size.x * scale.x) / 2, std::fabs(size.y * scale.y) / 2};
    // The offset keeps the scale's sign, so mirroring moves the box across.
    return {{offset.x * scale.x, offset.y * scale.y}, half};
}

}  // namespace eng
