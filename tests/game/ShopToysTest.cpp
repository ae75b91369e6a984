// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "app/ObjectProbe.h"
#include "Helpers/Parallax.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "input/DragGameObject.h"
#include "input/TouchGameObject.h"
#include "shell/Game.h"
#include "input/TapGameObject.h"
#include "input/TouchButtonExtend.h"
#include "input/TouchGameObjectComplete.h"
#include "shop/Pinwheel.h"
#include "shop/ShelfToy.h"

using eng::GameObject;
using eng::Vec2;
using eng::Vec3;
using Kind = eng::RawPointerEvent::Kind;

namespace {

struct ShopToysTest : MainSceneFixture {
    GameControllerCashRegister* rack = nullptr;

    void SetUp() override {
        MainSceneFixture::SetUp();
        if (HasFatalFailure()) return;
        tw.seconds(1.0f);
        rack = tw.world().findAny("Game/Rack")->getComponent<GameControllerCashRegister>();
        ASSERT_NE(rack, nullptr);
    }

    GameObject* toy(const std::string& name) { return tw.world().findAny("ShelfToys/" + name); }
    TouchGameObject* target(const std::string& name) { return toy(name)->getComponent<TouchGameObject>(); }
    // The middle of a toy's picture, where a child presses it.
    Vec2 middle(const std::string& name) {
        return toy(name)->findChild("Picture")->transform()->position().xy();
    }
};

}  // namespace

TEST_F(ShopToysTest, TwoFingersSqueezeTwoToysWhileAThirdPutsAGarmentInTheCart) {
    GameObject* garment = rack->itemsParent->child(0);
    Vec2 cart = rack->marketCar->transform()->position().xy();
    // The rack listens to the first finger only: it takes the garment first.
    finger(Kind::FingerDown, 7, garment->transform()->position().xy());
    finger(Kind::FingerDown, 8, middle("Teddy"));
    finger(Kind::FingerDown, 9, middle("BlueBlock"), 8);
    EXPECT_TRUE(target("Teddy")->isHeld());
    EXPECT_TRUE(target("BlueBlock")->isHeld());
    EXPECT_TRUE(eng::AudioLog::played("shelf_squeak"));
    EXPECT_TRUE(eng::AudioLog::played("shelf_peep"));
    EXPECT_LT(toy("Teddy")->transform()->localScale().y, 0.95f);  // squeezed down
    finger(Kind::FingerMove, 7, cart);
    finger(Kind::FingerUp, 7, cart);
    EXPECT_EQ(rack->clotheCounter, 1);
    EXPECT_TRUE(target("Teddy")->isHeld() && target("BlueBlock")->isHeld());
    finger(Kind::FingerUp, 8, middle("Teddy"));
    finger(Kind::FingerUp, 9, middle("BlueBlock"), 40);
    EXPECT_FALSE(target("Teddy")->isHeld() || target("BlueBlock")->isHeld());
    EXPECT_NEAR(toy("Teddy")->transform()->localScale().y, 1.0f, 1e-3f);
}

TEST_F(ShopToysTest, AGarmentOverAToyTakesTheTouchAndADraggedOneNeverSqueaksIt) {
    GameObject* garment = rack->itemsParent->child(0);
    // A garment held up in front of the teddy: a press there takes the garment, not the teddy.
    finger(Kind::FingerDown, 7, garment->transform()->position().xy());
    finger(Kind::FingerMove, 7, middle("Teddy"), 2);
    EXPECT_FALSE(target("Teddy")->isHeld());
    finger(Kind::FingerMove, 7, middle("RedBall"), 2);
    EXPECT_FALSE(target("RedBall")->isHeld());
    EXPECT_FALSE(toy("RedBall")->getComponent<DragGameObject>()->isTouch());
    finger(Kind::FingerUp, 7, middle("RedBall"), 2);
    EXPECT_FALSE(eng::AudioLog::played("shelf_"));
    eng::AudioLog::clear();
    tw.seconds(0.5f);
    // Put back in front of the teddy and touched again by a new finger: still the garment's.
    GameObject* next = rack->itemsParent->child(0);
    next->transform()->setPosition({middle("Teddy").x, middle("Teddy").y, 0});
    tw.frames(1);
    finger(Kind::FingerDown, 7, middle("Teddy"), 2);
    EXPECT_FALSE(target("Teddy")->isHeld());
    EXPECT_EQ(rack->actualClothe.get() != nullptr, true);
    finger(Kind::FingerUp, 7, middle("Teddy"), 2);
    EXPECT_FALSE(eng::AudioLog::played("shelf_squeak"));
}

