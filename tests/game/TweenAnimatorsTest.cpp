// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TestWorld.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneReader.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "motion/AnimateGameObject.h"
#include "motion/AnimateUI.h"
#include "motion/ModalAnimation.h"

using namespace eng;

namespace {

constexpr float EPS = 1e-3f;

// An object built switched off, so that its components wake up once their fields are set.
GameObject* inactive(TestWorld& tw, const std::string& name, GameObject* parent = nullptr) {
    GameObject* o = tw.create(name, parent);
    o->setActive(false);
    return o;
}

AnimateGameObject* swing(TestWorld& tw, bool inverted, bool playInit = true) {
    GameObject* o = inactive(tw, "Flag");
    auto* a = o->addComponent<AnimateGameObject>();
    a->typeAnimation = AnimateGameObject::TypeAnimation::Transition;
    a->transitionRange = 2;
    a->duration = 1;
    a->ease = Ease::Linear;
    a->repeat = true;
    a->infinite = true;
    a->loopType = LoopType::Yoyo;
    a->invertedInit = inverted;
    a->playInit = playInit;
    o->setActive(true);
    return a;
}

// A 1000 x 600 screen with a canvas laid out for 1920 x 1080 and one element in its middle.
struct UiWorld {
    TestWorld tw{TestWorld::screen(1000, 600)};
    GameObject* canvas;
    UiWorld() {
        canvas = tw.create("Canvas");
        canvas->addComponent<Canvas>();
    }
    GameObject* element(const std::string& name, Vec2 size = {400, 300}, GameObject* parent = nullptr) {
        GameObject* o = inactive(tw, name, parent ? parent : canvas);
        o->addComponent<RectTransform>()->sizeDelta = size;
        return o;
    }
    float canvasWidth() { return canvas->getComponent<Canvas>()->rect().w; }
    float canvasHeight() { return canvas->getComponent<Canvas>()->rect().h; }
};

}  // namespace

// ---- AnimateGameObject --------------------------------------------------------------------

// Half a pass out, then an even swing about the start: range 2, one second a pass, yo-yo for ever.
TEST(AnimateGameObject, TransitionSwingsEvenlyAboutItsStartBothWays) {
    struct Step {
        int frames;  // since the first frame
        float x, invertedX;
    } steps[] = {{15, 0.5f, -0.5f}, {30, 1, -1}, {60, 0, 0}, {90, -1, 1}, {120, 0, 0}, {150, 1, -1}, {210, -1, 1}};
    for (bool inverted : {false, true}) {
        TestWorld tw;
        AnimateGameObject* a = swing(tw, inverted);
        int done = 0;
        for (const Step& s : steps) {
            tw.frames(s.frames - done);
            done = s.frames;
            EXPECT_NEAR(a->transform()->position().x, inverted ? s.invertedX : s.x, EPS)
                << (inverted ? "inverted" : "plain") << " after " << s.frames << " frames";
        }
        ASSERT_TRUE(a->tween());
        EXPECT_TRUE(a->tween()->hasId("general_Flag"));
        EXPECT_EQ(a->transform()->position().y, 0);
    }
}

// Not played at first: the half-move still runs, the swing waits for Play; Pause stops it where
// it is, and Play starts it again from its beginning as often as asked.
TEST(AnimateGameObject, PausedUntilPlayedAndReplayedFromItsBeginning) {
    TestWorld tw;
    AnimateGameObject* a = swing(tw, false, false);
    a->Play();  // nothing stored yet: nothing happens
    a->Pause();
    tw.frames(30);
    EXPECT_NEAR(a->transform()->position().x, 1, EPS);
    tw.frames(30);
    EXPECT_NEAR(a->transform()->position().x, 1, EPS);  // the swing waits
    a->Play();
    tw.frames(30);
    EXPECT_NEAR(a->transform()->position().x, 0, EPS);
    a->Pause();
    tw.frames(20);
    EXPECT_NEAR(a->transform()->position().x, 0, EPS);
    for (int round = 0; round < 2; ++round) {
        a->Play();
        EXPECT_NEAR(a->transform()->position().x, 1, EPS) << "back at the start of the swing";
        tw.frames(60);
        EXPECT_NEAR(a->transform()->position().x, -1, EPS);
    }
}

