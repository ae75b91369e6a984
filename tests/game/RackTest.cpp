// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Model/MultilanguageManager.h"
#include "Model/MultilanguageSounds.h"
#include "Model/MultilanguageStrings.h"
#include "Model/MusicManager.h"
#include "TestWorld.h"
#include "game/GameTestSetup.h"
#include "app/Services.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderable.h"
#include "engine/scene/SceneReader.h"
#include "input/TouchHandler.h"
#include "minigames/rack/Balloon.h"
#include "minigames/rack/Clothes.h"
#include "minigames/rack/GameControllerCashRegister.h"
#include "shell/Game.h"
#include "camera/GameData.h"

using eng::GameObject;
using eng::Ref;
using eng::Vec2;
using eng::Vec3;

using Kind = eng::RawPointerEvent::Kind;
using Rack = GameControllerCashRegister;

namespace {

// A small rack: three templates (ids 0, 1, 2), four places, the cart far to the right.
const char* RACK_SCENE = R"({"objects": [
  {"name": "Cam", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
  {"name": "Start", "components": [{"type": "AppStart"}]},
  {"name": "Game", "components": [{"type": "Game"}], "children": [
    {"name": "Rack", "active": false, "components": [{"type": "TouchHandler"}, {"type": "AudioSource"},
      {"type": "GameControllerCashRegister", "minigamePanel": "Panel",
       "clothes": ["Game/Rack/Templates/A", "Game/Rack/Templates/B", "Game/Rack/Templates/C"],
       "originClothePositions": ["Game/Rack/Places/P0", "Game/Rack/Places/P1", "Game/Rack/Places/P2",
                                 "Game/Rack/Places/P3"],
       "itemsParent": "Game/Rack/Items", "marketCar": "Game/Rack/Cart", "handTuto": "Game/Rack/Hand",
       "prefabBalloon": "Game/Rack/BalloonTemplate", "particleSystemConfetti": "Game/Rack/Confetti",
       "cartPile": "Game/Rack/Cart/Pile",
       "audioClipTake": "sounds/pick_up", "audioClipDeposit": "sounds/cart_deposit",
       "audioClipTransition": "sounds/whoosh", "audioClipShowClothe": "sounds/garment_pop",
       "audioClipDrop": "sounds/drop", "audioClipYei": "sounds/cheer",
       "audioSourceSecond": "Game/Rack/S2", "audioSourceThird": "Game/Rack/S3", "audioSourceVoice": "Game/Rack/V"}],
     "children": [
      {"name": "S2", "components": [{"type": "AudioSource"}]},
      {"name": "S3", "components": [{"type": "AudioSource"}]},
      {"name": "V", "components": [{"type": "AudioSource"}]},
      {"name": "Items"},
      {"name": "Cart", "position": [6, -2, 0], "children": [{"name": "Pile", "children": [
        {"name": "P0", "active": false, "components": [{"type": "SpriteRenderer"}]}, {"name": "P1", "active": false, "components": [{"type": "SpriteRenderer"}]}, {"name": "P2", "active": false, "components": [{"type": "SpriteRenderer"}]}, {"name": "P3", "active": false, "components": [{"type": "SpriteRenderer"}]}, {"name": "P4", "active": false, "components": [{"type": "SpriteRenderer"}]}]}]},
      {"name": "Confetti", "position": [0, 5, 0], "components": [{"type": "ParticleSystem", "duration": 10, "rateOverTime": 20}]},
      {"name": "Hand", "active": false, "children": [{"name": "Carried", "components": [{"type": "SpriteRenderer"}]}]},
      {"name": "BalloonTemplate", "active": false, "components": [
         {"type": "SkeletonAnimation", "skeleton": "skeletons/balloon_white"}, {"type": "AudioSource"},
         {"type": "Balloon", "randomColors": [{"time": 0, "color": "#FF0000"}, {"time": 1, "color": "#0000FF"}]}]},
      {"name": "Places", "children": [
        {"name": "P0", "position": [-6, 0]}, {"name": "P1", "position": [-4.5, 0]},
        {"name": "P2", "position": [-3, 0]}, {"name": "P3", "position": [-1.5, 0]}]},
      {"name": "Templates", "active": false, "children": [
        {"name": "A", "tag": "ItemClothe", "components": [{"type": "SpriteRenderer", "sprite": "sprites/clothes/clothe_0"},
          {"type": "BoxCollider2D", "size": [1, 1]}, {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "Clothes"}]},
        {"name": "B", "tag": "ItemClothe", "components": [{"type": "SpriteRenderer", "sprite": "sprites/clothes/clothe_1"},
          {"type": "BoxCollider2D", "size": [1, 1]}, {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "Clothes"}]},
        {"name": "C", "tag": "ItemClothe", "components": [{"type": "SpriteRenderer", "sprite": "sprites/clothes/clothe_2"},
          {"type": "BoxCollider2D", "size": [1, 1]}, {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "Clothes"}]}]}]},
    {"name": "Checkout", "active": false, "components": [{"type": "GameControllerExample"}]},
    {"name": "Table", "active": false, "components": [{"type": "GameControllerExample"}]}]},
  {"name": "Panel", "active": false}]})";

