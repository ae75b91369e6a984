// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameTestSetup.h"
#include "TestWorld.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneReader.h"
#include "input/DragGameObject.h"
#include "input/TGOScaleAnimation.h"
#include "input/TakeOutGameObject.h"
#include "input/TouchButtonExtend.h"
#include "input/TouchEvent.h"
#include "input/TouchGameObject.h"
#include "input/TouchHandlerExtended.h"

using eng::GameObject;
using eng::Vec2;
using eng::Vec3;

using Kind = eng::RawPointerEvent::Kind;

namespace {

// Checks the components that react to touches on objects in a scene: holding, dragging, named
// touch events, hold buttons, squash animation and loading from scene data. Pointer events go
// through the one TouchHandlerExtended of the application, which passes them to the registered
// targets. The fixture sets up the world, the camera and that dispatcher, and its helpers build
// boxes and send a pointer event at a world point followed by a frame. Recorders and hold
// listeners write to heard, so order matters as much as content. A new target needs a frame before
// the first touch, so that it has started and joined the lists.
std::vector<std::string> heard;

// Records what it hears, by name; on its first began it can run one thing (destroy another).
struct Recorder : TouchHandlerInterface {
    std::string name;
    // Runs inside the began call, while the dispatcher is still going through its targets.
    std::function<void()> onFirstBegan;
    void onTouchBegan(int id, Vec2) override {
        heard.push_back(name + ".began" + std::to_string(id));
        // The entry is written first, so it is there whatever the action destroys. The action is
        // moved into a local and runs from there, not from the member.
        if (auto f = std::move(onFirstBegan)) f();
    }
    void ontouchStationary(int id, Vec2) override { heard.push_back(name + ".stationary" + std::to_string(id)); }
    void onTouchMoved(int id, Vec2) override { heard.push_back(name + ".moved" + std::to_string(id)); }
    void onTouchEnded(int id, Vec2) override { heard.push_back(name + ".ended" + std::to_string(id)); }
    void onTouchPressed(int id, Vec2) override { heard.push_back(name + ".pressed" + std::to_string(id)); }
};

// Each test gets its own world, but heard, the dispatcher's instance and the list of finger ids
// are static, so tests should lift their fingers before they end.
struct TouchTargetsTest : ::testing::Test {
    TestWorld tw;

    void SetUp() override {
        startGameWorld(tw.world());
        heard.clear();
        auto* cam = tw.create("Cam");
        cam->setTag("MainCamera");
        cam->transform()->setPosition({0, 0, -10});
        cam->addComponent<eng::Camera>();
        TouchHandlerExtended::Init();
        tw.frames(1);
    }
    void TearDown() override {
        // A warning or error in the log fails the test even when its own checks pass. A test that
        // provokes one on purpose has to clear the log before it ends.
        for (auto& e : eng::Log::entries()) EXPECT_LT(e.level, eng::LogLevel::Warning) << e.message;
    }

    // A touchable box: `size` world units, drawn at `order` (the higher one is hit first).
    GameObject* box(const std::string& name, Vec2 at, int order = 0, Vec2 size = {2, 2}) {
        auto* o = tw.create(name);
        o->transform()->setPosition({at.x, at.y, 0});
        o->addComponent<eng::SpriteRenderer>()->sortingOrder = order;
        o->addComponent<eng::BoxCollider2D>()->size = size;
        return o;
    }
    TouchGameObject* holdable(const std::string& name, Vec2 at, int order = 0) {
        auto* t = box(name, at, order)->addComponent<TouchGameObject>();
        // The name is captured by value, because the listener is called long after the parameter
        // has gone.
        t->onTouched.addListener([name] { heard.push_back(name + ".on"); });
        t->offTouched.addListener([name] { heard.push_back(name + ".off"); });
        return t;
    }
    // One pointer event at a world point, then one frame.
    void finger(Kind k, int64_t id, Vec2 at, int frames = 1) {
        Vec3 s = eng::Camera::main()->worldToScreenPoint({at.x, at.y, 0});
        // Screen points count y up from the bottom and raw events count it down from the top.
        // World (0, 2) is at screen y 540 + 216 = 756 and is sent as 1080 - 756 = 324.
        tw.platform.push({k, id, s.x, 1080 - s.y});
        tw.frames(frames);
    }
    // A started target stands once in each of the five lists, so it adds 5 to the sum, and 0 means
    // that nothing is left registered.
    size_t listeners() {
        auto& d = *TouchHandlerExtended::instance;
        return d.touchBegan.size() + d.touchStationary.size() + d.touchMoved.size() + d.touchEnded.size() +
               d.touchPressed.size();
    }
    int count(const std::string& what) { return static_cast<int>(std::count(heard.begin(), heard.end(), what)); }
};

}  // namespace