// The turn starts from the depth coordinate, the range negated when inverted; the pulse goes to
// the uniform scale, once, or looping as set, after its delay.
TEST(AnimateGameObject, RotationFromDepthAndScaleAfterItsDelay) {
    TestWorld tw;
    GameObject* wheel = inactive(tw, "Wheel");
    wheel->transform()->setLocalPosition({0, 0, 10});
    auto* turn = wheel->addComponent<AnimateGameObject>();
    turn->typeAnimation = AnimateGameObject::TypeAnimation::Rotation;
    turn->rotationRange = 30;
    turn->invertedInit = true;
    turn->duration = 0.5f;
    turn->ease = Ease::Linear;
    wheel->setActive(true);
    GameObject* bag = inactive(tw, "Bag");
    auto* pulse = bag->addComponent<AnimateGameObject>();
    pulse->typeAnimation = AnimateGameObject::TypeAnimation::Scale;
    pulse->scale = 2;
    pulse->duration = 0.5f;
    pulse->delay = 0.5f;
    pulse->ease = Ease::Linear;
    pulse->repeat = true;
    pulse->loops = 2;
    pulse->loopType = LoopType::Yoyo;
    bag->setActive(true);
    tw.seconds(0.5f);
    EXPECT_NEAR(wheel->transform()->eulerAngles().z, 10 - 30, EPS);
    EXPECT_NEAR(bag->transform()->localScale().x, 1, EPS);  // still waiting
    tw.seconds(0.5f);
    EXPECT_NEAR(bag->transform()->localScale().x, 2, EPS);
    EXPECT_NEAR(bag->transform()->localScale().z, 2, EPS);
    tw.seconds(0.5f);
    EXPECT_NEAR(bag->transform()->localScale().x, 1, EPS);  // and back, the second loop
    EXPECT_FALSE(Tweens::of(tw.world()).isTweening(bag));
}

// ---- AnimateUI ----------------------------------------------------------------------------

// From the right edge in: it starts a whole screen to the right, outside the screen whatever its
// size, and comes to where it was designed; out: it leaves to the right and stays there.
TEST(AnimateUI, EntranceFromTheRightInAndOut) {
    for (auto orientation : {AnimateUI::EntranceOrientation::In, AnimateUI::EntranceOrientation::Out}) {
        UiWorld uw;
        GameObject* title = uw.element("Title");
        title->transform()->setLocalPosition({50, 20, 3});
        auto* a = title->addComponent<AnimateUI>();
        a->typeAnimation = AnimateUI::TypeAnimation::Entrance;
        a->entranceDirection = AnimateUI::EntranceDirection::Right;
        a->entranceOrientation = orientation;
        a->duration = 1;
        a->ease = Ease::Linear;
        a->playInit = true;
        title->setActive(true);
        bool in = orientation == AnimateUI::EntranceOrientation::In;
        uw.tw.frames(1);
        float right = 50 + uw.canvasWidth();
        EXPECT_NEAR(title->transform()->position().x, in ? right - (right - 50) / 60 : 50 + (right - 50) / 60, 0.1f);
        if (in) {
            EXPECT_GE(title->getComponent<RectTransform>()->screenRect().x, 1000 - 20);
        }
        uw.tw.seconds(1);
        EXPECT_NEAR(title->transform()->position().x, in ? 50 : right, EPS);
        EXPECT_NEAR(title->transform()->position().y, 20, EPS);
        EXPECT_EQ(title->transform()->position().z, 0);  // placed in the plane
        if (!in) {
            EXPECT_GE(title->getComponent<RectTransform>()->screenRect().x, 1000);
        }
        uw.tw.seconds(1);
        EXPECT_NEAR(title->transform()->position().x, in ? 50 : right, EPS) << "and it stays";
        EXPECT_TRUE(a->tween()->hasId("general_ui_Title") || !a->tween()->isActive());
    }
}

