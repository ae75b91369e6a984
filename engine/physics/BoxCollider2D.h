// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include "engine/physics/Collider2D.h"
#include "engine/scene/Registry.h"

namespace eng {

// A box of `size` world units centred at `offset` from the object, scaled by the object's world
// scale. A negative size is taken as its absolute value, with a warning.
class BoxCollider2D : public Collider2D {
public:
    TOYSHOP_COMPONENT(BoxCollider2D)
    static void describe(Fields<BoxCollider2D>& f);  // size, offset, isTrigger

    Vec2 size{1, 1};

    ColliderShape shape() const override;

private:
    mutable Vec2 warnedSize_{0, 0};
};

}  // namespace eng
