// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Renderable.h"

namespace eng {

namespace {

using BodyType = Rigidbody2D::BodyType;
using Constraints = Rigidbody2D::Constraints;

// Mirrors registered bodies and colliders in a Box2D world and carries the results back to their
// transforms. Registering only makes a record; syncTransforms() creates or updates the Box2D
// objects before stepping and point queries. It takes bodies first, then colliders, then masses,
// because a fixture needs its body and a mass needs the fixtures. onPhysics() cuts frame time into
// fixed steps, each ending with a search for new trigger overlaps, and then writes moved bodies
// back. The pose kept in a record tells a move made from outside from one the simulation made.
constexpr float FRICTION = 0.4f;
constexpr float MIN_HALF_SIZE = 0.0005f;  // Box2D cannot take a box without area
constexpr float RAY_LENGTH_UNBOUNDED = 1.0e5f;
constexpr float MAX_SWEEP = 0.95f * b2_maxTranslation;  // Box2D caps the travel of one step

b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
Vec2 fromB2(b2Vec2 v) { return {v.x, v.y}; }

// Box2D takes finite numbers only (it asserts on anything else), so a place beyond any the game
// uses, an infinity or a NaN that a broken file or a runaway motion gave, is held at the edge of
// that range, where nothing is touched.
constexpr float FARTHEST = 1e6f;

// NaN needs its own test, because it fails every comparison and std::clamp would hand it straight
// back.
float held(float v) { return std::isnan(v) ? FARTHEST : std::clamp(v, -FARTHEST, FARTHEST); }

Pose poseOf(const Transform* t) {
    Vec3 p = t->position();
    float degrees = t->eulerAngles().z;
    return {{held(p.x), held(p.y)}, std::isfinite(degrees) ? degrees : 0.0f};
}

// Transforms read back through a parent chain round a little, and angles wrap; neither is a move.
bool samePose(const Pose& a, const Pose& b) {
    // Takes the shorter way round: 359.9995 and 0 degrees differ by 0.0005, which counts as the
    // same angle.
    float turn = std::fmod(std::fabs(a.degrees - b.degrees), 360.0f);
    turn = std::fmin(turn, 360.0f - turn);
    return std::fabs(a.position.x - b.position.x) < 1e-4f && std::fabs(a.position.y - b.position.y) < 1e-4f &&
           turn < 1e-3f;
}

b2BodyType b2TypeOf(BodyType type, Constraints constraints) {
    if (type == BodyType::Static) return b2_staticBody;
    if (type == BodyType::Kinematic) return b2_kinematicBody;
    // A fully frozen dynamic body stays put but still pushes the others, as a kinematic one does.
    return constraints == Constraints::FreezeAll ? b2_kinematicBody : b2_dynamicBody;
}

// The pointer is set in buildFixture(). Records are held by unique_ptr, so their addresses stay
// put when colliders_ grows.
ColliderRecord* recordOf(b2Fixture* f) { return reinterpret_cast<ColliderRecord*>(f->GetUserData().pointer); }

// Gathers candidates only: Box2D matches bounding boxes here, so callers must still test the exact
// shape. Returning true keeps the query going.
struct FixtureCollector : b2QueryCallback {
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* f) override {
        found.push_back(f);
        return true;
    }
};

// Box2D reports hits in no particular order. As each report shortens the ray, the last one stored
// is the closest.
struct ClosestRay : b2RayCastCallback {
    b2Fixture* fixture = nullptr;
    b2Vec2 point{0, 0}, normal{0, 0};
    float fraction = 1;
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float frac) override {
        fixture = f;
        point = p;
        normal = n;
        fraction = frac;
        return frac;  // clip the ray: only closer hits follow
    }
};

// The drawing order of a collider's object: drawn objects above undrawn ones, then sorting
// layer, sorting order and creation.
std::tuple<bool, int, int, uint64_t> drawKey(const Collider2D* c) {
    // The first live, enabled Renderable on the object decides; later ones are not looked at.
    for (auto& comp : c->gameObject()->components()) {
        auto* r = dynamic_cast<Renderable*>(comp.get());
        if (r && r->alive() && r->isActiveAndEnabled())
            return {true, r->sortingLayer, r->sortingOrder, c->creationIndex()};
    }
    return {false, 0, 0, c->creationIndex()};
}

