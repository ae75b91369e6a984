// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "TestWorld.h"
#include "game/GameTestSetup.h"
#include "app/Services.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneReader.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "input/ButtonWorld.h"

using eng::Vec2;

using Kind = eng::RawPointerEvent::Kind;
using Type = ButtonWorld::TypeButtonWorld;

namespace {

// Four buttons in a row and a user-interface panel over the top-left corner of the screen.
const char* BUTTONS_SCENE = R"({"objects": [
  {"name": "Cam", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
  {"name": "Pulse", "position": [-4, 0, 0], "scale": 0.8, "components": [
    {"type": "SpriteRenderer", "sprite": "sprites/checkout/drawer_button"}, {"type": "BoxCollider2D"},
    {"type": "AudioSource", "clip": "sounds/key_click"},
    {"type": "ButtonWorld", "buttonType": "ScaleAnimation", "scale": 1.2, "time": 0.3}]},
  {"name": "Swap", "position": [-1, 0, 0], "components": [
    {"type": "SpriteRenderer", "sprite": "sprites/checkout/key_1"}, {"type": "BoxCollider2D"},
    {"type": "ButtonWorld", "buttonType": "SpriteSwap", "time": 0.1, "pressedSprite": "sprites/checkout/key_2"}]},
  {"name": "Plain", "position": [1.5, 0, 0], "components": [
    {"type": "SpriteRenderer", "sprite": "sprites/checkout/key_3"}, {"type": "BoxCollider2D"},
    {"type": "ButtonWorld", "buttonType": "SpriteSwap", "time": 0}]},
  {"name": "Key", "position": [4, 0, 0], "components": [
    {"type": "SkeletonAnimation", "skeleton": "skeletons/button", "animation": "idle"}, {"type": "BoxCollider2D"},
    {"type": "ButtonWorld", "buttonType": "SkeletalAnimation", "time": 0.12, "faceSprite": "sprites/checkout/key_7"}]},
  {"name": "Covered", "position": [-8, 4.5, 0], "components": [
    {"type": "SpriteRenderer", "sprite": "sprites/checkout/key_4"}, {"type": "BoxCollider2D"},
    {"type": "ButtonWorld", "buttonType": "None", "time": 0}]},
  {"name": "UI", "components": [{"type": "Canvas", "referenceResolution": [1920, 1080]}], "children": [
    {"name": "Panel", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1],
      "pivot": [0, 1], "sizeDelta": [300, 300], "anchoredPosition": [0, 0]}, {"type": "UIImage"}]}]}]})";

// Plays finger events on a small scene of world buttons and records when each button acts. SetUp
// builds the scene and gives every button a listener that adds its name and the world time to
// raised. The tests then press through finger and tap, let time pass, and look at raised, the
// sprites, the animations and the sound log. A button acts some time after its press, so a test
// must step the world before it counts.
struct ButtonWorldTest : ::testing::Test {
    TestWorld tw;
    std::vector<std::pair<std::string, double>> raised;

    void SetUp() override {
        // The button block and the sound log are static and outlive a test, so both are cleared
        // before the new scene is built.
        ButtonWorld::resetForTests();
        eng::AudioLog::clear();
        eng::SceneReader::build(tw.world(), nlohmann::json::parse(BUTTONS_SCENE), "ButtonWorldTest");
        for (const char* name : {"Pulse", "Swap", "Plain", "Key", "Covered"}) {
            std::string n = name;
            // The name is captured by value, since the listener runs long after this pass of the
            // loop has ended.
            button(n)->onTouched.addListener([this, n] { raised.push_back({n, tw.world().time()}); });
        }
        tw.frames(1);
    }
    void TearDown() override {
        expectNoErrorsLogged();
    }
    ButtonWorld* button(const std::string& name) { return tw.world().find(name)->getComponent<ButtonWorld>(); }
    eng::SpriteRenderer* renderer(const std::string& name) {
        return tw.world().find(name)->getComponent<eng::SpriteRenderer>();
    }
    void finger(Kind k, Vec2 world) {
        // World units become pixels on a 1920 by 1080 screen: 108 pixels to a unit, the origin at
        // the centre, and y turned over because screen y grows downward. The point (-4, 0) becomes
        // (528, 540).
        tw.platform.push({k, 3, 960 + world.x * 108, 540 - world.y * 108});
        tw.frames(1);
    }
    void tap(Vec2 p) {
        // Down and up each take a frame, so the press is handled before the release arrives.
        finger(Kind::FingerDown, p);
        finger(Kind::FingerUp, p);
    }
    int count(const std::string& name) const {
        int n = 0;
        for (auto& r : raised) n += r.first == name ? 1 : 0;
        return n;
    }
};

}  // namespace