// Every test of this fixture plays the small scene above through real pointer events: a garment is
// pressed, moved and let go a frame at a time, then simulated seconds pass so that it lands or
// falls and its place is refilled. The checks read the rack's public fields, the static
// clotheSequence and the audio log.
struct RackTest : ::testing::Test {
    TestWorld tw;
    Rack* rack = nullptr;

    // The order counts: the game's services are set up first, then the scene is built, and the
    // single frame at the end lets the components start before a test looks at them.
    void SetUp() override {
        startGameWorld(tw.world());
        eng::SceneReader::build(tw.world(), nlohmann::json::parse(RACK_SCENE), "RackTest");
        // findAny is used because the scene text declares the rack inactive.
        rack = tw.world().findAny("Game/Rack")->getComponent<Rack>();
        ASSERT_NE(rack, nullptr);
        tw.frames(1);
    }
    // A test of this fixture also fails when something logged an error on the way, even if its own
    // expectations held.
    void TearDown() override {
        expectNoErrorsLogged();
    }

    // World point to the platform's pixels: 108 px a unit at 1920x1080 with the default camera.
    void finger(Kind k, Vec2 world) { tw.platform.push({k, 7, 960 + world.x * 108, 540 - world.y * 108}); }
    // Each finger step runs one frame, so the game handles the event before the test sends the
    // next. The place at (-6, 0), for example, is pressed at pixel (312, 540), as pixels count
    // downwards while world y goes up.
    void press(Vec2 p) {
        finger(Kind::FingerDown, p);
        tw.frames(1);
    }
    void moveTo(Vec2 p) {
        finger(Kind::FingerMove, p);
        tw.frames(1);
    }
    void release(Vec2 p) {
        finger(Kind::FingerUp, p);
        tw.frames(1);
    }
    // The ids come in the order of the children of itemsParent, which is the order the garments
    // were made in. Garments still falling count too, so a test compares this list only after
    // waiting for them to go.
    std::vector<int> rackIds() const {
        std::vector<int> ids;
        for (auto& c : rack->itemsParent->children())
            if (auto* cl = c->getComponent<Clothes>()) ids.push_back(cl->getClotheID());
        return ids;
    }
    // The garment hanging at a rack place (the newest one: an older one may still be falling).
    GameObject* garmentAt(int position) const {
        // A later match overwrites an earlier one, and newer garments stand later among the
        // children, so the refill wins over the garment that left the place. A place that is still
        // empty gives null.
        GameObject* found = nullptr;
        for (auto& c : rack->itemsParent->children())
            if (auto* cl = c->getComponent<Clothes>(); cl && cl->getPositionID() == position && !c->destroyPending())
                found = c.get();
        return found;
    }
    // Picks the garment of a rack place and lets it go at a point.
    void dragTo(int position, Vec2 to) {
        // The start point is read before the press because the garment moves with the finger
        // afterwards. The place has to be filled when this is called, and the whole drag takes
        // three frames.
        Vec2 from = garmentAt(position)->transform()->position().xy();
        press(from);
        moveTo(to);
        release(to);
    }
};

}  // namespace

