// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Renderable.h"

using eng::Component;
using eng::Vec2;

using namespace eng;

namespace {

// Exercises the 2D physics in small headless worlds: point queries, ray casts, fixed steps, body
// types and trigger entries. The fixture's box() makes an object with a collider, body() gives it
// a rigid body, and a test then edits transforms or fields, lets time pass and checks positions,
// query results or the log of entries. Every box made by box() carries a TriggerLog, and all of
// them append to the one entries vector, so its order is the order in which the entries were
// delivered. Queries are expected to see a moved or disabled collider at once, while trigger
// entries are read only after frames have run.
struct Drawn : Renderable {
    void draw(RenderContext&) override {}
};

// Writes down every trigger entry its object hears, as "self<-other".
struct TriggerLog : Component {
    // Borrowed, not owned: box() points it at the fixture's entries. It is dereferenced without a
    // check, so it must be set before the first trigger entry arrives.
    std::vector<std::string>* log = nullptr;
    void onTriggerEnter2D(Collider2D& other) override {
        log->push_back(gameObject()->name() + "<-" + other.gameObject()->name());
    }
};

struct PhysicsTest : ::testing::Test {
    TestWorld tw;
    std::vector<std::string> entries;

    Physics2D& physics() { return Physics2D::of(tw.world()); }