TEST_F(TouchTargetsTest, OneDispatcherForTheApplicationKeptAcrossSceneLoads) {
    TouchHandlerExtended* first = TouchHandlerExtended::instance.get();
    TouchHandlerExtended::Init();
    EXPECT_EQ(TouchHandlerExtended::instance.get(), first);
    // A scene that brings its own goes without it.
    eng::SceneReader::build(tw.world(), nlohmann::json::parse(R"({"objects": [
        {"name": "Extra", "components": [{"type": "TouchHandlerExtended"}]}]})"), "Second");
    tw.frames(1);
    EXPECT_EQ(tw.world().findObjectsOfType<TouchHandlerExtended>().size(), 1u);
    EXPECT_EQ(TouchHandlerExtended::instance.get(), first);
    // Targets of a scene leave all five lists with it; the dispatcher goes on.
    auto* a = box("A", {-3, 0})->addComponent<Recorder>();
    a->name = "a";
    tw.frames(1);
    EXPECT_EQ(listeners(), 5u);
    tw.world().clearScene();
    tw.frames(1);
    // Stops the test here if the dispatcher has gone, since listeners() reads through the
    // instance.
    ASSERT_EQ(TouchHandlerExtended::instance.get(), first);
    EXPECT_EQ(listeners(), 0u);
}

TEST_F(TouchTargetsTest, EveryFingerReachesEveryTargetInStartOrderAndSetActiveSilencesThem) {
    auto* b = box("B", {3, 0})->addComponent<Recorder>();
    b->name = "b";
    // This frame starts b before a exists. Calls follow the order of starting, so b comes first
    // although a stands further left.
    tw.frames(1);
    auto* a = box("A", {-3, 0})->addComponent<Recorder>();
    a->name = "a";
    tw.frames(1);
    finger(Kind::FingerDown, 100, {0, 0});
    finger(Kind::FingerDown, 200, {5, 3});
    // Fingers 100 and 200 become ids 0 and 1. The second frame first serves the finger already
    // down (pressed, then stationary, each for both targets) and then begins the new one. Neither
    // finger touches a box: plain targets hear touches wherever they are.
    EXPECT_EQ(heard, (std::vector<std::string>{"b.began0", "a.began0", "b.pressed0", "a.pressed0", "b.stationary0",
                                               "a.stationary0", "b.began1", "a.began1"}));
    heard.clear();
    TouchHandlerExtended::instance->SetActive(false);
    finger(Kind::FingerUp, 100, {0, 0});
    finger(Kind::FingerUp, 200, {5, 3});
    EXPECT_TRUE(heard.empty());
}

TEST_F(TouchTargetsTest, ATargetDestroyedDuringAnEventIsNotCalledAgain) {
    // The first target to hear the touch destroys the second, at once or at the end of the frame;
    // the running event's list still holds it, but it is never called (the sanitizer build
    // catches a call into freed memory).
    for (bool immediate : {true, false}) {
        heard.clear();
        auto* a = box("A", {-3, 0})->addComponent<Recorder>();
        a->name = "a";
        // Lets a register before b, so that a hears the touch first and b is still waiting for its
        // call when it is destroyed.
        tw.frames(1);
        auto* b = box("B", {3, 0})->addComponent<Recorder>();
        b->name = "b";
        tw.frames(1);
        // The object is fetched now, because b must not be used once the touch has been sent.
        GameObject* victim = b->gameObject();
        a->onFirstBegan = [this, victim, immediate] {
            if (immediate) tw.world().destroyImmediate(victim);
            else tw.world().destroy(victim);
        };
        finger(Kind::FingerDown, 1, {0, 0});
        finger(Kind::FingerUp, 1, {0, 0});
        EXPECT_EQ(count("b.began0"), 0) << immediate;
        EXPECT_EQ(count("b.pressed0") + count("b.ended0"), 0) << immediate;
        // The first target goes on hearing the same touch to its end, although the lists changed
        // in the middle of a call.
        EXPECT_EQ(count("a.ended0"), 1) << immediate;
        EXPECT_EQ(listeners(), 5u) << immediate;
        tw.world().destroyImmediate(a->gameObject());
        // No frame runs in between: immediate destruction must take the target out of the lists at
        // once.
        EXPECT_EQ(listeners(), 0u);
    }
}