// With three templates and four places the ids run 1, 2, 0, 1; the refill takes 2, and the next
// play goes on with 0, 1, 2, 0. A cycle that began anew with each play would show 1 first again.
TEST_F(RackTest, GarmentsComeInTemplateOrderCyclicallyAcrossPlays) {
    tw.seconds(1.0f);  // four places, 0.2 s apart
    EXPECT_EQ(rackIds(), (std::vector<int>{1, 2, 0, 1}));
    // The log counts plays of any clip, so this asks for at least one sound per garment hung up.
    EXPECT_EQ(eng::AudioLog::plays().size() >= 4, true);
    // The garment's centre is let go at (-6, 2.5), about 12.8 units from the cart at (6, -2) and
    // so well beyond the limit of 8.
    dragTo(0, {-6, 3});  // away from the cart: it falls and its place is refilled
    tw.seconds(0.5f);
    EXPECT_EQ(garmentAt(0)->getComponent<Clothes>()->getClotheID(), 2);  // the first refill is C
    auto* game = tw.world().findAny("Game")->getComponent<Game>();
    // Going to the checkout and back ends one play and begins another on the same rack object,
    // which is what shows whether the cycle carries over.
    game->selectGame(1);
    game->goToMain();
    tw.seconds(1.0f);
    EXPECT_EQ(rackIds(), (std::vector<int>{0, 1, 2, 0}));  // the cycle goes on where it stopped
}

// The limit itself is tested: a garment exactly 8 units from the cart falls, one at 7.99 goes in.
TEST_F(RackTest, TheDropDistanceIsStrictlyBelowEight) {
    tw.seconds(1.0f);
    const Vec3 cart = rack->marketCar->transform()->position();
    struct Case {
        float distance;
        bool inCart;
    };
    // For 8 the finger is let go at (-2, -1.5), which puts the garment's centre at (-2, -2), level
    // with the cart at (6, -2). These numbers are exact in floating point, so the first case
    // really sits on the limit.
    const Case cases[] = {{8.0f, false}, {7.99f, true}};
    for (auto& c : cases) {
        // The counter runs on through the play, so each case looks at the difference it made.
        int before = rack->clotheCounter;
        // The garment hangs half a unit below the finger: release so its centre is `distance` away.
        Vec2 to{cart.x - c.distance, cart.y + 0.5f};
        dragTo(3, to);
        // The garment is counted in the frame of its release, before it has landed, which is why
        // no time passes between the drag and this check.
        EXPECT_EQ(rack->clotheCounter - before, c.inCart ? 1 : 0) << c.distance;
        // The second lets the garment land or fall and place 3 fill again, since the next case
        // drags from the same place.
        tw.seconds(1.0f);
    }
    EXPECT_EQ(Rack::clotheSequence[0], Rack::clotheSequenceCopy[0]);
    EXPECT_NE(Rack::clotheSequence[0], -1);
    // One log covers both cases: the drop sound belongs to the garment let go at 8, the deposit
    // sound to the one at 7.99. The spoken name is matched by its prefix only, as the id doesn't
    // matter here.
    EXPECT_TRUE(eng::AudioLog::played("sounds/drop"));
    EXPECT_TRUE(eng::AudioLog::played("sounds/cart_deposit"));
    EXPECT_TRUE(eng::AudioLog::played("MultilangSounds/ENG/toy_"));
}

