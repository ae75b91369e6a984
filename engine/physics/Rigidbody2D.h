// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/Registry.h"

namespace eng {

class Physics2D;
struct BodyRecord;

// A body of the physics world carrying the colliders of its object. Dynamic bodies fall and
// collide and drive their transform; kinematic and static bodies follow their transform. The
// fields may be changed at any time and take effect at the next physics step.
class Rigidbody2D : public Component {
public:
    TOYSHOP_COMPONENT(Rigidbody2D)
    // bodyType, constraints, gravityScale, mass, linearDrag, angularDrag, simulated
    static void describe(Fields<Rigidbody2D>& f);

    enum class BodyType { Dynamic, Kinematic, Static };
    // FreezeAll holds a dynamic body where it is (it still pushes others, like a moving wall).
    enum class Constraints { None, FreezeRotation, FreezeAll };

    BodyType bodyType = BodyType::Dynamic;
    Constraints constraints = Constraints::None;
    float gravityScale = 1;
    float mass = 1;
    float linearDrag = 0;
    float angularDrag = 0.05f;
    bool simulated = true;  // off: the body and its colliders leave the physics world

    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    float angularVelocity() const;  // degrees per second
    void setAngularVelocity(float degreesPerSecond);
    float rotation() const;  // degrees about z
    void setRotation(float degrees);
    Vec2 position() const;
    // Moves the body to p during the next physics step, sweeping through what lies between
    // (a kinematic body pushes dynamic ones on its way).
    void movePosition(Vec2 p);

    void onEnable() override;
    void onDisable() override;
    bool wantsUpdate() const override { return false; }

private:
    friend class Physics2D;
    BodyRecord* record_ = nullptr;
    Vec2 velocity_;
    float angularVelocity_ = 0;
    std::optional<Vec2> moveTarget_;
};

template <>
struct FieldCodec<Rigidbody2D::BodyType> {
    static void load(Rigidbody2D::BodyType& dst, const FieldValue& j, LoadContext& ctx, const std::string& field);
    static void copy(Rigidbody2D::BodyType& dst, const Rigidbody2D::BodyType& src, CopyContext&) { dst = src; }
};
template <>
struct FieldCodec<Rigidbody2D::Constraints> {
    static void load(Rigidbody2D::Constraints& dst, const FieldValue& j, LoadContext& ctx,
                     const std::string& field);
    static void copy(Rigidbody2D::Constraints& dst, const Rigidbody2D::Constraints& src, CopyContext&) { dst = src; }
};

}  // namespace eng