void tellTriggerEntry(Collider2D* self, Collider2D* other) {
    GameObject* obj = self->gameObject();
    // A handler may destroy or disable components, so the listeners are gathered as Refs before
    // the first call and tested again before each one. An exception is logged and the remaining
    // listeners still hear of the entry.
    std::vector<Ref<Component>> listeners;
    for (auto& c : obj->components())
        if (c->isActiveAndEnabled()) listeners.emplace_back(c.get());
    Ref<Collider2D> otherRef(other);
    for (auto& ref : listeners) {
        if (!ref || !ref->isActiveAndEnabled() || !otherRef) continue;
        try {
            ref->onTriggerEnter2D(*otherRef);
        } catch (const std::exception& e) {
            Log::error(std::string("onTriggerEnter2D of ") + ref->typeName() + " on " + obj->path() +
                       " failed: " + e.what());
        }
    }
}

}  // namespace

Physics2D::Physics2D(World&) : b2world_(std::make_unique<b2World>(toB2(gravity_))) {}

Physics2D::~Physics2D() {
    // The Box2D world frees its bodies; the components only lose their links.
    for (auto& r : colliders_) r->collider->record_ = nullptr;
    for (auto& r : bodies_) r->rb->record_ = nullptr;
}

void Physics2D::setGravity(Vec2 g) {
    gravity_ = g;
    b2world_->SetGravity(toB2(g));
}

// ---- registration -----------------------------------------------------------------------------

void Physics2D::addCollider(Collider2D* c) {
    // A set record_ doubles as the mark of being registered, so adding twice does nothing. The
    // fixture itself waits for the next sync.
    if (!c || c->record_) return;
    auto r = std::make_unique<ColliderRecord>();
    r->collider = c;
    c->record_ = r.get();
    colliders_.push_back(std::move(r));
}

void Physics2D::removeCollider(Collider2D* c) {
    if (!c || !c->record_) return;
    ColliderRecord* r = c->record_;
    // The fixture goes before the body that carries it, and the record last, since both steps read
    // it.
    destroyFixture(*r);
    if (r->ownBody) b2world_->DestroyBody(r->ownBody);
    c->record_ = nullptr;
    colliders_.erase(std::find_if(colliders_.begin(), colliders_.end(), [r](auto& p) { return p.get() == r; }));
}

void Physics2D::addBody(Rigidbody2D* rb) {
    if (!rb || rb->record_) return;
    auto r = std::make_unique<BodyRecord>();
    r->rb = rb;
    rb->record_ = r.get();
    bodies_.push_back(std::move(r));
    // Makes each collider look up its Rigidbody2D again in bodyFor(); without it, one enabled
    // earlier would stay on its own static body.
    ++bodiesEpoch_;
}

void Physics2D::removeBody(Rigidbody2D* rb) {
    if (!rb || !rb->record_) return;
    BodyRecord* r = rb->record_;
    if (r->body) {
        // Saved on the component because createBody() reads it back: a body disabled and enabled
        // again goes on at the speed it had.
        rb->velocity_ = fromB2(r->body->GetLinearVelocity());
        rb->angularVelocity_ = r->body->GetAngularVelocity() * RAD2DEG;
        // Its colliders move to bodies of their own at the next sync.
        for (auto& c : colliders_)
            if (c->fixtureBody == r->body) destroyFixture(*c);
        // Box2D frees a body's fixtures along with it, so the records had to let go of theirs
        // first or they would keep dangling pointers.
        b2world_->DestroyBody(r->body);
    }
    rb->record_ = nullptr;
    ++bodiesEpoch_;
    bodies_.erase(std::find_if(bodies_.begin(), bodies_.end(), [r](auto& p) { return p.get() == r; }));
}

// ---- transforms and fields to the physics world ---------------------------------------------

void Physics2D::syncTransforms() {
    for (auto& r : bodies_) syncBody(*r);
    for (auto& r : colliders_) syncCollider(*r);
    for (auto& r : bodies_) updateMass(*r);
}