// Five garments come from four places, so the fifth is the refill of place 0. If the places start
// with 1, 2, 0, 1 and the first refill is 2, the recorded sequence is 1, 2, 0, 1, 2.
TEST_F(RackTest, TheFifthGarmentEndsThePlayAndHandsOverToTheCheckout) {
    tw.seconds(1.0f);
    Vec2 cart = rack->marketCar->transform()->position().xy();
    std::vector<int> expected;
    for (int i = 0; i < 5; ++i) {
        // The id is noted before the drag, because the garment leaves its place with it and a
        // refill with another id takes over.
        expected.push_back(garmentAt(i % 4)->getComponent<Clothes>()->getClotheID());
        dragTo(i % 4, cart);
        // Half a second is enough for the place to fill again, which the fifth pass relies on when
        // it returns to place 0.
        tw.seconds(0.5f);
    }
    EXPECT_TRUE(rack->isGameOver);
    EXPECT_EQ(std::vector<int>(Rack::clotheSequence.begin(), Rack::clotheSequence.end()), expected);
    // The copy has to match the sequence in all its entries and their order, not just in its first
    // one as after a single garment.
    EXPECT_EQ(Rack::clotheSequenceCopy, Rack::clotheSequence);
    EXPECT_FALSE(rack->minigamePanel->activeSelf());
    // Touches are ignored now, but the last place is still refilled.
    press(garmentAt(1)->transform()->position().xy());
    EXPECT_FALSE(rack->actualClothe);
    // The finger goes up again so that the rest of the test runs without a touch held down.
    release({0, 0});
    // The fifth garment came from place 0, so this is the refill that still arrives after the play
    // is over.
    EXPECT_NE(garmentAt(0), nullptr);
    tw.seconds(2.5f);
    EXPECT_TRUE(eng::AudioLog::played("sounds/cheer"));
    int balloons = 0;
    // The template is a child of the rack too and carries a Balloon component, so the name tells
    // the copies from it: they are called "Balloon", it is called "BalloonTemplate".
    for (auto& c : rack->gameObject()->children())
        if (c->getComponent<Balloon>() && c->name() == "Balloon") ++balloons;
    EXPECT_EQ(balloons, 12);
    // By now a little over six seconds have passed since the fifth release, enough for the
    // celebration to end and minigame 1 to take over.
    tw.seconds(3.3f);
    EXPECT_EQ(Game::game, 1);
    EXPECT_FALSE(rack->gameObject()->activeSelf());
    EXPECT_EQ(rack->itemsParent->childCount(), 0);  // Exit took what the rack made
}

// A held garment goes wherever the finger goes, off the screen's bottom edge included, and is
// still there to be let go; whatever becomes of a garment that left the rack, its place fills.
TEST_F(RackTest, AGarmentHeldBelowTheScreenStaysHeldAndEveryPlaceIsRefilled) {
    tw.seconds(1.0f);
    for (int place = 0; place < 4; ++place) {
        // The Ref turns false once its object is destroyed, so it can be asked later whether the
        // garment still exists; a plain pointer could not be.
        Ref<GameObject> held(garmentAt(place));
        const float x = held->transform()->position().x;
        press(held->transform()->position().xy());
        for (float y : {-1.0f, -3.0f, -5.0f, -7.0f, -9.0f}) {
            moveTo({x, y});
            tw.frames(2);
        }
        ASSERT_TRUE(held) << place;
        // Existing is not enough: the rack must still hold this very garment, or the release that
        // follows would find nothing to let go.
        EXPECT_EQ(rack->actualClothe.get(), held->getComponent<Clothes>()) << place;
        release({x, -9.0f});
        tw.seconds(2.0f);
        EXPECT_FALSE(held) << place;  // let go below the screen: it is gone at once
    }
    // The count catches a place filled twice, which the check of the single places below would let
    // through.
    EXPECT_EQ(rackIds().size(), 4u);
    for (int place = 0; place < 4; ++place) EXPECT_NE(garmentAt(place), nullptr) << place;

    // A held garment taken away by anything else than its release: its place fills all the same.
    GameObject* held = garmentAt(1);
    // The finger is not lifted in this part. The garment is destroyed while the rack holds it, so
    // the refill cannot depend on a release.
    press(held->transform()->position().xy());
    ASSERT_TRUE(rack->actualClothe);
    tw.world().destroy(held);
    tw.seconds(0.6f);
    EXPECT_NE(garmentAt(1), nullptr);
    // Four again means that one garment came for the one destroyed and no other place got a
    // second.
    EXPECT_EQ(rackIds().size(), 4u);
}

// Two garments let go over the cart within one jump's time: each landing says its own name.
TEST_F(RackTest, EachLandingSpeaksItsOwnGarmentsName) {
    tw.seconds(1.0f);
    const Vec2 cart = rack->marketCar->transform()->position().xy();
    const int first = garmentAt(0)->getComponent<Clothes>()->getClotheID();
    const int second = garmentAt(1)->getComponent<Clothes>()->getClotheID();
    // Two garments with the same id would make the same clip, and a mix-up of the names could not
    // be seen.
    ASSERT_NE(first, second);
    // The log is emptied so that only the sounds of these two landings are left to count.
    eng::AudioLog::clear();
    dragTo(0, cart);
    // With the three frames of the second drag this puts the two releases about 0.15 s apart, less
    // than the time of a jump.
    tw.seconds(0.1f);
    dragTo(1, cart);
    tw.seconds(1.0f);
    std::vector<std::string> names;
    // The log also holds the pick-up, deposit and refill sounds; only the spoken names are kept,
    // in the order they were played.
    for (auto& p : eng::AudioLog::plays())
        if (p.clip.find("MultilangSounds/ENG/toy_") != std::string::npos) names.push_back(p.clip);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_NE(names[0].find("toy_" + std::to_string(first)), std::string::npos) << names[0];
    EXPECT_NE(names[1].find("toy_" + std::to_string(second)), std::string::npos) << names[1];
}