// A panel shown again while its title still drops in: the title drops in again to its designed
// place, not to where it had got to.
TEST(AnimateUI, AnEntranceMadeAgainMidFlightStillEndsAtItsDesignedPlace) {
    UiWorld uw;
    GameObject* title = uw.element("Title");
    title->transform()->setLocalPosition({50, 20, 0});
    auto* a = title->addComponent<AnimateUI>();
    a->typeAnimation = AnimateUI::TypeAnimation::Entrance;
    a->entranceDirection = AnimateUI::EntranceDirection::Top;
    a->duration = 1;
    a->playInit = true;
    title->setActive(true);
    uw.tw.seconds(1.2f);
    for (int shown = 0; shown < 3; ++shown) {
        title->setActive(false);
        title->setActive(true);
        uw.tw.seconds(0.3f);  // still dropping in
        EXPECT_GT(title->transform()->position().y, 20 + 10);
    }
    uw.tw.seconds(1.2f);
    EXPECT_NEAR(title->transform()->position().x, 50, EPS);
    EXPECT_NEAR(title->transform()->position().y, 20, EPS);
}

// A motion that does not loop is made again when the element comes back, from where it is now;
// one that loops is made once. Created paused by default, it waits for play.
TEST(AnimateUI, NonLoopingMotionRunsAgainOnEachEnable) {
    UiWorld uw;
    GameObject* badge = uw.element("Badge");
    auto* a = badge->addComponent<AnimateUI>();
    a->typeAnimation = AnimateUI::TypeAnimation::Scale;
    a->scale = 2;
    a->duration = 0.5f;
    a->ease = Ease::Linear;
    badge->setActive(true);
    uw.tw.seconds(1);
    EXPECT_NEAR(badge->transform()->localScale().x, 1, EPS) << "made paused: playInit is off by default";
    a->play();
    uw.tw.seconds(1);
    EXPECT_NEAR(badge->transform()->localScale().x, 2, EPS);
    a->playInit = true;
    for (int round = 0; round < 2; ++round) {
        badge->setActive(false);
        badge->transform()->setLocalScale({0.5f, 0.5f, 1});
        badge->setActive(true);
        uw.tw.seconds(0.25f);
        EXPECT_NEAR(badge->transform()->localScale().x, 1.25f, EPS) << "round " << round;
        uw.tw.seconds(0.5f);
        EXPECT_NEAR(badge->transform()->localScale().x, 2, EPS);
    }
    // Switched off and on again before it has ended, it is made anew, once.
    badge->setActive(false);
    badge->transform()->setLocalScale({1, 1, 1});
    badge->setActive(true);
    uw.tw.seconds(0.1f);
    badge->setActive(false);
    badge->setActive(true);
    EXPECT_EQ(Tweens::of(uw.tw.world()).tweensById("general_ui_Badge").size(), 1u);
}

// A sideways swing with the back effect mirrors the element at each reversal, in what is drawn
// as well as in its angles; the swing moves the local position only.
TEST(AnimateUI, TransitionBackEffectMirrorsAtEachReversal) {
    UiWorld uw;
    GameObject* fish = uw.element("Fish");
    fish->transform()->setLocalPosition({100, 0, 0});
    auto* a = fish->addComponent<AnimateUI>();
    a->typeAnimation = AnimateUI::TypeAnimation::Transition;
    a->transitionRange = 200;
    a->duration = 1;
    a->ease = Ease::Linear;
    a->repeat = true;
    a->infinite = true;
    a->loopType = LoopType::Yoyo;
    a->transitionBackEffect = true;
    a->playInit = true;
    fish->setActive(true);
    auto facing = [&] { return fish->getComponent<RectTransform>()->frame().toScreen.a; };
    uw.tw.frames(15);
    EXPECT_EQ(fish->transform()->localEulerAngles().y, 0);
    EXPECT_GT(facing(), 0);
    uw.tw.frames(15);  // at the right end: turns round
    EXPECT_NEAR(fish->transform()->localPosition().x, 200, EPS);
    EXPECT_EQ(fish->transform()->localEulerAngles().y, 180);
    EXPECT_LT(facing(), 0);
    uw.tw.frames(60);  // at the left end: turns again
    EXPECT_NEAR(fish->transform()->localPosition().x, 0, EPS);
    EXPECT_EQ(fish->transform()->localEulerAngles().y, 0);
    EXPECT_GT(facing(), 0);
    uw.tw.frames(60);
    EXPECT_EQ(fish->transform()->localEulerAngles().y, 180);
}

// ---- ModalAnimation -----------------------------------------------------------------------