void Physics2D::createBody(BodyRecord& r) {
    Rigidbody2D* rb = r.rb;
    r.pose = poseOf(rb->transform());
    b2BodyDef def;
    def.type = b2TypeOf(rb->bodyType, rb->constraints);
    def.position = toB2(r.pose.position);
    def.angle = r.pose.degrees * DEG2RAD;
    def.linearVelocity = toB2(rb->velocity_);
    def.angularVelocity = rb->angularVelocity_ * DEG2RAD;
    r.body = b2world_->CreateBody(&def);
    // Forces applyBodySettings() to send every setting to the new body, whatever the record still
    // holds from before.
    r.settingsApplied = false;
    applyBodySettings(r);
}

void Physics2D::applyBodySettings(BodyRecord& r) {
    Rigidbody2D* rb = r.rb;
    // The record holds the values last sent, so fields may be changed freely on the component and
    // only real differences reach Box2D.
    bool typeChanged = !r.settingsApplied || rb->bodyType != r.type || rb->constraints != r.constraints;
    if (typeChanged) {
        r.body->SetType(b2TypeOf(rb->bodyType, rb->constraints));
        r.body->SetFixedRotation(rb->constraints != Constraints::None);
        if (rb->constraints == Constraints::FreezeAll) {
            // A fully frozen body is kinematic to Box2D, and a kinematic body would glide on for
            // ever at the speed it had.
            r.body->SetLinearVelocity({0, 0});
            r.body->SetAngularVelocity(0);
        }
        r.type = rb->bodyType;
        r.constraints = rb->constraints;
        // Changing the type or the fixed rotation makes Box2D compute the mass from the shapes
        // again, so the chosen mass has to be put back.
        r.massDirty = true;
    }
    if (!r.settingsApplied || rb->gravityScale != r.gravityScale)
        r.body->SetGravityScale(r.gravityScale = rb->gravityScale);
    if (!r.settingsApplied || rb->linearDrag != r.linearDrag) r.body->SetLinearDamping(r.linearDrag = rb->linearDrag);
    if (!r.settingsApplied || rb->angularDrag != r.angularDrag)
        r.body->SetAngularDamping(r.angularDrag = rb->angularDrag);
    if (!r.settingsApplied || rb->simulated != r.simulated) r.body->SetEnabled(r.simulated = rb->simulated);
    if (!r.settingsApplied || rb->mass != r.mass) {
        r.mass = rb->mass;
        r.massDirty = true;
    }
    if (typeChanged) r.body->SetAwake(true);
    r.settingsApplied = true;
}

void Physics2D::syncBody(BodyRecord& r) {
    if (!r.body) createBody(r);
    applyBodySettings(r);
    Pose now = poseOf(r.rb->transform());
    // r.pose is the last pose both sides agreed on, so a difference means the transform was moved
    // from outside. Without this test each sync would place the body anew and wake it.
    if (samePose(now, r.pose)) return;
    r.body->SetTransform(toB2(now.position), now.degrees * DEG2RAD);
    // SetTransform does not wake a sleeping body, which would otherwise hang where it was put.
    r.body->SetAwake(true);
    r.pose = now;
}

void Physics2D::updateMass(BodyRecord& r) {
    if (!r.massDirty || !r.body || r.body->GetType() != b2_dynamicBody) return;
    r.massDirty = false;
    // Starts from the mass of the shapes, which at density 1 is their area: a box of 2 by 1 weighs
    // 2.
    r.body->ResetMassData();
    b2MassData md;
    r.body->GetMassData(&md);
    if (r.mass <= 0) {
        Log::warning("Rigidbody2D on " + r.rb->gameObject()->path() + ": mass " + std::to_string(r.mass) +
                     " is not positive; using the mass of its shapes");
        // Written back to the component as well, so the next sync sees no change and does not warn
        // again.
        r.rb->mass = r.mass = md.mass;
        return;
    }
    if (md.mass <= 0) {
        // No enabled collider lends it a mass, yet the body keeps its own and still falls (Box2D
        // would leave it weightless, hanging in the air).
        md.mass = r.mass;
        md.center = {0, 0};
        md.I = 0;
        r.body->SetMassData(&md);
        return;
    }
    // Inertia grows in step with mass: shapes weighing 2 on a body of mass 6 have theirs tripled.
    // The centre of mass stays where the shapes put it.
    md.I *= r.mass / md.mass;
    md.mass = r.mass;
    r.body->SetMassData(&md);
}