// The pile's children are prepared pictures that start hidden. Each landing shows the next one in
// child order with the sprite of the garment that landed, so picture i belongs to garment i.
TEST_F(RackTest, TheCartFillsWithThePicturesOfTheGarmentsPutIn) {
    tw.seconds(1.0f);
    const Vec2 cart = rack->marketCar->transform()->position().xy();
    GameObject* pile = rack->cartPile.get();
    ASSERT_NE(pile, nullptr);
    std::vector<std::string> put;
    for (int i = 0; i < 3; ++i) {
        // The sprite's name is kept before the drag, since the garment itself does not stay on the
        // rack to be compared with later.
        put.push_back(garmentAt(i)->getComponentInChildren<eng::SpriteRenderer>(true)->sprite->name);
        dragTo(i, cart);
        EXPECT_FALSE(pile->child(i)->activeSelf()) << i;  // not before it lands
        tw.seconds(0.6f);
        ASSERT_TRUE(pile->child(i)->activeSelf()) << i;
        EXPECT_EQ(pile->child(i)->getComponent<eng::SpriteRenderer>()->sprite->name, put.back()) << i;
    }
    // At rest both counts are 3. During a jump they differ, because the counter rises at the
    // release and the pile only at the landing.
    EXPECT_EQ(rack->getPileCount(), rack->clotheCounter);
    EXPECT_FALSE(pile->child(3)->activeSelf());
    dragTo(3, {-6, 3});  // a dropped garment adds nothing
    tw.seconds(0.6f);
    EXPECT_EQ(rack->getPileCount(), 3);
    EXPECT_NEAR(pile->child(0)->transform()->localScale().x, Rack::PILE_SCALE, 1e-3f);
    // A new play starts with an empty cart.
    auto* game = tw.world().findAny("Game")->getComponent<Game>();
    game->selectGame(1);
    game->goToMain();
    // One frame is enough: the pile has to be empty from the start of the new play, not after some
    // time.
    tw.frames(1);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(pile->child(i)->activeSelf()) << i;
    EXPECT_EQ(rack->getPileCount(), 0);
}

// The play is left while its celebration is still running, so the balloons and the confetti have
// to be removed on purpose; neither would have ended by itself in that time.
TEST_F(RackTest, NoBalloonOrConfettiOfOnePlayIsLeftForTheNext) {
    tw.seconds(1.0f);
    Vec2 cart = rack->marketCar->transform()->position().xy();
    for (int i = 0; i < 5; ++i) {
        dragTo(i % 4, cart);
        tw.seconds(0.5f);
    }
    // Balloons already marked for destruction can still be among the children until they are
    // removed, so they are left out here.
    auto balloons = [&] {
        int n = 0;
        for (auto& c : rack->gameObject()->children())
            if (c->getComponent<Balloon>() && c->name() == "Balloon" && !c->destroyPending()) ++n;
        return n;
    };
    auto* confetti = rack->particleSystemConfetti.get();
    ASSERT_NE(confetti, nullptr);
    // About two and a half seconds after the last release the balloons are out and the confetti is
    // falling. These two checks prove that there is something to clear away.
    tw.seconds(2.0f);
    EXPECT_EQ(balloons(), 12);
    EXPECT_GT(confetti->particleCount(), 0);
    // The checkout takes over while balloons still rise; home brings the rack back without them.
    tw.seconds(4.0f);
    ASSERT_EQ(Game::game, 1);
    tw.world().findAny("Game")->getComponent<Game>()->goToMain();
    tw.frames(1);
    EXPECT_TRUE(rack->gameObject()->activeSelf());
    EXPECT_EQ(balloons(), 0);
    // Both checks are needed: a system without particles could still emit new ones. The scene
    // gives the confetti a duration of 10 seconds, longer than this test lets it run, so it has
    // not run out by itself.
    EXPECT_EQ(confetti->particleCount(), 0);
    EXPECT_FALSE(confetti->isEmitting());
}