TEST_F(ButtonWorldTest, APulseButtonPressedTwiceRestartsItsPulseAndActsTwice) {
    finger(Kind::FingerDown, {-4, 0});
    // Read after the frame that handled the press, so it is the moment from which the 0.3 s delay
    // counts.
    double first = tw.world().time();
    finger(Kind::FingerUp, {-4, 0});
    // Half of the 0.3 s pulse, where the button is visibly larger than its own scale of 0.8.
    tw.seconds(0.15f);
    EXPECT_GT(tw.world().find("Pulse")->transform()->localScale().x, 0.8f);
    finger(Kind::FingerDown, {-4, 0});
    double second = tw.world().time();
    // The second press starts again from the scale it had before the first.
    EXPECT_LT(tw.world().find("Pulse")->transform()->localScale().x, 0.8f * 1.05f);
    finger(Kind::FingerUp, {-4, 0});
    tw.seconds(0.6f);
    // The second press arrives before the first has acted, yet neither action is lost: each comes
    // 0.3 s after its own press. The tolerance of 0.02 s is a little more than one frame.
    ASSERT_EQ(count("Pulse"), 2);
    EXPECT_NEAR(raised[0].second - first, 0.3, 0.02);
    EXPECT_NEAR(raised[1].second - second, 0.3, 0.02);
    // The button ends at 0.8 again. Had the second pulse taken the enlarged scale as its base, the
    // button would have stayed too big.
    EXPECT_NEAR(tw.world().find("Pulse")->transform()->localScale().x, 0.8f, 1e-4);
    int clicks = 0;
    for (auto& p : eng::AudioLog::plays()) clicks += p.clip == "sounds/key_click" ? 1 : 0;
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonWorldTest, TheSwapShowsWhileHeldAndComesBackWhereverTheFingerLifts) {
    auto normal = renderer("Swap")->sprite;
    finger(Kind::FingerDown, {-1, 0});
    EXPECT_EQ(renderer("Swap")->sprite->name, "sprites/checkout/key_2");
    // The finger lifts several units away from the button at (-1, 0). The sprite must still come
    // back, and the action counted further down still happens.
    finger(Kind::FingerMove, {6, -3});
    finger(Kind::FingerUp, {6, -3});
    EXPECT_EQ(renderer("Swap")->sprite, normal);
    // Without a pressed sprite the button only acts.
    auto plain = renderer("Plain")->sprite;
    tap({1.5f, 0});
    EXPECT_EQ(renderer("Plain")->sprite, plain);
    // Longer than the 0.1 s of the Swap button, so both actions are due by now.
    tw.seconds(0.2f);
    EXPECT_EQ(count("Swap"), 1);
    EXPECT_EQ(count("Plain"), 1);
}

TEST_F(ButtonWorldTest, ASkeletonPressHoldsEveryButtonBackUntilItHasActed) {
    auto* skeleton = tw.world().find("Key")->getComponent<eng::SkeletonAnimation>();
    EXPECT_NE(skeleton->findSlot("button"), nullptr);
    EXPECT_GT(skeleton->skeletonBounds().w, 1.0f);  // the key's face shows in the slot
    tap({4, 0});
    // The flag is shared by all buttons. While it is false a key press is still under way and
    // other presses are dropped, not queued.
    EXPECT_FALSE(ButtonWorld::corrutineFinished);
    EXPECT_EQ(skeleton->state().current(0)->animationName, "release");  // pressed in, and let go
    tap({-1, 0});  // held back: no action, no swap
    // About 0.3 s after the press, counting the frames of both taps. The key acts at 0.12 + 0.2 =
    // 0.32 s, so nothing may have happened yet.
    tw.seconds(0.25f);
    EXPECT_EQ(count("Key"), 0);
    EXPECT_EQ(count("Swap"), 0);
    tw.seconds(0.1f);  // 0.12 s, "idle" again, 0.2 s more: then the key acts
    EXPECT_EQ(count("Key"), 1);
    EXPECT_TRUE(ButtonWorld::corrutineFinished);
    EXPECT_EQ(skeleton->state().current(0)->animationName, "idle");
    // The same tap that was dropped before now works, because the key has acted and lifted the
    // block.
    tap({-1, 0});
    tw.seconds(0.2f);
    EXPECT_EQ(count("Swap"), 1);
}

TEST_F(ButtonWorldTest, AKeyHeldDownLooksPressedUntilTheFingerLiftsAndActsOnce) {
    auto* skeleton = tw.world().find("Key")->getComponent<eng::SkeletonAnimation>();
    finger(Kind::FingerDown, {4, 0});
    // Far beyond the 0.32 s a tap needs to act, so the action and the end of the block are both
    // due while the finger is still down.
    tw.seconds(1.0f);
    EXPECT_EQ(skeleton->state().current(0)->animationName, "held");
    EXPECT_EQ(count("Key"), 1);  // it acted while held, as a tap does
    EXPECT_TRUE(ButtonWorld::corrutineFinished);
    finger(Kind::FingerUp, {4, 0});
    EXPECT_EQ(skeleton->state().current(0)->animationName, "release");
    // Time for the release animation to give way to idle. The count stays at 1 because lifting the
    // finger does not act a second time.
    tw.seconds(0.4f);
    EXPECT_EQ(skeleton->state().current(0)->animationName, "idle");
    EXPECT_EQ(count("Key"), 1);
}

TEST_F(ButtonWorldTest, HidingAKeyMidPressReleasesTheBlock) {
    tap({4, 0});
    // Hiding the key cuts its press short before the action. The shared flag must be set again all
    // the same, or no button in the scene would react any more.
    tw.world().find("Key")->setActive(false);
    tw.frames(1);
    EXPECT_TRUE(ButtonWorld::corrutineFinished);
    tap({-1, 0});
    tw.seconds(0.2f);
    EXPECT_EQ(count("Swap"), 1);
    // The action that was pending when the key was hidden is dropped for good.
    EXPECT_EQ(count("Key"), 0);
}

TEST_F(ButtonWorldTest, APressUnderTheUserInterfaceDoesNothing) {
    // The point (-8, 4.5) is pixel (96, 54), inside the panel of 300 by 300 pixels at the top-left
    // corner. The button lies there too, but the panel takes the press.
    tap({-8, 4.5f});
    tw.seconds(0.2f);
    EXPECT_EQ(count("Covered"), 0);
    EXPECT_TRUE(eng::AudioLog::plays().empty());
}