b2Body* Physics2D::bodyFor(ColliderRecord& r) {
    // The component lookup is repeated only after a body was added or removed, not at each sync.
    if (r.rbEpoch != bodiesEpoch_) {
        r.rb = r.collider->getComponent<Rigidbody2D>();
        r.rbEpoch = bodiesEpoch_;
    }
    Rigidbody2D* rb = r.rb.get();
    // A Rigidbody2D that is not registered has no record, so its collider falls through to a
    // static body of its own.
    if (rb && rb->record_ && rb->record_->body) {
        if (r.ownBody) {
            // The fixture may sit on ownBody, so it is released before that body is destroyed.
            destroyFixture(r);
            b2world_->DestroyBody(r.ownBody);
            r.ownBody = nullptr;
        }
        return rb->record_->body;
    }
    Pose now = poseOf(r.collider->transform());
    if (!r.ownBody) {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = toB2(now.position);
        def.angle = now.degrees * DEG2RAD;
        r.ownBody = b2world_->CreateBody(&def);
        r.ownPose = now;
    } else if (!samePose(now, r.ownPose)) {
        r.ownBody->SetTransform(toB2(now.position), now.degrees * DEG2RAD);
        r.ownPose = now;
    }
    return r.ownBody;
}

void Physics2D::syncCollider(ColliderRecord& r) {
    b2Body* body = bodyFor(r);
    ColliderShape shape = r.collider->shape();
    // A fixture is replaced, not edited: a new body, shape or trigger flag each lead to a rebuild.
    bool changed = r.fixtureBody != body || !(shape == r.shape) || r.trigger != r.collider->isTrigger;
    if (r.fixture && changed) destroyFixture(r);
    if (!r.fixture) buildFixture(r, body, shape);
}

void Physics2D::buildFixture(ColliderRecord& r, b2Body* body, const ColliderShape& shape) {
    b2PolygonShape box;
    // The floor turns a size of 0 into a box 0.001 wide instead of one Box2D would refuse.
    box.SetAsBox(std::fmax(shape.halfSize.x, MIN_HALF_SIZE), std::fmax(shape.halfSize.y, MIN_HALF_SIZE),
                 toB2(shape.centre), 0);
    b2FixtureDef def;
    def.shape = &box;
    def.density = 1;
    def.friction = FRICTION;
    def.isSensor = r.collider->isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&r);
    r.fixture = body->CreateFixture(&def);
    r.fixtureBody = body;
    // A rebuilt fixture takes a new number, so a trigger pair that still overlaps counts as new in
    // findTriggerEntries() and is announced again.
    r.serial = nextSerial_++;
    r.shape = shape;
    r.trigger = r.collider->isTrigger;
    // Adding a fixture with density makes Box2D recompute the body's mass, so updateMass() must
    // restore the chosen one. A collider's own static body matches no entry here.
    for (auto& b : bodies_)
        if (b->body == body) b->massDirty = true;
}

void Physics2D::destroyFixture(ColliderRecord& r) {
    if (!r.fixture) return;
    // Done while fixtureBody is still set, as it is cleared below; losing a shape changes the mass
    // too.
    for (auto& b : bodies_)
        if (b->body == r.fixtureBody) b->massDirty = true;
    r.fixtureBody->DestroyFixture(r.fixture);
    r.fixture = nullptr;
    r.fixtureBody = nullptr;
}

// ---- stepping ---------------------------------------------------------------------------------

void Physics2D::onPhysics(float dt) {
    syncTransforms();
    accumulator_ += dt;
    int n = 0;
    // Frame times may add up to a hair less than a step; the tolerance lets that step run now. The
    // tiny negative rest this leaves is set to zero below.
    while (accumulator_ >= FIXED_STEP - 1e-6 && n < MAX_STEPS_PER_FRAME) {
        fixedStep();
        accumulator_ -= FIXED_STEP;
        ++n;
    }
    // Behind by more than the steps allow: the game slows down rather than spiral.
    if (n == MAX_STEPS_PER_FRAME || accumulator_ < 0) accumulator_ = 0;
    writeBackBodies();
}