TEST_F(ShopToysTest, ADraggedBallRidesInFrontAndHopsBackToItsPlace) {
    GameObject* ball = toy("RedBall");
    Vec3 home = ball->transform()->position();
    Vec2 grab = middle("RedBall");
    finger(Kind::FingerDown, 7, grab);
    finger(Kind::FingerMove, 7, {0, -2});
    finger(Kind::FingerMove, 7, {-3, -3});
    EXPECT_NEAR(ball->transform()->position().x, home.x + (-3 - grab.x), 1e-3f);  // keeps its grip
    auto* picture = ball->findChild("Picture")->getComponent<eng::Renderable>();
    EXPECT_GT(picture->sortingOrder, 0);  // in front of the rack
    finger(Kind::FingerUp, 7, {-3, -3});
    tw.seconds(1.0f);
    EXPECT_NEAR(ball->transform()->position().x, home.x, 1e-4f);
    EXPECT_NEAR(ball->transform()->position().y, home.y, 1e-4f);
    EXPECT_EQ(picture->sortingOrder, -95);
    EXPECT_TRUE(eng::AudioLog::played("sounds/drop"));
    EXPECT_TRUE(ball->getComponent<ShelfToy>()->atHome());
}

TEST_F(ShopToysTest, AtTheCheckoutTheRegisterKeepsTouchesFromTheShelvesBehindIt) {
    find("Game")->getComponent<Game>()->selectGame(1);
    tw.seconds(1.0f);
    EXPECT_FALSE(toy("Teddy")->getComponent<eng::Collider2D>()->enabled());
    finger(Kind::FingerDown, 7, middle("Teddy"), 2);
    EXPECT_FALSE(target("Teddy")->isHeld());
    finger(Kind::FingerUp, 7, middle("Teddy"));
    // The sun in the window is never covered.
    Vec2 sun = find("Sun")->transform()->position().xy();
    finger(Kind::FingerDown, 7, sun, 2);
    EXPECT_TRUE(find("Sun")->getComponent<TouchGameObject>()->isHeld());
    EXPECT_TRUE(eng::AudioLog::played("sun_chime"));
    finger(Kind::FingerUp, 7, sun);
    find("Game")->getComponent<Game>()->selectGame(0);
    tw.seconds(0.5f);
    EXPECT_TRUE(toy("Teddy")->getComponent<eng::Collider2D>()->enabled());
}

TEST_F(ShopToysTest, AtTheTableThePlantOnTheSillNodsAndTheToysInFrontStayTheToys) {
    find("Game")->getComponent<Game>()->selectGame(2);
    tw.seconds(2.0f);
    GameObject* plant = find("Game/Table/Plant");
    ASSERT_NE(plant, nullptr);
    Vec2 top = plant->transform()->position().xy() + Vec2{0, 0.6f};
    finger(Kind::FingerDown, 7, top, 15);
    EXPECT_TRUE(plant->getComponent<TouchGameObject>()->isHeld());
    EXPECT_TRUE(eng::AudioLog::played("bill_take"));
    EXPECT_GT(plant->transform()->localScale().x, 1.05f);
    finger(Kind::FingerUp, 7, top, 30);
    EXPECT_NEAR(plant->transform()->localScale().x, 1.0f, 1e-3f);
}