struct Panel {
    UiWorld uw;
    GameObject* panel;
    ModalAnimation* modal;
    UIButton* button;
    int exits = 0;
    explicit Panel(float delay = 0) {
        panel = uw.element("Panel", {800, 600});
        panel->transform()->setLocalPosition({30, 40, 0});
        modal = panel->addComponent<ModalAnimation>();
        modal->delay = delay;
        modal->enterDirection = ModalAnimation::AnimationDirection::Top;
        modal->exitDirection = ModalAnimation::AnimationDirection::Left;
        modal->enterDuration = 0.5f;
        modal->exitDuration = 0.5f;
        modal->enterEase = Ease::Linear;
        modal->enterSound = testClip("panel_in", 0.3f);
        modal->exitSound = testClip("panel_out", 0.3f);
        modal->onCompleteExit.addListener([this] { ++exits; });
        GameObject* key = uw.element("Key", {100, 100}, panel);
        button = key->addComponent<UIButton>();
        key->setActive(true);
        panel->setActive(true);
    }
    Vec3 at() { return panel->transform()->position(); }
};

// In from the top over its entrance, out to the left from wherever it is, then switched off and
// put back; shown again, it comes in from the top again. One exit event per hide.
TEST(ModalAnimation, SlidesInAndOutAndRunsAgainWhenShown) {
    Panel p;
    p.uw.tw.frames(1);
    EXPECT_NEAR(p.at().y, 40 + p.uw.canvasHeight() * (1 - 1.0f / 30), 0.1f);
    EXPECT_TRUE(AudioLog::played("panel_in"));
    p.uw.tw.seconds(0.5f);
    EXPECT_NEAR(p.at().x, 30, EPS);
    EXPECT_NEAR(p.at().y, 40, EPS);
    EXPECT_FALSE(p.modal->isEntering());

    for (int round = 1; round <= 2; ++round) {
        p.modal->hide();
        EXPECT_TRUE(AudioLog::played("panel_out"));
        p.uw.tw.seconds(0.25f);
        EXPECT_LT(p.at().x, 30);
        EXPECT_TRUE(p.panel->activeSelf());
        p.uw.tw.seconds(0.3f);
        EXPECT_FALSE(p.panel->activeSelf()) << "round " << round;
        EXPECT_EQ(p.exits, round);
        EXPECT_NEAR(p.at().x, 30, EPS) << "put back where it was designed";
        ModalAnimation::showPanel(p.panel);
        EXPECT_TRUE(p.panel->activeSelf());
        p.uw.tw.frames(1);
        EXPECT_GT(p.at().y, 40 + p.uw.canvasHeight() / 2) << "comes in from the top again";
        p.uw.tw.seconds(0.5f);
        EXPECT_NEAR(p.at().y, 40, EPS);
    }
}

// The exit starts from where the panel is when hide comes (here halfway in); while it leaves its
// buttons take no press, a second hide changes nothing, and showing it brings it back in.
TEST(ModalAnimation, HideDuringTheEntranceAndTapsDuringTheExit) {
    Panel p;
    p.uw.tw.seconds(0.25f);
    EXPECT_GT(p.at().y, 40 + 10);
    p.modal->hide();
    EXPECT_NEAR(p.at().y, 40, EPS) << "the exit starts from the designed place";
    EXPECT_TRUE(p.modal->isLeaving());
    EXPECT_FALSE(p.button->interactable);
    p.uw.tw.seconds(0.2f);
    float x = p.at().x;
    p.modal->hide();
    EXPECT_NEAR(p.at().x, x, EPS) << "no jump back";
    p.uw.tw.seconds(0.4f);
    EXPECT_FALSE(p.panel->activeSelf());
    EXPECT_EQ(p.exits, 1);
    EXPECT_TRUE(p.button->interactable);

    ModalAnimation::showPanel(p.panel);
    p.uw.tw.seconds(0.6f);
    p.modal->hide();
    p.uw.tw.seconds(0.2f);
    ModalAnimation::showPanel(p.panel);  // changed its mind on the way out
    EXPECT_TRUE(p.button->interactable);
    p.uw.tw.seconds(1);
    EXPECT_TRUE(p.panel->activeSelf());
    EXPECT_NEAR(p.at().x, 30, EPS);
    EXPECT_NEAR(p.at().y, 40, EPS);
    EXPECT_EQ(p.exits, 1);
    // A hidden panel has nothing to slide out.
    p.panel->setActive(false);
    p.modal->hide();
    p.uw.tw.seconds(1);
    EXPECT_EQ(p.exits, 1);
}

