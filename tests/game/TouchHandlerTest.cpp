// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "input/TouchHandler.h"

using eng::Component;
using eng::Vec2;

using eng::RawPointerEvent;
using Kind = eng::RawPointerEvent::Kind;

namespace {
// Feeds raw finger and mouse events into a test world and checks which calls a TouchHandler makes,
// in which order and with which ids. A test pushes events, lets frames run, then compares the
// strings gathered in heard, to which the listener, the target and the single callbacks append.
// That list is shared by the tests, so the fixture empties it first, and tests clear it between
// steps to look at one step alone. Events pushed before the same tw.frames call are handled
// together, which decides the expected order.
std::vector<std::string> heard;

// The name goes in front of each entry so that two listeners can be told apart, and the touch id
// behind it: touch 0 beginning at listener a gives "a.began0".
struct Listener : Component {
    std::string name;
    void began(int id, Vec2) { heard.push_back(name + ".began" + std::to_string(id)); }
    void moved(int id, Vec2) { heard.push_back(name + ".moved" + std::to_string(id)); }
    void stationary(int id, Vec2) { heard.push_back(name + ".stationary" + std::to_string(id)); }
    void ended(int id, Vec2) { heard.push_back(name + ".ended" + std::to_string(id)); }
    void pressed(int id, Vec2) { heard.push_back(name + ".pressed" + std::to_string(id)); }
};

// A target told by this per-scene dispatcher only: it does not register with the application's.
struct Target : TouchHandlerInterface {
    // An empty override keeps the base class's start from running for this target.
    void start() override {}
    void onTouchBegan(int, Vec2) override { heard.push_back("target.began"); }
    void ontouchStationary(int, Vec2) override { heard.push_back("target.stationary"); }
    void onTouchMoved(int, Vec2) override { heard.push_back("target.moved"); }
    void onTouchEnded(int, Vec2) override { heard.push_back("target.ended"); }
    void onTouchPressed(int, Vec2) override { heard.push_back("target.pressed"); }
};

// Puts the dispatcher and listener a on one object, with a in all five lists, so a test sees each
// kind of call unless it changes a list itself.
struct TouchHandlerTest : ::testing::Test {
    TestWorld tw;
    TouchHandler* th = nullptr;
    Listener* a = nullptr;
    void SetUp() override {
        heard.clear();
        auto* cam = tw.create("Cam");
        cam->setTag("MainCamera");
        cam->addComponent<eng::Camera>();
        auto* o = tw.create("Controller");
        th = o->addComponent<TouchHandler>();
        a = o->addComponent<Listener>();
        a->name = "a";
        th->touchBegan.add(a, &Listener::began);
        th->touchMoved.add(a, &Listener::moved);
        th->touchStationary.add(a, &Listener::stationary);
        th->touchEnded.add(a, &Listener::ended);
        th->touchPressed.add(a, &Listener::pressed);
        tw.frames(1);
    }
    // The default position is the middle of a 1920 x 1080 screen, for tests that do not care where
    // the touch is.
    void event(Kind k, int64_t id, float x = 960, float y = 540) { tw.platform.push({k, id, x, y}); }
};
}  // namespace

TEST_F(TouchHandlerTest, WithoutMultitouchASecondFingerIsIgnoredForItsWholeLife) {
    event(Kind::FingerDown, 100);
    tw.frames(1);
    event(Kind::FingerDown, 200);
    tw.frames(1);
    event(Kind::FingerUp, 100);
    tw.frames(1);
    // Finger 200 is now the only one down, yet it must not take over the free place: it began
    // while finger 100 was being followed.
    event(Kind::FingerMove, 200, 900, 500);
    tw.frames(1);
    event(Kind::FingerUp, 200);
    tw.frames(2);
    // Entries end in the touch id, so a call for a second finger, such as "a.moved1", would fail
    // here.
    for (auto& h : heard) EXPECT_EQ(h.back(), '0') << h;
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "a.began0"), 1);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "a.ended0"), 1);
    heard.clear();
    event(Kind::FingerDown, 300);  // a new touch gets id 0 again and is dispatched
    tw.frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"a.began0"}));
}