// The wait is pinned from both sides. With the frame of SetUp, 6.9 s make about 6.92 and the hand
// is still hidden; 0.2 s more make about 7.12 and it shows.
TEST_F(RackTest, TheHandWaitsSevenSecondsWithNoFingerDownAndNoPanelOpen) {
    tw.seconds(6.9f);
    EXPECT_FALSE(rack->handTuto->activeSelf());
    tw.seconds(0.2f);
    EXPECT_TRUE(rack->handTuto->activeSelf());
    // The hand carries the picture of a garment. Which one is left open, so only the start of the
    // sprite's name is compared.
    auto* carried = rack->handTuto->child(0)->getComponent<eng::SpriteRenderer>();
    ASSERT_NE(carried->sprite, nullptr);
    EXPECT_EQ(carried->sprite->name.rfind("sprites/clothes/clothe_", 0), 0u);
    // A finger held anywhere, on a garment or on nothing, hides it and keeps it away.
    for (bool onGarment : {true, false}) {
        // Place 2 holds a garment, while (7, 4) is an empty spot that is still on the screen.
        Vec2 at = onGarment ? garmentAt(2)->transform()->position().xy() : Vec2{7, 4};
        press(at);
        EXPECT_FALSE(rack->handTuto->activeSelf());
        // This makes 720 frames, or 12 seconds, with the finger down. The target shifts by 0.001
        // units, about a tenth of a pixel, so the finger keeps sending moves without really
        // leaving its spot.
        for (int i = 0; i < 12 * 60; ++i) moveTo({at.x + 0.001f * static_cast<float>(i % 2), at.y});
        EXPECT_FALSE(rack->handTuto->activeSelf());
        release(at);
        // The seven seconds count anew from the release: after 6.8 the hand is still away, after
        // 7.1 it is there.
        tw.seconds(6.8f);
        EXPECT_FALSE(rack->handTuto->activeSelf());
        tw.seconds(0.3f);
        EXPECT_TRUE(rack->handTuto->activeSelf());
    }
    // A panel over the game: no hand behind it, and the wait starts when it closes.
    press({7, 4});
    release({7, 4});
    auto& input = eng::Input::of(tw.world());
    // The modal state of the input stands for an open panel; twelve seconds of it would be more
    // than enough for the hand to appear if the wait went on behind it.
    input.beginModal();
    tw.seconds(12.0f);
    EXPECT_FALSE(rack->handTuto->activeSelf());
    input.endModal();
    tw.seconds(6.8f);
    EXPECT_FALSE(rack->handTuto->activeSelf());
    tw.seconds(0.3f);
    EXPECT_TRUE(rack->handTuto->activeSelf());
}

// The wobble is watched for 20 seconds, frame by frame, so that its largest value is met whatever
// its rhythm. The small tolerance only allows for rounding.
TEST_F(RackTest, TheWobbleNeverEnlargesTheHeldGarment) {
    tw.seconds(1.0f);
    GameObject* held = garmentAt(0);
    press(held->transform()->position().xy());
    for (int i = 0; i < 20 * 60; ++i) {
        tw.frames(1);
        ASSERT_LE(held->transform()->localScale().x, 1.0f + 1e-5f);
    }
}

