// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderable.h"

using eng::Component;
using eng::GameObject;
using eng::Vec2;

using namespace eng;
using Kind = RawPointerEvent::Kind;

namespace {

// Checks how raw pointer events turn into per-frame touches, mouse button state and pointer
// callbacks on objects. A test queues events on the test world's platform through send() or
// click(), runs a frame, then compares what Input reports or what the PointerLog components wrote.
// Events queued before the same frame are handled together, so the place of each frame call
// decides what is being tested. Raw positions count y down from the top, while Input reports y up
// from the bottom.
struct Drawn : Renderable {
    void draw(RenderContext&) override {}
};

// The handlers use log without a null check, so it must be set before a pointer event can reach
// the object; target() does this when it adds the component.
struct PointerLog : Component {
    std::vector<std::string>* log = nullptr;
    void onPointerDown() override { log->push_back(gameObject()->name() + ".down"); }
    void onPointerUp() override { log->push_back(gameObject()->name() + ".up"); }
};

// One touch as "id:phase", the way the tables below read.
std::string describe(const Touch& t) {
    // Indexed by the numeric value of the phase, so the order must match the enumerators, and a
    // phase beyond the fifth name would read past the array.
    static const char* names[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
    return std::to_string(t.fingerId) + ":" + names[static_cast<int>(t.phase)];
}

struct InputTest : ::testing::Test {
    TestWorld tw;  // 1920 x 1080 pixels
    Input& input() { return Input::of(tw.world()); }

    InputTest() { input(); }
    // Raw events use pixels from the top-left, as the device gives them.
    void send(Kind k, int64_t id, float x, float y) { tw.platform.push({k, id, x, y}); }
    // Each call advances the world by one frame before reading the touches, so two calls in a row
    // describe two successive frames, not the same one twice.
    std::vector<std::string> frame() {
        tw.frames(1);
        std::vector<std::string> out;
        for (const Touch& t : input().touches()) out.push_back(describe(t));
        return out;
    }
};

using Phases = std::vector<std::string>;

TEST_F(InputTest, FingerIdsAreSmallStableAndReused) {
    send(Kind::FingerDown, 501, 100, 80);
    EXPECT_EQ(frame(), (Phases{"0:Began"}));
    // A raw y of 80 on a screen 1080 high becomes 1080 - 80 = 1000.
    EXPECT_EQ(input().getTouch(0).position, (Vec2{100, 1000}));  // origin moved to the bottom-left

    send(Kind::FingerDown, 502, 300, 300);
    EXPECT_EQ(frame(), (Phases{"0:Stationary", "1:Began"}));

    send(Kind::FingerMove, 501, 110, 70);
    EXPECT_EQ(frame(), (Phases{"0:Moved", "1:Stationary"}));
    // Raw y fell from 80 to 70, which is upwards on the screen, so the delta is +10 in y as well
    // as in x.
    EXPECT_EQ(input().getTouch(0).deltaPosition, (Vec2{10, 10}));

    send(Kind::FingerUp, 501, 110, 70);
    send(Kind::FingerDown, 503, 500, 500);  // its id is still shown this frame: takes the next one
    EXPECT_EQ(frame(), (Phases{"0:Ended", "1:Stationary", "2:Began"}));

    // An ended touch is listed for one frame only. The others keep their ids when it goes, rather
    // than closing the gap.
    EXPECT_EQ(frame(), (Phases{"1:Stationary", "2:Stationary"}));
    send(Kind::FingerDown, 504, 10, 10);  // the lowest free id
    EXPECT_EQ(frame(), (Phases{"0:Began", "1:Stationary", "2:Stationary"}));

    send(Kind::FingerCancel, 502, 0, 0);
    EXPECT_EQ(frame(), (Phases{"0:Stationary", "1:Canceled", "2:Stationary"}));
    EXPECT_EQ(frame(), (Phases{"0:Stationary", "2:Stationary"}));
}

TEST_F(InputTest, QuickTapShowsBeganThenEnded) {
    // All three events fall into one frame. The release is held back until the next frame so that
    // Began is not lost, yet the position already includes the move: x 210, y 1080 - 200 = 880.
    send(Kind::FingerDown, 7, 200, 200);
    send(Kind::FingerMove, 7, 210, 200);
    send(Kind::FingerUp, 7, 210, 200);
    EXPECT_EQ(frame(), (Phases{"0:Began"}));
    EXPECT_EQ(input().getTouch(0).position, (Vec2{210, 880}));
    EXPECT_EQ(frame(), (Phases{"0:Ended"}));
    EXPECT_EQ(frame(), (Phases{}));
    EXPECT_EQ(input().touchCount(), 0);
}

TEST_F(InputTest, TheMouseIsFingerTen) {
    send(Kind::MouseDown, 0, 960, 540);
    EXPECT_EQ(frame(), (Phases{"10:Began"}));
    EXPECT_TRUE(input().mouseButtonDown(0));
    EXPECT_TRUE(input().mouseButton(0));
    EXPECT_FALSE(input().mouseButtonUp(0));
    EXPECT_FALSE(input().mouseButton(1));

    send(Kind::MouseMove, 0, 970, 530);
    EXPECT_EQ(frame(), (Phases{"10:Moved"}));
    // The down flag lasts for the frame of the press only, while mouseButton() stays true until
    // the release.
    EXPECT_FALSE(input().mouseButtonDown(0));
    EXPECT_TRUE(input().mouseButton(0));
    EXPECT_EQ(input().mousePosition(), (Vec2{970, 550}));

    send(Kind::MouseUp, 0, 970, 530);
    EXPECT_EQ(frame(), (Phases{"10:Ended"}));
    EXPECT_TRUE(input().mouseButtonUp(0));
    EXPECT_FALSE(input().mouseButton(0));

    EXPECT_EQ(frame(), (Phases{}));
    EXPECT_FALSE(input().mouseButtonUp(0));

    // Switching this off removes the mouse from the touch list but leaves the button state
    // working.
    input().mouseAsTouch = false;
    send(Kind::MouseDown, 0, 10, 10);
    EXPECT_EQ(frame(), (Phases{}));
    EXPECT_TRUE(input().mouseButtonDown(0));
}

TEST_F(InputTest, QuickClickIsHeldInItsFrameAndReleasedInTheNext) {
    send(Kind::MouseDown, 0, 10, 10);
    send(Kind::MouseUp, 0, 10, 10);
    EXPECT_EQ(frame(), (Phases{"10:Began"}));
    EXPECT_TRUE(input().mouseButtonDown(0));
    EXPECT_TRUE(input().mouseButton(0));
    EXPECT_EQ(frame(), (Phases{"10:Ended"}));
    EXPECT_TRUE(input().mouseButtonUp(0));
}

TEST_F(InputTest, ElevenFingersAndTheMouseNeverShareAnId) {
    // The first ten fingers take ids 0 to 9. Id 10 is kept for the mouse, so the eleventh finger,
    // sent at x = 10 * 10 = 100, gets 11.
    for (int i = 0; i < 11; ++i) send(Kind::FingerDown, 100 + i, 10.0f * i, 10);
    send(Kind::MouseDown, 0, 5, 5);
    Phases p = frame();
    // An assertion that stops the test, because the lines below index p directly.
    ASSERT_EQ(p.size(), 12u);
    EXPECT_EQ(p[10], "10:Began");
    EXPECT_EQ(p[11], "11:Began");
    EXPECT_EQ(input().getTouch(11).position, (Vec2{100, 1070}));  // the eleventh finger
}

TEST_F(InputTest, BadTouchIndexWarnsAndGivesADefault) {
    // No event was sent, so there is no touch at all. The default has fingerId 0, which is also
    // the id of a real first finger, so the id alone does not tell a caller that the lookup
    // failed.
    Touch t = input().getTouch(3);
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_TRUE(Log::contains("Input::getTouch: no touch 3", LogLevel::Warning));
}

struct PointerTest : InputTest {
    std::vector<std::string> log;
    PointerTest() {
        auto* cam = tw.create("Main Camera");
        cam->setTag("MainCamera");
        cam->transform()->setPosition({0, 0, -10});
        // The size is half the visible height: 10 units over 1080 pixels gives 108. With the
        // camera at x = y = 0, the world origin lies at pixel (960, 540). pixels() repeats these
        // numbers and must change with them.
        cam->addComponent<Camera>()->orthographicSize = 5;  // 108 pixels per unit
    }
    // The collider gives the pointer something to hit, and the sorting order of the Drawn
    // component decides which object wins where several overlap.
    GameObject* target(const std::string& name, Vec2 at, int order) {
        auto* o = tw.create(name);
        o->transform()->setPosition(at);
        o->addComponent<BoxCollider2D>();
        o->addComponent<Drawn>()->sortingOrder = order;
        o->addComponent<PointerLog>()->log = &log;
        return o;
    }
    // Raw pixels (top-left origin) of a world point.
    Vec2 pixels(Vec2 world) { return {960 + world.x * 108, 540 - world.y * 108}; }
    // Converts to raw pixels first: the world point (2.1, 1.1) is sent as (1186.8, 421.2). Mouse
    // events can leave the id at 0; fingers pass their own so that press and release pair up.
    void click(Kind k, Vec2 world, int64_t id = 0) {
        Vec2 p = pixels(world);
        send(k, id, p.x, p.y);
    }
};

TEST_F(PointerTest, PressGoesToTheTopColliderAndReleaseToTheSameObject) {
    target("Toy", {2, 1}, 5);
    target("Table", {2, 1.4f}, 0);
    // The point is near both centres, 0.1 above Toy's and 0.3 below Table's, so the sorting order,
    // 5 against 0, has to decide.
    click(Kind::MouseDown, {2.1f, 1.1f});
    tw.frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Toy.down"}));
    click(Kind::MouseMove, {-3, -3});
    click(Kind::MouseUp, {-3, -3});  // released far away: the toy still hears it
    tw.frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Toy.down", "Toy.up"}));
    tw.frames(2);
    EXPECT_EQ(log.size(), 2u);  // one notification each, although the mouse is also finger 10
}

TEST_F(PointerTest, FingersPressOnTheirOwnAndEmptySpaceHitsNothing) {
    target("Left", {-4, 0}, 0);
    target("Right", {4, 0}, 0);
    click(Kind::FingerDown, {-4, 0}, 1);
    click(Kind::FingerDown, {4.3f, 0.2f}, 2);
    click(Kind::FingerDown, {0, 0}, 3);
    tw.frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Left.down", "Right.down"}));
    click(Kind::FingerUp, {4, 0}, 2);
    tw.frames(1);
    EXPECT_EQ(log.back(), "Right.up");
    // This finger pressed on empty space, so its release is reported to nobody. The log stays at
    // two presses and one release, as finger 1 is never lifted.
    click(Kind::FingerUp, {0, 0}, 3);
    tw.frames(2);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(PointerTest, DisabledComponentsAndDestroyedObjectsHearNothing) {
    auto* toy = target("Toy", {0, 0}, 0);
    toy->getComponent<PointerLog>()->setEnabled(false);
    click(Kind::MouseDown, {0, 0});
    tw.frames(1);
    EXPECT_TRUE(log.empty());
    // Enabled again so that the silence after the release comes from the destruction and not from
    // the disabled component.
    toy->getComponent<PointerLog>()->setEnabled(true);
    tw.world().destroy(toy);
    tw.frames(1);  // gone before the release
    click(Kind::MouseUp, {0, 0});
    tw.frames(2);
    EXPECT_TRUE(log.empty());
}

}  // namespace