TEST_F(TouchHandlerTest, AMouseClickBeginsThenMovesThenHoldsStill) {
    event(Kind::MouseMove, 0, 1000, 500);
    event(Kind::MouseDown, 0, 1000, 500);
    tw.frames(1);
    // The mouse reports as id 10. The frame that begins a click already gives pressed and moved,
    // while a finger's first frame gives began alone.
    EXPECT_EQ(heard, (std::vector<std::string>{"a.began10", "a.pressed10", "a.moved10"}));
    heard.clear();
    tw.frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"a.pressed10", "a.stationary10"}));
    heard.clear();
    event(Kind::MouseUp, 0, 1000, 500);
    tw.frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"a.ended10"}));
    heard.clear();
    event(Kind::MouseDown, 0, 1000, 500);  // pressed again exactly where it was last held
    tw.frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"a.began10", "a.pressed10", "a.stationary10"}));
    event(Kind::MouseUp, 0, 1000, 500);
    tw.frames(1);
    heard.clear();
    th->readMouse = false;  // a touch-only device never reads the mouse
    event(Kind::MouseDown, 0);
    tw.frames(1);
    EXPECT_TRUE(heard.empty());
}

TEST_F(TouchHandlerTest, PositionsArriveInWorldUnits) {
    // Starts far from the expected values, so a callback that never runs fails the test.
    Vec2 got{99, 99};
    th->onTouchBegan([&](int, Vec2 p) { got = p; });
    event(Kind::FingerDown, 1, 960 + 108, 540 - 216);  // 108 px per unit at 1080 high, size 5
    tw.frames(1);
    EXPECT_NEAR(got.x, 1.0f, 1e-4);
    // Raw y counts down from the top: 216 px less is 216 / 108 = 2 units up.
    EXPECT_NEAR(got.y, 2.0f, 1e-4);
}

TEST_F(TouchHandlerTest, InactiveDispatchesNothingAndCanceledGivesNoEnded) {
    th->SetActive(false);
    event(Kind::FingerDown, 1);
    tw.frames(1);
    // The finger comes and goes while dispatching is off, so no touch is left over when it is
    // switched on again.
    event(Kind::FingerUp, 1);
    tw.frames(1);
    EXPECT_TRUE(heard.empty());
    th->SetActive(true);
    event(Kind::FingerDown, 2);
    tw.frames(1);
    event(Kind::FingerCancel, 2);
    // The second frame gives a late ended call the chance to show up.
    tw.frames(2);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "a.ended0"), 0);
}

TEST_F(TouchHandlerTest, TheTargetHearsNoStationaryAndSingleCallbacksKeepTheirPlace) {
    auto* target = tw.create("T")->addComponent<Target>();
    th->setTouchHandlerInterface(target);
    th->onTouchBegan([](int, Vec2) { heard.push_back("cb.began"); });
    th->onTouchStationary([](int, Vec2) { heard.push_back("cb.stationary"); });
    th->onTouchPressed([](int, Vec2) { heard.push_back("cb.pressed"); });
    event(Kind::FingerDown, 1);
    tw.frames(2);
    // The first frame gives the three began calls, the second the rest. The single callback comes
    // before the list for began, but after it for stationary and pressed. The target hears neither
    // stationary nor pressed.
    EXPECT_EQ(heard, (std::vector<std::string>{"cb.began", "a.began0", "target.began", "a.pressed0", "a.stationary0",
                                               "cb.stationary", "cb.pressed"}));
    tw.world().destroy(target->gameObject());
    tw.frames(1);
    heard.clear();
    event(Kind::FingerUp, 1);
    tw.frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"a.ended0"}));  // a destroyed target counts as empty
}

TEST_F(TouchHandlerTest, ListenersRunInOrderAndARunningDispatchKeepsItsList) {
    auto* b = tw.create("B")->addComponent<Listener>();
    b->name = "b";
    // Takes out the listener added by the fixture, so "a.began0" is missing from the expected
    // calls.
    th->touchBegan.clear();
    int tag = 0;
    // A lambda cannot be compared, so the address of tag serves as the key by which remove finds
    // it.
    th->touchBegan.add(&tag, [&](int, Vec2) {
        heard.push_back("first");
        th->touchBegan.remove(&tag);  // removing itself during its own call
    });
    th->touchBegan.add(b, &Listener::began);
    th->touchBegan.add(b, &Listener::began);  // added twice: called twice
    event(Kind::FingerDown, 1);
    tw.frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "b.began0", "b.began0"}));
    th->touchBegan.remove(a, &Listener::ended);  // not in the list: nothing
    th->touchBegan.remove(b, &Listener::began);  // takes out one of the two
    EXPECT_EQ(th->touchBegan.size(), 1u);
}

TEST_F(TouchHandlerTest, InitMakesOneSharedDispatcher) {
    // The instance is static and could still be set by earlier code, so it is emptied to make the
    // first Init create one.
    TouchHandler::instance.reset();
    TouchHandler::Init();
    auto first = TouchHandler::instance;
    TouchHandler::Init();
    EXPECT_EQ(TouchHandler::instance.get(), first.get());
    EXPECT_EQ(first->gameObject()->name(), "[TouchHandler]");
}