TEST_F(RackTest, BalloonsRiseFromTheBottomEdgeAndLeaveAtTheTop) {
    // The limits depend on the camera, so values kept from an earlier test are dropped before they
    // are read for this screen.
    GameData::resetForTests();
    Vec3 limit = GameData::bottomLimit();
    // With 5 units from the centre to the top and a picture of 1920 by 1080, the left edge is at
    // -16/9 * 5, about -8.89.
    EXPECT_NEAR(limit.x, -1920.0f / 1080.0f * 5.0f, 1e-3);
    EXPECT_NEAR(limit.y, -5.0f, 1e-4);
    GameObject* b = eng::instantiate(rack->prefabBalloon.get(), rack->gameObject());
    // A copy of an inactive template is inactive as well. Switching it on is what places the
    // balloon, so its position can be checked before a frame has run.
    b->setActive(true);
    Ref<GameObject> ref(b);
    Vec3 p = b->transform()->position();
    EXPECT_LE(std::fabs(p.x), std::fabs(limit.x) + 1e-4f);
    EXPECT_NEAR(p.y, limit.y, 1e-4);
    tw.frames(1);
    auto* balloon = b->getComponent<Balloon>();
    // The speed is read after a frame, when the balloon has started. Its rise is fixed, while the
    // sideways part may be anything up to 0.75 either way.
    EXPECT_NEAR(balloon->vMove.y, 2.75f, 1e-6);
    EXPECT_LE(std::fabs(balloon->vMove.x), 0.75f);
    // From y = -5 at 2.75 units a second the balloon is near 8.8 now, still below 10. After 0.6 s
    // more it would be above 10.4, so it must be gone.
    tw.seconds(5.0f);
    EXPECT_TRUE(ref);
    tw.seconds(0.6f);
    EXPECT_FALSE(ref);  // gone above y = 10 after about 5.5 s
}

TEST_F(RackTest, ABurstBalloonPopsOnceAndIsGone) {
    GameObject* b = eng::instantiate(rack->prefabBalloon.get(), rack->gameObject());
    b->setActive(true);
    Ref<GameObject> ref(b);
    tw.frames(1);
    auto* balloon = b->getComponent<Balloon>();
    int bursts = 0;
    // The callback counts the bursts, which shows that the second call below is ignored although
    // the balloon still exists when it comes.
    balloon->setOnBurst([&](Vec2) { ++bursts; });
    balloon->burst();
    balloon->burst();
    tw.seconds(1.0f);
    EXPECT_EQ(bursts, 1);
    EXPECT_FALSE(ref);
}

// The shipped cart: its pulse starts from scale 1 and comes back to it, so the cart's picture is
// the same size before the first garment and after every landing.
TEST(RackMainScene, TheCartIsTheSameSizeAfterEveryLanding) {
    TestWorld tw;
    startGameWorld(tw.world());
    ASSERT_TRUE(buildMainScene(tw.world()));
    tw.seconds(1.0f);
    auto* rack = tw.world().findAny("Game/Rack")->getComponent<Rack>();
    ASSERT_NE(rack, nullptr);
    GameObject* picture = tw.world().findAny("Game/Rack/Cart/Back");
    ASSERT_NE(picture, nullptr);
    // The lossy scale includes the scale of the parents, so the pulse of the cart shows in its
    // picture.
    const float before = picture->transform()->lossyScale().x;
    EXPECT_FLOAT_EQ(rack->marketCar->transform()->localScale().x, 1.0f);
    const Vec3 cart = rack->marketCar->transform()->position();
    GameObject* garment = rack->itemsParent->child(0);
    // The points go through the camera, since the fixture's fixed 108 pixels a unit belong to its
    // own scene. Screen points count upwards and platform pixels downwards, hence the 1080 - y in
    // the events.
    Vec3 s = eng::Camera::main()->worldToScreenPoint(garment->transform()->position());
    Vec3 t = eng::Camera::main()->worldToScreenPoint(cart);
    tw.platform.push({Kind::FingerDown, 7, s.x, 1080 - s.y});
    tw.frames(1);
    tw.platform.push({Kind::FingerMove, 7, t.x, 1080 - t.y});
    tw.frames(1);
    tw.platform.push({Kind::FingerUp, 7, t.x, 1080 - t.y});
    tw.frames(1);
    ASSERT_EQ(rack->clotheCounter, 1);
    // The landing falls within this time and its pulse is still under way, so the picture must be
    // more than one percent larger than before.
    tw.seconds(0.6f);
    EXPECT_GT(picture->transform()->lossyScale().x, before * 1.01f);  // the pulse
    tw.seconds(1.0f);
    EXPECT_NEAR(picture->transform()->lossyScale().x, before, 1e-4);
}

