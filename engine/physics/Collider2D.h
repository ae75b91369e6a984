// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Physics2D;
class Rigidbody2D;
struct ColliderRecord;

// The outline a collider gives the physics world: a box in the body's frame, already scaled.
struct ColliderShape {
    Vec2 centre;
    Vec2 halfSize;
    bool operator==(const ColliderShape&) const = default;
};

// A shape in the physics world. It rides on the Rigidbody2D of its object, or stands alone as a
// static shape that follows its transform. Disabled colliders and colliders of inactive objects
// take no part in the simulation, the queries or trigger entry. Its fields may be changed at any
// time; the physics world picks the change up at its next step or query (a collider that becomes
// a trigger while overlapping something counts as beginning to overlap it).
class Collider2D : public Component {
public:
    Vec2 offset{0, 0};
    bool isTrigger = false;

    Collider2D();
    void setTrigger(bool on) { isTrigger = on; }
    Rigidbody2D* attachedRigidbody() const;
    // Whether a world point lies inside the collider (false when it takes no part).
    bool overlapPoint(Vec2 worldPoint) const;
    // Order of creation, for choosing among overlapping colliders: later is greater.
    uint64_t creationIndex() const { return creationIndex_; }

    // The shape in the frame of the object, scaled by the object's world scale.
    virtual ColliderShape shape() const = 0;
    // The world-space box around the shape, turned with its object.
    Rect worldBounds() const;

    void onEnable() override;
    void onDisable() override;
    bool wantsUpdate() const override { return false; }

private:
    friend class Physics2D;
    uint64_t creationIndex_;
    ColliderRecord* record_ = nullptr;
};

}  // namespace eng