// Runs exactly one fixed step at once, without touching the time onPhysics() has saved up.
void Physics2D::step() {
    syncTransforms();
    fixedStep();
    writeBackBodies();
}

void Physics2D::fixedStep() {
    std::vector<std::pair<BodyRecord*, b2Vec2>> restore;
    for (auto& r : bodies_) {
        Rigidbody2D* rb = r->rb;
        if (!rb->moveTarget_ || !r->body) continue;
        b2Vec2 target = toB2(*rb->moveTarget_);
        // A target serves one step only; when a frame runs several, the later ones move the body
        // by its own velocity.
        rb->moveTarget_.reset();
        if (r->body->GetType() == b2_staticBody) {
            // Static bodies take no velocity in Box2D, so they are placed directly.
            r->body->SetTransform(target, r->body->GetAngle());
            continue;
        }
        // Swept to the target within this step, then back to the velocity it had; a move longer
        // than a step may carry a body is a jump.
        if ((target - r->body->GetPosition()).Length() > MAX_SWEEP) {
            r->body->SetTransform(target, r->body->GetAngle());
            continue;
        }
        restore.emplace_back(r.get(), r->body->GetLinearVelocity());
        // The speed that covers the distance in one step: with a step of 0.02 s, say, 0.1 units
        // need 5 units per second. Unlike a jump, the sweep lets the body push what it meets.
        r->body->SetLinearVelocity((1.0f / FIXED_STEP) * (target - r->body->GetPosition()));
        r->body->SetAwake(true);
    }
    b2world_->Step(FIXED_STEP, 8, 3);
    // Whatever the sweep did to the velocity, collisions included, is discarded.
    for (auto& [r, v] : restore) r->body->SetLinearVelocity(v);
    ++steps_;
    // Comes after the velocities are restored, so handlers do not see the sweep speed.
    findTriggerEntries();
}

void Physics2D::writeBackBodies() {
    for (auto& r : bodies_) {
        // A body that is not simulated leaves its transform alone.
        if (!r->body || !r->body->IsEnabled()) continue;
        Pose now{fromB2(r->body->GetPosition()), r->body->GetAngle() * RAD2DEG};
        // r->pose stays at the last value written, so a slow drift adds up until it passes the
        // tolerance and is not lost.
        if (samePose(now, r->pose)) continue;
        Transform* t = r->rb->transform();
        Vec3 p = t->position();
        // Box2D knows nothing of depth or tilt, so z and the other two angles are kept.
        t->setPosition({now.position.x, now.position.y, p.z});
        Vec3 e = t->eulerAngles();
        t->setEulerAngles({e.x, e.y, now.degrees});
        // Read back from the transform instead of storing `now`, so it carries the same rounding
        // the next syncBody() will see and is not taken for an outside move.
        r->pose = poseOf(t);
    }
}

// ---- trigger entry ----------------------------------------------------------------------------

