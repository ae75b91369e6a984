// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
// What the physics world keeps per component; shared by the physics sources only.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

class b2Body;
class b2Fixture;

namespace eng {

// The pose a body and its transform last agreed on; a transform that differs was moved by code.
struct Pose {
    Vec2 position;
    float degrees = 0;
    bool operator==(const Pose&) const = default;
};

struct BodyRecord {
    Rigidbody2D* rb = nullptr;
    b2Body* body = nullptr;
    Pose pose;
    bool settingsApplied = false;
    Rigidbody2D::BodyType type = Rigidbody2D::BodyType::Dynamic;
    Rigidbody2D::Constraints constraints = Rigidbody2D::Constraints::None;
    float gravityScale = 1;
    float mass = 1;
    float linearDrag = 0;
    float angularDrag = 0;
    bool simulated = true;
    bool massDirty = true;
};

struct ColliderRecord {
    Collider2D* collider = nullptr;
    b2Body* ownBody = nullptr;  // the static body of a collider standing alone
    Pose ownPose;
    b2Fixture* fixture = nullptr;
    b2Body* fixtureBody = nullptr;
    uint64_t serial = 0;  // new for every fixture, so a rebuilt one overlaps afresh
    ColliderShape shape;
    bool trigger = false;
    // The rigid body on the collider's object, looked up again only when bodies come or go.
    Ref<Rigidbody2D> rb;
    uint64_t rbEpoch = 0;
};

}  // namespace eng