// Held, the window's pinwheel spins faster every frame up to its top speed and whirrs; let go, the
// whirr stops at once and the blades slow down to a standstill.
TEST_F(ShopToysTest, ThePinwheelSpinsUpWhileHeldAndRunsDownWhenLetGo) {
    GameObject* wheel = find("Pinwheel");
    ASSERT_NE(wheel, nullptr);
    auto* pinwheel = wheel->getComponent<Pinwheel>();
    auto* whirr = wheel->getComponent<eng::AudioSource>();
    GameObject* blades = wheel->findChild("Blades");
    Vec2 head = wheel->transform()->position().xy();
    EXPECT_EQ(pinwheel->spin, 0.0f);

    finger(Kind::FingerDown, 7, head, 10);
    EXPECT_TRUE(wheel->getComponent<TouchButtonExtend>()->istouching);
    EXPECT_TRUE(whirr->isPlaying());
    EXPECT_TRUE(eng::AudioLog::played("pinwheel_whirr"));
    float early = pinwheel->spin;
    EXPECT_GT(early, 0.0f);
    finger(Kind::FingerMove, 7, head + Vec2{0.1f, 0}, 10);  // a finger that wobbles still holds it
    EXPECT_GT(pinwheel->spin, early);
    tw.seconds(3.0f);
    // Held on, it stays at its top speed (less one frame's slowing down) and never goes past it.
    EXPECT_LE(pinwheel->spin, pinwheel->topSpin);
    EXPECT_GT(pinwheel->spin, pinwheel->topSpin - pinwheel->slowDown / 30);
    float angle = blades->transform()->localEulerAngles().z;
    EXPECT_GE(angle, 0.0f);
    EXPECT_LT(angle, 360.0f);

    finger(Kind::FingerUp, 7, {6, -3});  // lifted far away, the hold still ends
    EXPECT_FALSE(wheel->getComponent<TouchButtonExtend>()->istouching);
    EXPECT_FALSE(whirr->isPlaying());
    tw.frames(2);
    EXPECT_LT(pinwheel->spin, pinwheel->topSpin);
    EXPECT_GT(pinwheel->spin, 0.0f);  // it runs down, it does not stop dead
    tw.seconds(4.0f);
    EXPECT_EQ(pinwheel->spin, 0.0f);
    float still = blades->transform()->localEulerAngles().z;
    tw.frames(5);
    EXPECT_EQ(blades->transform()->localEulerAngles().z, still);
}

TEST_F(ShopToysTest, AGarmentHeldUpInFrontOfThePinwheelTakesTheTouch) {
    GameObject* wheel = find("Pinwheel");
    Vec2 head = wheel->transform()->position().xy();
    GameObject* garment = rack->itemsParent->child(0);
    garment->transform()->setPosition({head.x, head.y, 0});
    tw.frames(1);
    finger(Kind::FingerDown, 7, head, 5);
    EXPECT_FALSE(wheel->getComponent<TouchButtonExtend>()->istouching);
    EXPECT_EQ(wheel->getComponent<Pinwheel>()->spin, 0.0f);
    EXPECT_NE(rack->actualClothe.get(), nullptr);
    finger(Kind::FingerUp, 7, head, 2);
    EXPECT_FALSE(eng::AudioLog::played("pinwheel_whirr"));
}