TEST_F(TouchTargetsTest, AHoldStartsOnceEndsWhereverTheFingerLiftsAndFreesTheFinger) {
    auto* t = holdable("Teddy", {-4, 0});
    tw.frames(1);
    // The box is 2 x 2 about (-4, 0), so it covers x from -5 to -3 and y from -1 to 1.
    finger(Kind::FingerDown, 1, {-4, 0});
    EXPECT_TRUE(t->isHeld());
    finger(Kind::FingerDown, 2, {-4.5f, 0.5f});  // a second finger on it does nothing
    finger(Kind::FingerMove, 2, {-3.5f, 0.2f});
    // This is the dispatcher's id, not the platform's: finger 1 came down first and has id 0,
    // finger 2 has id 1.
    EXPECT_EQ(t->holdingFinger(), 0);
    finger(Kind::FingerMove, 1, {-3.5f, 0.5f});
    EXPECT_EQ(count("Teddy.on"), 1);
    // With finger 2 off the box, no finger is left on it when the holding one lifts, so the hold
    // has to end.
    finger(Kind::FingerMove, 2, {1, 0});  // the second finger goes aside
    // The holding finger lifts far away.
    finger(Kind::FingerMove, 1, {-3.2f, 0.5f});
    finger(Kind::FingerUp, 1, {7, 4});
    EXPECT_FALSE(t->isHeld());
    EXPECT_EQ(count("Teddy.off"), 1);
    EXPECT_TRUE(TouchHandlerInterface::fingerIds.size() <= 1);
    // The second finger, still down, slides back on: now it holds it.
    finger(Kind::FingerMove, 2, {-4, 0});
    EXPECT_EQ(t->holdingFinger(), 1);
    finger(Kind::FingerUp, 2, {-4, 0});
    // The list is shared by all targets, so an id left in it would outlast this hold.
    EXPECT_TRUE(TouchHandlerInterface::fingerIds.empty());
}

TEST_F(TouchTargetsTest, SlidingOnAndOffFollowsTouchFromOut) {
    struct Case {
        bool touchFromOut;
        int holds;
    };
    // With touchFromOut a finger that came down elsewhere takes hold as it slides on, and lets go
    // as it slides off: one on and one off. Without it the same path gives none of either.
    for (Case c : {Case{true, 1}, Case{false, 0}}) {
        heard.clear();
        auto* t = holdable("Box", {0, 0});
        t->touchFromOut = c.touchFromOut;
        tw.frames(1);
        finger(Kind::FingerDown, 1, {5, 0});  // beside it
        finger(Kind::FingerMove, 1, {2.5f, 0});
        finger(Kind::FingerMove, 1, {0, 0});  // onto it
        EXPECT_EQ(count("Box.on"), c.holds) << c.touchFromOut;
        finger(Kind::FingerMove, 1, {-5, 0});  // off again
        EXPECT_EQ(count("Box.off"), c.holds) << c.touchFromOut;
        // The hold has ended before this lift, so the lift must not be needed to get the off call.
        finger(Kind::FingerUp, 1, {-5, 0});
        // Leaves the place free for the next round, which builds a box with the same name in the
        // same spot.
        tw.world().destroyImmediate(t->gameObject());
    }
}

TEST_F(TouchTargetsTest, OnlyTheTopTargetIsHeldAndItsFingerCannotTakeTheOther) {
    holdable("Under", {0, 0}, 0);
    holdable("Over", {1, 0}, 5);
    tw.frames(1);
    // Under covers x from -1 to 1 and Over from 0 to 2, so 0.5 is on both and the higher sorting
    // order decides. At -0.5 only Under is left.
    finger(Kind::FingerDown, 1, {0.5f, 0});  // where both overlap
    EXPECT_EQ(heard, (std::vector<std::string>{"Over.on"}));
    finger(Kind::FingerMove, 1, {-0.5f, 0});  // off Over, onto Under only
    finger(Kind::FingerMove, 1, {-0.6f, 0});
    // Compared after both moves, so it is left open which of the two gives Under the finger; what
    // counts is that Over lets go first.
    EXPECT_EQ(heard, (std::vector<std::string>{"Over.on", "Over.off", "Under.on"}));
    finger(Kind::FingerUp, 1, {-0.6f, 0});
}

