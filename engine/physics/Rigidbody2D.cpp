// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsRecords.h"

namespace eng {

// Gives game code one interface to a Box2D body, whether or not that body exists yet. Getters read
// the live body when the record has one, else the stored value or the transform; the velocity
// setters write both. Enabling and disabling register and unregister the component with Physics2D,
// which shares the BodyRecord with it. Angles are in degrees here and in radians inside Box2D.
TOYSHOP_REGISTER(Rigidbody2D)

void Rigidbody2D::describe(Fields<Rigidbody2D>& f) {
    f("bodyType", &Rigidbody2D::bodyType);
    f("constraints", &Rigidbody2D::constraints);
    f("gravityScale", &Rigidbody2D::gravityScale);
    f("mass", &Rigidbody2D::mass);
    f("linearDrag", &Rigidbody2D::linearDrag);
    f("angularDrag", &Rigidbody2D::angularDrag);
    f("simulated", &Rigidbody2D::simulated);
}

namespace {

// Null without a record, and also with a record whose body is not made.
b2Body* bodyOf(BodyRecord* r) { return r ? r->body : nullptr; }

}  // namespace

Vec2 Rigidbody2D::velocity() const {
    if (b2Body* b = bodyOf(record_)) return {b->GetLinearVelocity().x, b->GetLinearVelocity().y};
    return velocity_;
}

void Rigidbody2D::setVelocity(Vec2 v) {
    velocity_ = v;
    if (b2Body* b = bodyOf(record_)) {
        b->SetLinearVelocity({v.x, v.y});
        // Box2D itself wakes a body only for a non-zero velocity; this also wakes one that is told
        // to stop.
        b->SetAwake(true);
    }
}

float Rigidbody2D::angularVelocity() const {
    if (b2Body* b = bodyOf(record_)) return b->GetAngularVelocity() * RAD2DEG;
    return angularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (b2Body* b = bodyOf(record_)) {
        b->SetAngularVelocity(degreesPerSecond * DEG2RAD);
        b->SetAwake(true);
    }
}

// Box2D does not wrap a body's angle, so after two full turns this reads 720.
float Rigidbody2D::rotation() const {
    if (b2Body* b = bodyOf(record_)) return b->GetAngle() * RAD2DEG;
    return transform()->eulerAngles().z;
}

void Rigidbody2D::setRotation(float degrees) {
    Vec3 e = transform()->eulerAngles();
    transform()->setEulerAngles({e.x, e.y, degrees});
    if (b2Body* b = bodyOf(record_)) {
        b->SetTransform(b->GetPosition(), degrees * DEG2RAD);
        // Read back from the transform because poses compare exactly: a differing angle would pass
        // for a move by game code. The pose's position is left alone, so a pending move of the
        // transform still shows.
        record_->pose.degrees = transform()->eulerAngles().z;
    }
}

Vec2 Rigidbody2D::position() const {
    if (b2Body* b = bodyOf(record_)) return {b->GetPosition().x, b->GetPosition().y};
    return transform()->position().xy();
}

// Only notes the target; a later call before it is used replaces it.
void Rigidbody2D::movePosition(Vec2 p) { moveTarget_ = p; }

void Rigidbody2D::onEnable() { Physics2D::of(*world()).addBody(this); }

void Rigidbody2D::onDisable() {
    if (auto* physics = world()->findService<Physics2D>()) physics->removeBody(this);
}

void FieldCodec<Rigidbody2D::BodyType>::load(Rigidbody2D::BodyType& dst, const FieldValue& j, LoadContext& ctx,
                                             const std::string& field) {
    // The names follow the order of the enumerators; change both together.
    loadNamedEnum(dst, j, ctx, field, {"Dynamic", "Kinematic", "Static"});
}

void FieldCodec<Rigidbody2D::Constraints>::load(Rigidbody2D::Constraints& dst, const FieldValue& j,
                                                LoadContext& ctx, const std::string& field) {
    loadNamedEnum(dst, j, ctx, field, {"None", "FreezeRotation", "FreezeAll"});
}

}  // namespace eng
