// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/RaycastHit2D.h"

class b2World;
class b2Body;

namespace eng {

class Collider2D;
class Rigidbody2D;
struct ColliderRecord;
struct BodyRecord;
struct ColliderShape;

// The 2D physics world of a World. In the physics phase of every frame (after input, before the
// per-frame calls) it
//   1. pushes transforms that game code moved, and changed fields, to the bodies and shapes;
//   2. runs fixed steps of 0.02 s for the time the frames have accumulated (at most 8 a frame,
//      dropping the rest when the game falls behind), finding trigger entries after each step;
//   3. writes the moved bodies back to their transforms.
//
// Trigger entry: when a collider begins to overlap another and at least one of the two is a
// trigger, every enabled component of each side hears onTriggerEnter2D(the other collider).
// Two non-triggers never do; any two colliders of different bodies count, whatever their body
// types.
class Physics2D : public WorldService {
public:
    static constexpr float FIXED_STEP = 0.02f;
    static constexpr int MAX_STEPS_PER_FRAME = 8;

    explicit Physics2D(World& world);
    ~Physics2D() override;
    static Physics2D& of(World& world) { return world.service<Physics2D>(); }

    Vec2 gravity() const { return gravity_; }
    void setGravity(Vec2 g);

    // The collider under a world point: among overlapping ones the one drawn on top (highest
    // sorting layer, then sorting order of a Renderable on its object; objects without one
    // count as below every drawn one), then the one created last. Triggers are found too.
    Collider2D* overlapPoint(Vec2 worldPoint);
    // Every collider under the point, the one overlapPoint would choose first.
    std::vector<Collider2D*> overlapPointAll(Vec2 worldPoint);
    // The first collider along a ray; a ray that starts inside a collider hits it at distance 0,
    // and a zero direction or distance is a point query.
    RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance = std::numeric_limits<float>::infinity());

    // Pushes moved transforms and changed fields to the physics world now (queries do it too).
    void syncTransforms();
    // One fixed step now, outside the frame's accounting (tests, tools).
    void step();
    long stepCount() const { return steps_; }
    // The colliders and rigid bodies registered now.
    size_t colliderCount() const { return colliders_.size(); }
    size_t bodyCount() const { return bodies_.size(); }

    void onPhysics(float dt) override;

    // Called by the components as they come and go.
    void addCollider(Collider2D* c);
    void removeCollider(Collider2D* c);
    void addBody(Rigidbody2D* rb);
    void removeBody(Rigidbody2D* rb);

private:
    using PairKey = std::pair<uint64_t, uint64_t>;

    void syncBody(BodyRecord& r);
    void createBody(BodyRecord& r);
    void applyBodySettings(BodyRecord& r);
    void syncCollider(ColliderRecord& r);
    b2Body* bodyFor(ColliderRecord& r);
    void buildFixture(ColliderRecord& r, b2Body* body, const ColliderShape& shape);
    void destroyFixture(ColliderRecord& r);
    void updateMass(BodyRecord& r);
    void fixedStep();
    void writeBackBodies();
    void findTriggerEntries();
    void announce(Collider2D* a, Collider2D* b);
    std::vector<ColliderRecord*> collidersAt(Vec2 p);

    Vec2 gravity_{0, -9.81f};  // before the Box2D world, which is made with it
    std::unique_ptr<b2World> b2world_;
    std::vector<std::unique_ptr<ColliderRecord>> colliders_;
    std::vector<std::unique_ptr<BodyRecord>> bodies_;
    std::set<PairKey> overlaps_;  // trigger pairs overlapping after the last step, by fixture serial
    uint64_t nextSerial_ = 1;
    uint64_t bodiesEpoch_ = 1;  // moves on whenever a rigid body registers or leaves
    double accumulator_ = 0;
    long steps_ = 0;
};

}  // namespace eng