TEST_F(TouchTargetsTest, TwoFingersHoldTwoTargetsAtOnce) {
    auto* a = holdable("A", {-4, 0});
    auto* b = holdable("B", {4, 0});
    tw.frames(1);
    finger(Kind::FingerDown, 1, {-4, 0});
    finger(Kind::FingerDown, 2, {4, 0});
    finger(Kind::FingerMove, 1, {-4.2f, 0.1f});
    EXPECT_TRUE(a->isHeld() && b->isHeld());
    EXPECT_EQ(a->holdingFinger(), 0);
    EXPECT_EQ(b->holdingFinger(), 1);
    // Lifting one finger must end its own hold only: A stays held by id 0.
    finger(Kind::FingerUp, 2, {4, 0});
    EXPECT_TRUE(a->isHeld());
    EXPECT_FALSE(b->isHeld());
    finger(Kind::FingerUp, 1, {-4, 0});
    EXPECT_FALSE(a->isHeld());
}

TEST_F(TouchTargetsTest, AUserInterfaceElementOverTheTargetKeepsTheTouchUnlessForcedThrough) {
    eng::SceneReader::build(tw.world(), nlohmann::json::parse(R"({"objects": [
      {"name": "UI", "components": [{"type": "Canvas", "referenceResolution": [1920, 1080]}], "children": [
        {"name": "Panel", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1],
          "pivot": [0, 1], "sizeDelta": [400, 400], "anchoredPosition": [0, 0]}, {"type": "UIImage"}]}]}]})"),
                            "Panel");
    auto* t = holdable("Covered", {-7.5f, 4});
    tw.frames(1);
    // The panel fills the top left 400 x 400 pixels. At 108 pixels a unit, (-7.5, 4) lies at pixel
    // (960 - 810, 540 - 432) = (150, 108), inside it.
    finger(Kind::FingerDown, 1, {-7.5f, 4});
    EXPECT_FALSE(t->isHeld());
    finger(Kind::FingerUp, 1, {-7.5f, 4});
    t->setThroughUI(true);
    finger(Kind::FingerDown, 1, {-7.5f, 4});
    EXPECT_TRUE(t->isHeld());
    finger(Kind::FingerUp, 1, {-7.5f, 4});
}

TEST_F(TouchTargetsTest, AHeldBodyStandsStillAndIsFreeAgainAfter) {
    auto* t = holdable("Ball", {0, 2});
    auto* body = t->gameObject()->addComponent<eng::Rigidbody2D>();
    tw.frames(1);
    finger(Kind::FingerDown, 1, {0, 2});
    ASSERT_TRUE(t->isHeld());
    // Read after the hold has begun, since the ball may already have fallen a little in the frames
    // before.
    float y = t->transform()->position().y;
    tw.frames(30);
    EXPECT_FLOAT_EQ(t->transform()->position().y, y);
    finger(Kind::FingerUp, 1, {0, 2});
    // The hold must give back the body's freedom to move, or the ball would hang in the air after
    // the release.
    EXPECT_EQ(body->constraints, eng::Rigidbody2D::Constraints::None);
    tw.frames(30);
    EXPECT_LT(t->transform()->position().y, y - 0.5f);
}

TEST_F(TouchTargetsTest, DragTypesPlaceTheObjectFromTheFinger) {
    struct Case {
        DragGameObject::DragType type;
        float expectedX;  // grabbed 1 right of the centre, dragged to x = 3
    };
    for (Case c : {Case{DragGameObject::DragType::Delta, 2}, Case{DragGameObject::DragType::Pivot, 3}}) {
        auto* d = box("Car", {0, 0})->addComponent<DragGameObject>();
        d->dragType = c.type;
        tw.frames(1);
        finger(Kind::FingerDown, 1, {1, 0});
        EXPECT_TRUE(d->isTouch());
        finger(Kind::FingerMove, 1, {3, 0});
        // Delta keeps the distance at which the object was grabbed, 3 - 1 = 2; Pivot brings its
        // centre to the finger, 3.
        EXPECT_NEAR(d->transform()->position().x, c.expectedX, 1e-3f);
        finger(Kind::FingerUp, 1, {3, 0});
        EXPECT_FALSE(d->isTouch());
        tw.world().destroyImmediate(d->gameObject());
    }
}