// The marks the monkey aims by: every toy marked as answering a tap answers a quick one at the
// place a child would press it, with a sound and a squeeze or bounce; the toy marked as wanting a
// hold answers a press held on. Played on the rack's screen, where all of them are out.
TEST_F(ShopToysTest, EveryToyMarkedForATapAnswersOneAndTheHoldToyAnswersAHold) {
    std::vector<GameObject*> taps, holds;
    std::function<void(GameObject*)> visit = [&](GameObject* o) {
        if (!o->activeInHierarchy()) return;
        if (o->getComponent<TapGameObject>()) taps.push_back(o);
        if (o->getComponent<TouchGameObjectComplete>()) holds.push_back(o);
        for (auto& c : o->children()) visit(c.get());
    };
    for (auto& root : tw.world().roots()) visit(root.get());
    ASSERT_FALSE(taps.empty());
    ASSERT_EQ(holds.size(), 1u);
    EXPECT_EQ(holds[0]->name(), "Pinwheel");

    for (GameObject* o : taps) {
        SCOPED_TRACE(o->path());
        auto at = toyshop::ObjectProbe::pressPoint(*o);
        ASSERT_TRUE(at.has_value());
        eng::AudioLog::clear();
        Vec3 rest = o->transform()->localScale();
        finger(Kind::FingerDown, 7, *at, 6);
        EXPECT_GT(std::abs(o->transform()->localScale().y - rest.y), 0.02f);
        finger(Kind::FingerUp, 7, *at, 60);
        EXPECT_FALSE(eng::AudioLog::plays().empty());
        EXPECT_NEAR(o->transform()->localScale().y, rest.y, 1e-3f);
    }

    GameObject* wheel = holds[0];
    auto at = toyshop::ObjectProbe::pressPoint(*wheel);
    ASSERT_TRUE(at.has_value());
    eng::AudioLog::clear();
    finger(Kind::FingerDown, 7, *at, 60);
    EXPECT_GT(wheel->getComponent<Pinwheel>()->spin, 0.0f);
    EXPECT_TRUE(eng::AudioLog::played("pinwheel_whirr"));
    finger(Kind::FingerUp, 7, *at);
}

// A tap on the open sky in the window puffs every cloud of both drifting rows with a whoosh; the
// sun in front of it and a garment held up over it take their own touches.
TEST_F(ShopToysTest, ATapOnTheSkyPuffsTheCloudsAndWhatIsInFrontOfItWins) {
    auto rows = {find("CloudsNear"), find("CloudsFar")};
    auto tilesAt = [&](auto check) {
        for (GameObject* row : rows)
            for (auto& tile : row->getComponent<Helpers::Parallax>()->chain()) check(tile->transform()->localScale().x);
    };
    Vec2 sky{-6.6f, 3.2f};
    finger(Kind::FingerDown, 7, sky, 8);
    tilesAt([](float s) { EXPECT_GT(s, 1.05f); });
    EXPECT_TRUE(eng::AudioLog::played("whoosh"));
    finger(Kind::FingerUp, 7, sky, 40);
    tilesAt([](float s) { EXPECT_NEAR(s, 1.0f, 1e-3f); });

    eng::AudioLog::clear();
    Vec2 sun = find("Sun")->transform()->position().xy();
    finger(Kind::FingerDown, 7, sun, 4);
    finger(Kind::FingerUp, 7, sun, 2);
    EXPECT_TRUE(eng::AudioLog::played("sun_chime"));
    EXPECT_FALSE(eng::AudioLog::played("whoosh"));

    GameObject* garment = rack->itemsParent->child(0);
    garment->transform()->setPosition({sky.x, sky.y, 0});
    tw.frames(1);
    finger(Kind::FingerDown, 7, sky, 4);
    EXPECT_NE(rack->actualClothe.get(), nullptr);
    finger(Kind::FingerUp, 7, sky, 2);
    EXPECT_FALSE(eng::AudioLog::played("whoosh"));
}

// Nothing of a minigame lies under the sky's touch area, drawn or not, so the sky never takes a
// touch from one: wherever the sky is the top thing under a finger, it is the only thing there.
TEST_F(ShopToysTest, TheSkyTakesNoTouchFromAnyMinigame) {
    Game* game = find("Game")->getComponent<Game>();
    GameObject* skyObject = find("Sky/Glass");
    Vec2 centre = skyObject->transform()->position().xy();
    for (int minigame : {0, 1, 2}) {
        SCOPED_TRACE(minigame);
        if (minigame) game->selectGame(minigame);
        tw.seconds(2.0f);
        auto& physics = eng::Physics2D::of(tw.world());
        for (float dx = -2.0f; dx <= 2.0f; dx += 0.25f)
            for (float dy = -1.9f; dy <= 1.9f; dy += 0.25f) {
                auto all = physics.overlapPointAll(centre + Vec2{dx, dy});
                if (all.empty() || all.front()->gameObject() != skyObject) continue;
                EXPECT_EQ(all.size(), 1u) << "under the sky at " << dx << ", " << dy << ": "
                                          << all[1]->gameObject()->path();
            }
    }
}