// Once the fifth garment is in, the full cart rolls away to the right with the garments in it and
// is wholly off screen before the checkout comes, on a wide screen as on a narrow one; the next
// play finds it back in its place, also when the rack was left while the cart rolled.
TEST(RackMainScene, TheFullCartRollsOffToTheRightAndIsBackForTheNextPlay) {
    struct Case {
        int w, h;
        bool leftWhileRolling;
    };
    for (auto [w, h, leftWhileRolling] : {Case{1920, 1080, false}, Case{2400, 1080, false}, Case{1024, 768, false},
                                          Case{1920, 1080, true}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + (leftWhileRolling ? ", left while rolling" : ""));
        eng::HeadlessPlatform::Options shape;
        shape.width = w;
        shape.height = h;
        TestWorld tw(shape);
        startGameWorld(tw.world());
        ASSERT_TRUE(buildMainScene(tw.world()));
        tw.seconds(1.0f);
        auto* rack = tw.world().findAny("Game/Rack")->getComponent<Rack>();
        ASSERT_NE(rack, nullptr);
        GameObject* cart = rack->marketCar.get();
        // The position is kept before the first garment and compared exactly later, so even a
        // small offset left by the roll or the pulse would show.
        const Vec3 home = cart->transform()->localPosition();
        auto push = [&](Kind k, Vec3 world) {
            Vec3 s = eng::Camera::main()->worldToScreenPoint(world);
            tw.platform.push({k, 7, s.x, static_cast<float>(h) - s.y});
            tw.frames(1);
        };
        // Any garment that is not falling will do, and the last one found is taken. The 0.6 s at
        // the end of each pass let it land and its place fill before the next search.
        for (int i = 0; i < 5; ++i) {
            GameObject* garment = nullptr;
            for (auto& c : rack->itemsParent->children())
                if (!c->destroyPending() && !c->getComponent<Clothes>()->isFalling()) garment = c.get();
            ASSERT_NE(garment, nullptr);
            push(Kind::FingerDown, garment->transform()->position());
            push(Kind::FingerMove, cart->transform()->position());
            push(Kind::FingerUp, cart->transform()->position());
            tw.seconds(0.6f);
        }
        ASSERT_TRUE(rack->isGameOver);
        tw.seconds(1.5f);  // the balloons are out; the cart still stands
        EXPECT_EQ(cart->transform()->localPosition(), home);
        if (leftWhileRolling) {
            // The roll begins within this second, and the distance of 0.1 makes sure that the rack
            // is really left in the middle of it.
            tw.seconds(1.0f);
            EXPECT_GT(cart->transform()->localPosition().x, home.x + 0.1f);
            auto* game = tw.world().findAny("Game")->getComponent<Game>();
            game->selectGame(1);
            tw.frames(1);
            game->goToMain();
            // Two seconds in the new play would bring out a roll that was still running from the
            // last one and pushed the cart away again.
            tw.seconds(2.0f);
            EXPECT_EQ(cart->transform()->localPosition(), home);
            continue;
        }
        // About four and a half seconds have passed since the last release: the roll is over, but
        // the checkout has not come yet.
        tw.seconds(2.4f);
        // Every picture of the cart, the garments in it included, is beyond the right edge.
        float edge = eng::Camera::main()->screenToWorldPoint({static_cast<float>(w), 0, 0}).x;
        std::vector<eng::Renderable*> parts;
        cart->getComponentsInChildren(parts);
        int garments = 0;
        for (auto* part : parts) {
            auto b = part->worldBounds();
            // A part without bounds has nothing to draw and so cannot stick out into the picture.
            if (!b) continue;
            // The left side of the bounds is compared, so a part that is only partly outside
            // fails.
            EXPECT_GE(b->x, edge) << part->gameObject()->path();
            if (part->gameObject()->parent()->name() == "Pile") ++garments;
        }
        // Without this count the loop would also pass if the garments had vanished from the cart
        // instead of rolling off with it.
        EXPECT_EQ(garments, 5);
        EXPECT_EQ(Game::game, 0);  // still the rack's celebration
        tw.seconds(2.1f);
        ASSERT_EQ(Game::game, 1);
        tw.world().findAny("Game")->getComponent<Game>()->goToMain();
        tw.frames(2);
        EXPECT_EQ(cart->transform()->localPosition(), home);
        EXPECT_FLOAT_EQ(cart->transform()->localScale().x, 1.0f);
    }
}