TEST_F(TouchTargetsTest, ADraggedBodyHandsOverTheFingersLastVelocity) {
    auto* d = box("Puck", {0, 0})->addComponent<DragGameObject>();
    auto* body = d->gameObject()->addComponent<eng::Rigidbody2D>();
    // Without gravity the finger is the only thing that moves the puck.
    body->gravityScale = 0;
    std::vector<Vec2> handed;
    d->setOnEndDragCallback([&](Vec2 v) { handed.push_back(v); });
    tw.frames(1);
    finger(Kind::FingerDown, 1, {0, 0});
    finger(Kind::FingerMove, 1, {0.5f, 0});
    finger(Kind::FingerMove, 1, {1, 0});  // 0.5 units in 1/60 s: 30 units a second
    // Lifts where the last move ended. The standstill in this frame must not turn the velocity
    // handed over into 0.
    finger(Kind::FingerUp, 1, {1, 0});
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_NEAR(handed[0].x, 30, 0.5f);
    EXPECT_EQ(body->constraints, eng::Rigidbody2D::Constraints::None);
    // A touch that ends in the frame after it began reports the last drag's velocity.
    finger(Kind::FingerDown, 1, {1, 0});
    finger(Kind::FingerUp, 1, {1, 0});
    ASSERT_EQ(handed.size(), 2u);
    EXPECT_NEAR(handed[1].x, 30, 0.5f);
}

TEST_F(TouchTargetsTest, TouchEventsMatchObjectsByName) {
    std::vector<std::string> events;
    for (float x : {-3.0f, 3.0f}) {
        auto* e = box("Star", {x, 0})->addComponent<TouchEvent>();
        // Gives "-3" or "3", which tells the two objects apart, as both are called Star. It is
        // captured by value because it ends with the loop round.
        std::string at = std::to_string(static_cast<int>(x));
        e->onTouchBegan.addListener([&events, at] { events.push_back(at + ".began"); });
        e->onTouchEnded.addListener([&events, at] { events.push_back(at + ".ended"); });
        e->onTouchClick.addListener([&events, at] { events.push_back(at + ".click"); });
    }
    tw.frames(1);
    finger(Kind::FingerDown, 1, {3, 0});
    finger(Kind::FingerUp, 1, {3, 0});
    // Only the right star is touched, but both answer because they share the name. The left one
    // was made first and comes first, and each gives ended before click.
    EXPECT_EQ(events, (std::vector<std::string>{"-3.began", "3.began", "-3.ended", "-3.click", "3.ended", "3.click"}));
    events.clear();
    // Sliding off ends the touch without a click.
    finger(Kind::FingerDown, 1, {3, 0});
    // (7, 4) is outside the box, which covers x from 2 to 4.
    finger(Kind::FingerMove, 1, {7, 4});
    finger(Kind::FingerUp, 1, {7, 4});
    EXPECT_EQ(events, (std::vector<std::string>{"-3.began", "3.began", "-3.ended", "3.ended"}));
}

TEST_F(TouchTargetsTest, AHoldButtonRaisesEveryFrameFromEitherSide) {
    auto* b = box("Horn", {0, 0})->addComponent<TouchButtonExtend>();
    int pressedFrames = 0, began = 0, ended = 0;
    b->onPressed.addListener([&] { ++pressedFrames; });
    b->onPressBegan.addListener([&] { ++began; });
    b->onPressEnded.addListener([&] { ++ended; });
    tw.frames(1);
    finger(Kind::FingerDown, 1, {0, 0}, 10);
    // Ten frames pass with the finger down; one is allowed to go by before the first raise.
    EXPECT_GE(pressedFrames, 9);
    finger(Kind::FingerUp, 1, {6, 3}, 5);  // released away from it
    // Taken after the release has been dealt with, so that any further raise shows up as a
    // difference.
    int afterRelease = pressedFrames;
    tw.frames(5);
    EXPECT_EQ(pressedFrames, afterRelease);
    // The user-interface side: held, then the pointer leaves it.
    b->onUIPointerDown({});
    tw.frames(3);
    b->onUIPointerExit({});
    // Leaving has already ended the press, so this release must not end it again: ended stays at
    // 2, one for the finger and one for the pointer.
    b->onUIPointerUp({});
    EXPECT_EQ(began, 2);
    EXPECT_EQ(ended, 2);
    // One raise for each of the three frames between pointer down and pointer exit.
    EXPECT_EQ(pressedFrames, afterRelease + 3);
}

