// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

namespace {
// Ties a collider's life to the physics world: enabling registers it, disabling removes it, and
// point tests go to the Box2D fixture behind its record. The counter numbers colliders as they are
// constructed, which gives ties a stable order.
uint64_t nextCreationIndex = 1;
}

Collider2D::Collider2D() : creationIndex_(nextCreationIndex++) {}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    Rigidbody2D* rb = getComponent<Rigidbody2D>();
    return rb && rb->isActiveAndEnabled() ? rb : nullptr;
}

bool Collider2D::overlapPoint(Vec2 worldPoint) const {
    if (!record_) return false;
    // Brings pending moves and field changes in first; this may replace the fixture, so it is read
    // afterwards.
    Physics2D::of(*world()).syncTransforms();
    return record_ && record_->fixture && record_->fixtureBody->IsEnabled() &&
           record_->fixture->TestPoint({worldPoint.x, worldPoint.y});
}

// Worked out from the transform, so it needs no fixture. An offset of (1, 0) on an object turned
// 90 degrees puts the centre at (0, 1) from it.
Rect Collider2D::worldBounds() const {
    ColliderShape sh = shape();
    const Transform* t = transform();
    float deg = t->eulerAngles().z, c = std::cos(deg * DEG2RAD), s = std::sin(deg * DEG2RAD);
    Vec3 at = t->position();
    return Rect::aroundTurnedBox(at.x + sh.centre.x * c - sh.centre.y * s, at.y + sh.centre.x * s + sh.centre.y * c,
                                 sh.halfSize.x * 2, sh.halfSize.y * 2, deg);
}

void Collider2D::onEnable() { Physics2D::of(*world()).addCollider(this); }

void Collider2D::onDisable() {
    if (auto* physics = world()->findService<Physics2D>()) physics->removeCollider(this);
}

}  // namespace eng