    // The size is stored as given, negative values included, so a test can pass {-2, 1} on
    // purpose. The box has no rigid body until body() is called on it.
    BoxCollider2D* box(const std::string& name, Vec2 at, Vec2 size = {1, 1}, bool trigger = false) {
        auto* o = tw.create(name);
        o->transform()->setPosition(at);
        auto* c = o->addComponent<BoxCollider2D>();
        c->size = size;
        c->isTrigger = trigger;
        o->addComponent<TriggerLog>()->log = &entries;
        return c;
    }
    Rigidbody2D* body(BoxCollider2D* c, Rigidbody2D::BodyType type) {
        auto* rb = c->gameObject()->addComponent<Rigidbody2D>();
        rb->bodyType = type;
        return rb;
    }
};

// The layer and order are applied only when drawn is true; an undrawn collider gets no renderable
// at all, so its zeros are placeholders.
struct Layered {
    bool drawn;
    int layer;
    int order;
};

struct PickCase {
    const char* name;
    std::vector<Layered> colliders;  // created in this order, all over the origin
    int expected;                    // index of the one chosen
};

// The ranking is drawn first, then layer, then order, then creation. For example, layer 1 with
// order 0 beats layer 0 with order 50, and a drawn collider at order -5 still beats an undrawn
// one.
TEST_F(PhysicsTest, PointQueryChoosesTheOneDrawnOnTop) {
    const std::vector<PickCase> cases = {
        {"drawn beats undrawn", {{true, 0, -5}, {false, 0, 0}}, 0},
        {"higher order", {{true, 0, 3}, {true, 0, 8}, {true, 0, 1}}, 1},
        {"layer before order", {{true, 1, 0}, {true, 0, 50}}, 0},
        {"tie goes to the last created", {{true, 0, 2}, {true, 0, 2}}, 1},
        {"undrawn tie goes to the last created", {{false, 0, 0}, {false, 0, 0}, {false, 0, 0}}, 2},
    };
    for (const auto& c : cases) {
        // A fresh world for each case, since colliders left from the case before would lie over
        // the same point and could win the query.
        TestWorld local;
        std::vector<Collider2D*> made;
        for (size_t i = 0; i < c.colliders.size(); ++i) {
            auto* o = local.create("C" + std::to_string(i));
            made.push_back(o->addComponent<BoxCollider2D>());
            if (c.colliders[i].drawn) {
                auto* r = o->addComponent<Drawn>();
                r->sortingLayer = c.colliders[i].layer;
                r->sortingOrder = c.colliders[i].order;
            }
        }
        EXPECT_EQ(Physics2D::of(local.world()).overlapPoint({0.2f, -0.3f}), made[static_cast<size_t>(c.expected)])
            << c.name;
    }
}

TEST_F(PhysicsTest, PointQuerySkipsWhatTakesNoPart) {
    auto* bottom = box("Bottom", {0, 0});
    auto* disabled = box("Disabled", {0, 0});
    auto* hidden = box("Hidden", {0, 0});
    auto* trigger = box("Trigger", {3, 0}, {1, 1}, true);
    disabled->setEnabled(false);
    hidden->gameObject()->setActive(false);
    // Disabled and Hidden were created after Bottom at the same place, so by the tie rule either
    // would win if it still took part.
    EXPECT_EQ(physics().overlapPoint({0, 0}), bottom);
    EXPECT_EQ(physics().overlapPoint({3, 0}), trigger);  // triggers are found too
    // Bottom ends at x = 0.5 and Trigger begins at 2.5, so this point lies in the gap.
    EXPECT_EQ(physics().overlapPoint({1.6f, 0}), nullptr);

    bottom->gameObject()->transform()->setPosition({10, 0, 0});  // moved by code: followed at once
    EXPECT_EQ(physics().overlapPoint({0, 0}), nullptr);
    EXPECT_EQ(physics().overlapPoint({10.4f, 0.4f}), bottom);
}

TEST_F(PhysicsTest, ShapeFollowsScaleOffsetAndAbsoluteSize) {
    auto* c = box("Scaled", {0, 0}, {1, 1});
    c->gameObject()->transform()->setLocalScale({2, 3, 1});
    c->offset = {1, 0};
    // The scale applies to the offset as well as to the size: the centre moves to 1 x 2 = 2 and
    // the box spans x 1 to 3 and y -1.5 to 1.5. With an unscaled offset it would end at x = 2 and
    // miss this point.
    EXPECT_TRUE(c->overlapPoint({2.9f, 1.4f}));
    EXPECT_FALSE(c->overlapPoint({0.9f, 0}));

    auto* flipped = box("Flipped", {0, 10}, {-2, 1});
    // A width of -2 counts as 2, so the box spans x -1 to 1.
    EXPECT_TRUE(flipped->overlapPoint({0.9f, 10}));
    EXPECT_TRUE(Log::contains("BoxCollider2D on Flipped: negative size", LogLevel::Warning));
    tw.frames(3);
    EXPECT_EQ(Log::count(LogLevel::Warning), 1);  // said once, not every frame
}

TEST_F(PhysicsTest, RaycastFindsTheNearestAndStartsInside) {
    auto* near = box("Near", {2, 0}, {1, 1});
    box("Far", {5, 0}, {1, 1});
    RaycastHit2D hit = physics().raycast({-1, 0}, {1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, near);
    // Near's left face is at 2 - 0.5 = 1.5, which is 2.5 from the start at -1. A ray of length 2
    // ends at x = 1 and falls short of it.
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
    EXPECT_NEAR(hit.point.x, 1.5f, 1e-3f);
    EXPECT_FALSE(physics().raycast({-1, 0}, {1, 0}, 2));  // too short
    EXPECT_FALSE(physics().raycast({-1, 0}, {-1, 0}, 10));

    // With no direction and no length, the query still reports the box around its start, at
    // distance 0.
    RaycastHit2D inside = physics().raycast({2.2f, 0.1f}, {0, 0}, 0);  // the zero-length query
    EXPECT_EQ(inside.collider, near);
    EXPECT_FLOAT_EQ(inside.distance, 0);
}

TEST_F(PhysicsTest, FixedStepsOfTwoHundredthsAtMostEightAFrame) {
    auto* rb = body(box("Falling", {0, 0}), Rigidbody2D::BodyType::Dynamic);
    tw.seconds(1);
    EXPECT_EQ(physics().stepCount(), 50);
    // Fifty steps of semi-implicit Euler: y = -g h^2 n (n + 1) / 2.
    EXPECT_NEAR(rb->transform()->position().y, -9.81f * 0.02f * 0.02f * 50 * 51 / 2, 1e-2f);
    EXPECT_NEAR(rb->velocity().y, -9.81f, 1e-2f);

    HeadlessPlatform::Options slow;
    // One frame of a whole second would need 50 steps of 0.02; the cap lets 8 run, so a slow frame
    // cannot pile up ever more work.
    slow.step = 1.0f;
    TestWorld lagging(slow);
    Physics2D::of(lagging.world());
    lagging.frames(1);
    EXPECT_EQ(Physics2D::of(lagging.world()).stepCount(), 8);
}

TEST_F(PhysicsTest, DynamicBodyComesToRestOnAStaticFloor) {
    box("Floor", {0, -3}, {20, 1});
    auto* crate = box("Crate", {0, 2}, {1, 1});
    auto* rb = body(crate, Rigidbody2D::BodyType::Dynamic);
    rb->constraints = Rigidbody2D::Constraints::FreezeRotation;
    tw.seconds(3);
    // The floor's top is at -3 + 0.5 = -2.5 and the crate's half height is 0.5, so its centre
    // rests at -2. The fall of 4 units takes about 0.9 seconds, which leaves the rest for
    // settling.
    EXPECT_NEAR(crate->transform()->position().y, -2.0f, 0.03f);
    EXPECT_FLOAT_EQ(crate->transform()->eulerAngles().z, 0);
}

TEST_F(PhysicsTest, BodyTypesAndConstraintsCanChangeAtRunTime) {
    auto* garment = box("Garment", {0, 0});
    auto* rb = body(garment, Rigidbody2D::BodyType::Kinematic);
    tw.seconds(0.5f);
    EXPECT_FLOAT_EQ(garment->transform()->position().y, 0);  // kinematic: gravity does nothing

    rb->bodyType = Rigidbody2D::BodyType::Dynamic;
    rb->constraints = Rigidbody2D::Constraints::FreezeAll;
    tw.seconds(0.5f);
    EXPECT_FLOAT_EQ(garment->transform()->position().y, 0);  // frozen

    rb->constraints = Rigidbody2D::Constraints::FreezeRotation;  // let go: it falls
    tw.seconds(0.5f);
    // Half a second of free fall is about 1.2 units, so the bound only has to show that the body
    // was let go.
    EXPECT_LT(garment->transform()->position().y, -0.5f);

    rb->gravityScale = 0;
    // Replaces the whole velocity, including the falling speed gathered above; with gravity off, y
    // must then hold still while x covers 2 x 0.5 = 1.
    rb->setVelocity({2, 0});
    float y = garment->transform()->position().y;
    tw.seconds(0.5f);
    EXPECT_NEAR(garment->transform()->position().y, y, 1e-4f);
    EXPECT_NEAR(rb->position().x, 1.0f, 0.05f);
}

// A collider learns of a rigid body that arrives, goes away or comes back on its object after
// it was first placed, and the queries follow it.
TEST_F(PhysicsTest, ACollidersBodyMayComeAndGoAfterItIsPlaced) {
    box("Floor", {0, -3}, {20, 1});
    auto* crate = box("Crate", {0, 2});
    tw.seconds(0.5f);
    EXPECT_FLOAT_EQ(crate->transform()->position().y, 2);  // alone it stands still
    // The crate has already been simulated for half a second as a lone collider, so this checks
    // that a body added late takes it over.
    auto* rb = body(crate, Rigidbody2D::BodyType::Dynamic);
    rb->constraints = Rigidbody2D::Constraints::FreezeRotation;
    tw.seconds(3);
    EXPECT_NEAR(crate->transform()->position().y, -2.0f, 0.03f);
    EXPECT_EQ(physics().overlapPoint({0, -2}), crate);

    rb->setEnabled(false);  // without its body it stays where it fell, and is still found there
    crate->transform()->setPosition(Vec2{0, 1});
    tw.seconds(0.5f);
    EXPECT_FLOAT_EQ(crate->transform()->position().y, 1);
    EXPECT_EQ(physics().overlapPoint({0, 1}), crate);

    tw.world().destroy(rb);
    tw.frames(1);
    body(crate, Rigidbody2D::BodyType::Dynamic);  // a new body: it falls again
    tw.seconds(3);
    // The new body gets no constraints here, so the test asks only that it fell from 1 to below 0,
    // not for an exact resting height.
    EXPECT_LT(crate->transform()->position().y, 0.0f);
}

TEST_F(PhysicsTest, MovePositionArrivesWithinOneStep) {
    auto* rb = body(box("Slider", {0, 0}), Rigidbody2D::BodyType::Kinematic);
    rb->movePosition({1.5f, -2});
    // Steps the physics directly rather than through frames, so exactly one step separates the
    // request from the check.
    physics().step();
    EXPECT_NEAR(rb->position().x, 1.5f, 1e-4f);
    EXPECT_NEAR(rb->transform()->position().y, -2, 1e-4f);
    // Arriving in one step of 0.02 means moving at 75 units a second in x. If that speed were
    // kept, this second step would carry the body on to x = 3.
    physics().step();
    EXPECT_NEAR(rb->position().x, 1.5f, 1e-4f);  // and stays: its old velocity was zero
}

TEST_F(PhysicsTest, TriggerEntryIsHeardByBothSidesOnce) {
    box("Scanner", {0, 0}, {1, 1}, true);
    auto* item = box("Item", {5, 0});
    body(item, Rigidbody2D::BodyType::Kinematic);
    tw.frames(3);
    EXPECT_TRUE(entries.empty());
    item->transform()->setPosition({0.5f, 0, 0});  // dragged over the scanner
    tw.frames(3);
    // One overlap makes two lines, one from each side, and the scanner's comes first.
    EXPECT_EQ(entries, (std::vector<std::string>{"Scanner<-Item", "Item<-Scanner"}));
    tw.frames(10);
    EXPECT_EQ(entries.size(), 2u);  // staying inside is no new entry
    item->transform()->setPosition({5, 0, 0});
    // Frames run while the two are apart so that the separation is noticed before the item
    // returns.
    tw.frames(3);
    item->transform()->setPosition({0, 0, 0});
    tw.frames(3);
    EXPECT_EQ(entries.size(), 4u);  // leaving and coming back is
}

// All three boxes overlap one another, so an empty log shows that overlap alone is not enough: one
// side must be a trigger.
TEST_F(PhysicsTest, TwoNonTriggersNeverReportEntry) {
    box("Counter", {0, 0});
    box("Item", {0.3f, 0});
    box("Static", {0, 0.3f});
    tw.frames(5);
    EXPECT_TRUE(entries.empty());
}

TEST_F(PhysicsTest, BecomingATriggerWhileOverlappingCountsAsEntry) {
    box("Scanner", {0, 0}, {1, 1}, true);
    auto* item = box("Item", {0.2f, 0});
    // Set through the plain field, and further down through setTrigger(); both ways must lead to
    // the same entries. Neither box has a rigid body, and the entries are still reported.
    item->isTrigger = true;  // two triggers report too
    tw.frames(2);
    ASSERT_EQ(entries.size(), 2u);
    item->isTrigger = false;  // scanned: no longer a trigger...
    tw.frames(2);
    EXPECT_EQ(entries.size(), 4u);  // ...and that rebuilds it: the scanner still overlaps it
    entries.clear();
    item->setTrigger(true);
    tw.frames(2);
    EXPECT_EQ(entries, (std::vector<std::string>{"Scanner<-Item", "Item<-Scanner"}));
}

TEST_F(PhysicsTest, DisabledOrInactiveCollidersTakeNoPart) {
    auto* scanner = box("Scanner", {0, 0}, {1, 1}, true);
    scanner->setEnabled(false);
    auto* item = box("Item", {0.2f, 0});
    auto* other = box("Other", {-0.2f, 0});
    other->gameObject()->setActive(false);
    tw.frames(3);
    EXPECT_TRUE(entries.empty());
    scanner->setEnabled(true);  // enabled while overlapping: that is an entry
    tw.frames(2);
    // Other still overlaps the scanner but its object is inactive; if it took part, two more lines
    // would appear here.
    EXPECT_EQ(entries, (std::vector<std::string>{"Scanner<-Item", "Item<-Scanner"}));
    (void)item;
}

TEST_F(PhysicsTest, ComponentsFromAScenePickUpTheirFields) {
    auto* obj = tw.create("Loaded");
    const ComponentType* type = ComponentRegistry::instance().find("Rigidbody2D");
    // Stops the test here on null, because the lines below dereference type.
    ASSERT_NE(type, nullptr);
    // Looks each field up by its name in the component registry, so renaming or dropping a
    // registered field fails here.
    EXPECT_NE(type->field("bodyType"), nullptr);
    EXPECT_NE(type->field("constraints"), nullptr);
    EXPECT_NE(ComponentRegistry::instance().find("BoxCollider2D")->field("isTrigger"), nullptr);
    (void)obj;
}

}  // namespace

TEST_F(PhysicsTest, APlaceBeyondAnyNumberIsHeldFarAwayAndTouchesNothing) {
    // A file's 1e39 or a runaway motion once reached Box2D as an infinity, which it asserts on.
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    auto* still = box("Still", {0, 0});
    // One box without a body and one with a dynamic body, so that both kinds are put through the
    // same places.
    auto* moving = box("Moving", {0, 0});
    body(moving, Rigidbody2D::BodyType::Dynamic);
    // Covers an infinity on one axis only, NaN on both, and values that are finite but close to
    // the largest float.
    for (Vec3 at : {Vec3{-inf, 1.9f, 0}, Vec3{nan, nan, 0}, Vec3{3e38f, -3e38f, 0}}) {
        still->gameObject()->transform()->setPosition(at);
        moving->gameObject()->transform()->setPosition(at);
        // Lets the simulation run with the extreme places in force, not just the queries.
        tw.frames(2);
        EXPECT_EQ(physics().overlapPoint({0, 0}), nullptr);
        EXPECT_EQ(physics().overlapPoint({1.9f, 0}), nullptr);
    }
    still->gameObject()->transform()->setPosition({0, 0, 0});
    // Moving stays far away: it was created later and would win the tie if it were back at the
    // origin too. No frame runs between the move and the query.
    EXPECT_EQ(physics().overlapPoint({0, 0}), still);  // back in the world, found again
}