void Physics2D::findTriggerEntries() {
    // Collects the trigger pairs overlapping now and compares them with those of the last step;
    // only pairs not there before are announced. A pair that parts drops out of the set and is
    // announced again when it next meets.
    std::set<PairKey> now;
    std::vector<std::pair<PairKey, std::pair<Ref<Collider2D>, Ref<Collider2D>>>> fresh;
    for (auto& r : colliders_) {
        if (!r->fixture || !r->trigger || !r->fixtureBody->IsEnabled()) continue;
        FixtureCollector near;
        // Asks the world directly instead of reading contacts, which Box2D does not make between
        // two static or kinematic bodies; such pairs are found here too.
        b2world_->QueryAABB(&near, r->fixture->GetAABB(0));
        for (b2Fixture* f : near.found) {
            ColliderRecord* o = recordOf(f);
            // Colliders on the same body never trigger one another.
            if (o == r.get() || o->fixtureBody == r->fixtureBody) continue;
            if (!b2TestOverlap(r->fixture->GetShape(), 0, f->GetShape(), 0, r->fixtureBody->GetTransform(),
                               o->fixtureBody->GetTransform()))
                continue;
            // The smaller number goes first, so two triggers that find each other both give (3,
            // 7), and the second insertion fails.
            PairKey key = std::minmax(r->serial, o->serial);
            // The insertion must come first: a continuing pair has to enter the new set even
            // though it is not announced, or it would look new at the next step.
            if (!now.insert(key).second || overlaps_.count(key)) continue;
            // The older collider hears first, so the order does not hang on rebuilds.
            bool selfFirst = r->collider->creationIndex() < o->collider->creationIndex();
            Collider2D* first = selfFirst ? r->collider : o->collider;
            Collider2D* second = selfFirst ? o->collider : r->collider;
            fresh.push_back({{first->creationIndex(), second->creationIndex()}, {first, second}});
        }
    }
    // Handlers may add or remove colliders, so they run only after the loop over colliders_ is
    // done and the new set is in place.
    overlaps_ = std::move(now);
    std::sort(fresh.begin(), fresh.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [order, pair] : fresh)
        if (pair.first && pair.second) announce(pair.first.get(), pair.second.get());
}

void Physics2D::announce(Collider2D* a, Collider2D* b) {
    Ref<Collider2D> second(b);
    tellTriggerEntry(a, b);
    // The first side's listeners may have destroyed either collider, so both are checked before
    // the other side is told.
    if (second && a->alive()) tellTriggerEntry(b, a);
}

// ---- queries ----------------------------------------------------------------------------------

std::vector<ColliderRecord*> Physics2D::collidersAt(Vec2 p) {
    syncTransforms();
    // The tiny box only narrows the search; TestPoint() below decides.
    const float e = 1e-4f;
    b2AABB box;
    box.lowerBound = {p.x - e, p.y - e};
    box.upperBound = {p.x + e, p.y + e};
    FixtureCollector near;
    b2world_->QueryAABB(&near, box);
    std::vector<ColliderRecord*> out;
    for (b2Fixture* f : near.found)
        if (f->TestPoint(toB2(p))) out.push_back(recordOf(f));
    return out;
}

std::vector<Collider2D*> Physics2D::overlapPointAll(Vec2 worldPoint) {
    std::vector<Collider2D*> out;
    for (ColliderRecord* r : collidersAt(worldPoint)) out.push_back(r->collider);
    // Descending order puts the topmost collider first. Creation numbers are unique, so no two
    // keys are equal and the result does not depend on Box2D's order.
    std::sort(out.begin(), out.end(), [](Collider2D* a, Collider2D* b) { return drawKey(a) > drawKey(b); });
    return out;
}

Collider2D* Physics2D::overlapPoint(Vec2 worldPoint) {
    auto all = overlapPointAll(worldPoint);
    return all.empty() ? nullptr : all.front();
}

RaycastHit2D Physics2D::raycast(Vec2 origin, Vec2 direction, float distance) {
    float length = direction.length();
    // Box2D reports no hit for a shape the ray starts in, so that case is asked first. The call
    // also syncs the transforms, which RayCast() needs and does not do itself.
    Collider2D* inside = overlapPoint(origin);
    // A start inside a collider is a hit at distance 0 with no normal. A direction without length,
    // or a distance that is zero, negative or NaN, casts no ray; the negated test is what catches
    // NaN.
    if (inside || length < 1e-9f || !(distance > 0)) return {inside, origin, {0, 0}, 0};
    Vec2 dir = direction / length;
    float reach = std::isfinite(distance) ? distance : RAY_LENGTH_UNBOUNDED;
    ClosestRay ray;
    b2world_->RayCast(&ray, toB2(origin), toB2(origin + dir * reach));
    if (!ray.fixture) return {};
    // The fraction is a share of the reach: 0.25 of a ray 40 long is a hit at distance 10.
    // Triggers are hit like any other collider.
    return {recordOf(ray.fixture)->collider, fromB2(ray.point), fromB2(ray.normal), ray.fraction * reach};
}

}  // namespace eng