// The entrance waits at the edge for its delay; its sound does not wait.
TEST(ModalAnimation, EntranceDelayKeepsThePanelOffScreen) {
    Panel p(0.5f);
    p.uw.tw.seconds(0.4f);
    EXPECT_TRUE(AudioLog::played("panel_in"));
    EXPECT_NEAR(p.at().y, 40 + p.uw.canvasHeight(), EPS);
    p.uw.tw.seconds(0.6f);
    EXPECT_NEAR(p.at().y, 40, EPS);
}

// ---- scene files --------------------------------------------------------------------------

TEST(TweenAnimatorsScene, FieldsLoadByNameAndBadValuesAreNamed) {
    TestWorld tw;
    auto doc = nlohmann::json::parse(R"({"objects": [
      {"name": "Flag", "active": false, "components": [{"type": "AnimateGameObject", "typeAnimation": "Rotation",
        "ease": "InOutBack", "loopType": "Yoyo", "rotateMode": "LocalAxisAdd", "transitionOrientation": "Y",
        "autoPlay": "None", "loops": "many"}]},
      {"name": "Title", "active": false, "components": [{"type": "AnimateUI", "entranceDirection": "Left",
        "entranceOrientation": "Out", "typeAnimation": "Sideways", "transitionBackEffect": true}]},
      {"name": "Gate", "active": false, "components": [{"type": "ModalAnimation", "enterDirection": "Bottom",
        "exitDirection": "Right", "enterEase": "OutBack", "exitDuration": 0.2, "enterSound": "sounds/key_click",
        "onCompleteExit": [{"object": "Gate", "component": "UIModal", "operation": "hide"}],
        "delay": "soon"}]}
    ]})");
    auto roots = SceneReader::build(tw.world(), doc, "Shop");
    ASSERT_EQ(roots.size(), 3u);
    auto* flag = roots[0]->getComponent<AnimateGameObject>();
    EXPECT_EQ(flag->typeAnimation, AnimateGameObject::TypeAnimation::Rotation);
    EXPECT_EQ(flag->ease, Ease::InOutBack);
    EXPECT_EQ(flag->loopType, LoopType::Yoyo);
    EXPECT_EQ(flag->rotateMode, RotateMode::LocalAxisAdd);
    EXPECT_EQ(flag->transitionOrientation, AnimateGameObject::OrientationType::Y);
    EXPECT_EQ(flag->autoPlay, AutoPlay::None);
    EXPECT_EQ(flag->loops, 2);  // kept its default
    auto* title = roots[1]->getComponent<AnimateUI>();
    EXPECT_EQ(title->entranceDirection, AnimateUI::EntranceDirection::Left);
    EXPECT_EQ(title->entranceOrientation, AnimateUI::EntranceOrientation::Out);
    EXPECT_EQ(title->typeAnimation, AnimateUI::TypeAnimation::Entrance);
    EXPECT_TRUE(title->transitionBackEffect);
    auto* gate = roots[2]->getComponent<ModalAnimation>();
    EXPECT_EQ(gate->enterDirection, ModalAnimation::AnimationDirection::Bottom);
    EXPECT_EQ(gate->exitDirection, ModalAnimation::AnimationDirection::Right);
    EXPECT_EQ(gate->enterEase, Ease::OutBack);
    EXPECT_FLOAT_EQ(gate->exitDuration, 0.2f);
    EXPECT_TRUE(gate->enterSound);
    EXPECT_EQ(gate->onCompleteExit.actions().size(), 1u);
    for (const char* line : {"scene Shop: object Flag: AnimateGameObject.loops: expected an integer",
                             "scene Shop: object Title: AnimateUI.typeAnimation: expected one of Entrance, "
                             "Transition, Rotation, Scale",
                             "scene Shop: object Gate: ModalAnimation.delay: expected a number"})
        EXPECT_TRUE(Log::contains(line, LogLevel::Error)) << line;
}