TEST_F(TouchTargetsTest, AHoldSquashesTheObjectAndPlaysItsSound) {
    auto* t = holdable("Duck", {0, 0});
    auto* source = t->gameObject()->addComponent<eng::AudioSource>();
    source->setClip(eng::loadClipAsset("sounds/key_click"));
    auto* anim = t->gameObject()->addComponent<TGOScaleAnimation>();
    anim->scale = 1.3f;
    // The animation plays its sound through the source it is given here.
    anim->audioSource = source;
    tw.frames(1);
    finger(Kind::FingerDown, 1, {0, 0}, 15);  // a quarter second: at the top of the squash
    EXPECT_NEAR(t->transform()->localScale().x, 1.3f, 0.02f);
    EXPECT_TRUE(eng::AudioLog::played("key_click"));
    finger(Kind::FingerUp, 1, {0, 0}, 20);
    // Twenty frames, a third of a second, are enough to bring the object back to its own size.
    EXPECT_NEAR(t->transform()->localScale().x, 1.0f, 1e-3f);
}

TEST_F(TouchTargetsTest, TakeOutParksAnObjectOneWidthBeyondTheRightEdge) {
    auto* o = tw.create("Sign");
    // Height and depth differ from 0, so a move that reset them would be noticed.
    o->transform()->setPosition({0, 1, 2});
    auto* r = o->addComponent<eng::SpriteRenderer>();
    r->sprite = eng::loadSpriteAsset("sprites/checkout/key_1");
    tw.frames(1);
    // Measured before the move; the sprite has to be set by then, as the width comes from its
    // drawn bounds.
    float width = r->worldBounds()->w;
    float edge = eng::Camera::main()->screenToWorldPoint({1920, 1080, 0}).x;
    TakeOutGameObject::Right(o);
    // The object's position goes to the edge plus one full width. With its centre there, its left
    // side is still half a width outside the screen.
    EXPECT_NEAR(o->transform()->position().x, edge + width, 1e-4f);
    EXPECT_FLOAT_EQ(o->transform()->position().y, 1);
    EXPECT_FLOAT_EQ(o->transform()->position().z, 2);
}

TEST_F(TouchTargetsTest, SceneFilesNameTheTargetsAndABadValueNamesTheObject) {
    eng::SceneReader::build(tw.world(), nlohmann::json::parse(R"({"objects": [
      {"name": "Good", "components": [{"type": "BoxCollider2D"},
        {"type": "TouchGameObject", "touchFromOut": false, "forceThroughUI": true,
         "onTouched": [{"object": "Good", "component": "TouchGameObject", "operation": "setThroughUI", "arg": false}]},
        {"type": "TGOScaleAnimation", "scale": 1.2}, {"type": "TapGameObject"}, {"type": "TouchGameObjectComplete"},
        {"type": "TouchButtonExtend"}, {"type": "TouchEvent"}]},
      {"name": "Bad", "components": [{"type": "DragGameObject", "dragType": "Sideways"}]}]})"),
                            "Fixture");
    auto* good = tw.world().find("Good")->getComponent<TouchGameObject>();
    EXPECT_FALSE(good->touchFromOut);
    EXPECT_TRUE(good->forceThroughUI);
    EXPECT_FLOAT_EQ(tw.world().find("Good")->getComponent<TGOScaleAnimation>()->scale, 1.2f);
    // An unknown name leaves the field at its default, and the object is still built.
    EXPECT_EQ(tw.world().find("Bad")->getComponent<DragGameObject>()->dragType, DragGameObject::DragType::Pivot);
    int errors = 0;
    for (auto& e : eng::Log::entries())
        if (e.level >= eng::LogLevel::Error) {
            ++errors;
            EXPECT_NE(e.message.find("Fixture"), std::string::npos) << e.message;
            EXPECT_NE(e.message.find("Bad"), std::string::npos) << e.message;
            EXPECT_NE(e.message.find("dragType"), std::string::npos) << e.message;
        }
    // Exactly one error: the bad dragType is reported once, and the other component types in the
    // scene load without complaint.
    EXPECT_EQ(errors, 1);
    // The error was wanted, but TearDown would fail on it if it stayed in the log.
    eng::Log::clear();
    // Runs the action written in the scene data, which calls setThroughUI(false) on the same
    // object and turns the loaded true into false.
    good->onTouched.invoke();
    EXPECT_FALSE(good->forceThroughUI);
}
