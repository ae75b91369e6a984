// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "Model/MultilanguageManager.h"
#include "Model/MultilanguageSounds.h"
#include "Model/MultilanguageStrings.h"
#include "Model/MusicManager.h"
#include "TestWorld.h"
#include "game/GameTestSetup.h"
#include "app/Services.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneReader.h"
#include "minigames/rack/GameControllerCashRegister.h"
#include "minigames/table/GameControllerTable.h"
#include "minigames/table/TableClothe.h"
#include "shell/Game.h"
#include "camera/GameData.h"

using eng::GameObject;
using eng::Vec3;

using Kind = eng::RawPointerEvent::Kind;
using Table = GameControllerTable;
using Rack = GameControllerCashRegister;

namespace {

// Drives a GameControllerTable through a small scene parsed from JSON text, in simulated time. A
// test puts garment ids into the static Rack::clotheSequenceCopy, opens the table with
// selectGame(2) and steps frames until the toys have landed. Touches go in as raw finger events
// through the camera, and the results are read back from positions, flags, animation names and the
// log of played sounds. The ids must be set before the table is selected, and selectGame(0) leaves
// it again. Error entries left in the log fail a test at its end, so a test that provokes one
// clears the log.
std::string toyTemplate(int i) {
    std::string n = std::to_string(i);
    return R"({"name": "T)" + n + R"(", "components": [{"type": "BoxCollider2D", "size": [1.5, 1.5]},
        {"type": "AudioSource", "clip": "sounds/toy_)" + n + R"("}, {"type": "TableClothe"}],
      "children": [{"name": "Skel", "components": [{"type": "SkeletonAnimation", "skeleton": "skeletons/toy_)" + n +
           R"(", "animation": "normal", "loop": true}]}]})";
}

// The host with two stand-in minigames and a table of three toy templates (ids 0, 1, 2) and
// five places; the bag low in the middle, the show place above the table.
std::string tableScene() {
    // The table's fields name other objects by their path, such as "Game/Table/P0", so renaming or
    // moving a node means changing both places. The templates stand under an inactive parent,
    // apart from "Toys", where the tests look for the toys that came out.
    return R"({"objects": [
  {"name": "Cam", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
  {"name": "Start", "components": [{"type": "AppStart"}]},
  {"name": "Game", "components": [{"type": "Game"}], "children": [
    {"name": "Rack", "active": false, "components": [{"type": "GameControllerExample"}]},
    {"name": "Checkout", "active": false, "components": [{"type": "GameControllerExample"}]},
    {"name": "Table", "active": false, "components": [{"type": "AudioSource"},
      {"type": "GameControllerTable", "minigamePanel": "Panel", "shoppingBag": "Game/Table/Bag",
       "parentToys": "Game/Table/Toys", "animationPosition": "Game/Table/Show",
       "positions": ["Game/Table/P0", "Game/Table/P1", "Game/Table/P2", "Game/Table/P3", "Game/Table/P4"],
       "clothes": ["Game/Table/Templates/T0", "Game/Table/Templates/T1", "Game/Table/Templates/T2"],
       "textWord": "Game/Table/Word", "audioClipShowClothe": "sounds/garment_pop", "handTuto": "Game/Table/Hand"}],
     "children": [
      {"name": "Bag", "position": [0, -3.5, 0]},
      {"name": "Toys"},
      {"name": "Show", "position": [0, 0.5, 0]},
      {"name": "P0", "position": [-5.6, -1]}, {"name": "P1", "position": [-2.8, -1]},
      {"name": "P2", "position": [0, -1]}, {"name": "P3", "position": [2.8, -1]}, {"name": "P4", "position": [5.6, -1]},
      {"name": "Word", "position": [0, -1.8, 0], "components": [{"type": "TextLabel"}]},
      {"name": "Hand", "active": false},
      {"name": "Templates", "active": false, "children": [)" +
           toyTemplate(0) + "," + toyTemplate(1) + "," + toyTemplate(2) + R"(]}]}]},
  {"name": "Panel", "active": false}]})";
}

// Fixture with a fresh world for each test. table and game are plain pointers to components of the
// world that tw holds, so they are good only as long as tw is.
struct TableTest : ::testing::Test {
    TestWorld tw;
    Table* table = nullptr;
    Game* game = nullptr;

    // The game world is set up before the scene is built into it. The one frame at the end runs
    // before a test selects a minigame.
    void SetUp() override {
        startGameWorld(tw.world());
        eng::SceneReader::build(tw.world(), nlohmann::json::parse(tableScene()), "TableTest");
        table = tw.world().findAny("Game/Table")->getComponent<Table>();
        game = tw.world().findAny("Game")->getComponent<Game>();
        ASSERT_NE(table, nullptr);
        tw.frames(1);
    }
    // Runs after every test here, so an unexpected error fails a test whose own checks passed.
    void TearDown() override {
        expectNoErrorsLogged();
    }

    // Five ids for the five places, with -1 for an empty entry. The copy is written first because
    // selecting the table starts the round that reads it. No frame runs here, so a test counts its
    // time from the moment of arrival.
    void arrive(std::array<int, 5> ids) {
        Rack::clotheSequenceCopy = ids;
        game->selectGame(2);
    }
    // Toys in child order, which the tests rely on as the order of coming out of the bag. A
    // destroyed toy can still be in the child list while its removal is pending, so it is skipped.
    // The pointers hold only until the next visit clears the toys.
    std::vector<TableClothe*> toys() const {
        std::vector<TableClothe*> out;
        for (auto& c : table->parentToys->children())
            if (auto* t = c->getComponent<TableClothe>(); t && !c->destroyPending()) out.push_back(t);
        return out;
    }
    std::vector<int> toyIds() const {
        std::vector<int> ids;
        for (auto* t : toys()) ids.push_back(t->clotheID);
        return ids;
    }
    GameObject* camera() const { return eng::Camera::main()->gameObject(); }
    // A finger press and release on a world point, through the camera as it stands.
    void touch(Vec3 world) {
        // Screen points count y from the bottom while the platform's events count it from the top,
        // hence the flip: on a screen 720 high, s.y = 200 is pushed as 520.
        Vec3 s = eng::Camera::main()->worldToScreenPoint(world);
        float y = static_cast<float>(tw.platform.screenHeight()) - s.y;
        tw.platform.push({Kind::FingerDown, 7, s.x, y});
        // Press and release get a frame each, so a touch also moves the clock on by two frames,
        // about 0.03 s. The timed checks below leave room for that.
        tw.frames(1);
        tw.platform.push({Kind::FingerUp, 7, s.x, y});
        tw.frames(1);
    }
    // Aims at where the toy is now, which during a show is not its place on the table.
    void touch(TableClothe* toy) { touch(toy->transform()->position()); }
    // Counts over the whole log by a fragment of the clip name, so a test that repeats a sound
    // compares with an earlier count. Case matters: "sounds/toy_1" does not match the voice
    // "MultilangSounds/ENG/toy_1".
    int plays(const std::string& clipFragment) const {
        int n = 0;
        for (auto& p : eng::AudioLog::plays())
            if (p.clip.find(clipFragment) != std::string::npos) ++n;
        return n;
    }
    // Reads track 0 and gives an empty text when nothing plays there. The toy must still have its
    // skeleton.
    std::string skeletonAnimation(TableClothe* toy) const {
        auto entry = toy->skeleton->state().current(0);
        return entry ? entry->animationName : "";
    }
    GameObject* word() const { return table->textWord->gameObject(); }
};

// Compares x and y only; a difference in depth goes unnoticed.
void expectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

}  // namespace

// Checks both the rhythm of the bag and the final state of each toy.
TEST_F(TableTest, ToysOfTheCartComeOutOfTheBagAQuarterSecondApartToTheirPlaces) {
    arrive({1, 2, 0, 1, 2});
    EXPECT_TRUE(table->gameObject()->activeSelf());
    EXPECT_TRUE(table->minigamePanel->activeSelf());
    // Fifteen frames make 0.25 s, so the clock runs at 60 frames a second. For i = 2 the first
    // check falls on frame 29, with one toy out, and the second on frame 30, with two.
    for (int i = 1; i <= 5; ++i) {
        tw.frames(14);
        EXPECT_EQ(toys().size(), static_cast<size_t>(i - 1)) << i;
        tw.frames(1);  // the i-th toy at i * 0.25 s
        ASSERT_EQ(toys().size(), static_cast<size_t>(i)) << i;
        TableClothe* newest = toys().back();
        // The bag is at y = -3.5. The tolerance allows for a toy that has already begun to move in
        // the frame it appeared.
        EXPECT_NEAR(newest->transform()->position().y, -3.5f, 0.3f);  // still at the bag
        EXPECT_LT(newest->transform()->localScale().x, 0.8f);
        EXPECT_EQ(plays("sounds/garment_pop"), i);
    }
    // The fifth toy came out at 1.25 s; one more second lets it finish its flight.
    tw.seconds(1.0f);
    EXPECT_FALSE(word()->activeSelf());
    EXPECT_EQ(toyIds(), (std::vector<int>{1, 2, 0, 1, 2}));  // the same toy may stand twice
    for (size_t i = 0; i < 5; ++i) {
        Vec3 place = table->positions[i]->transform()->position();
        // originPosition has to equal the place as well, since that is where a toy returns after
        // its show.
        expectNear(toys()[i]->transform()->position(), place);
        expectNear(toys()[i]->originPosition, place);
        EXPECT_NEAR(toys()[i]->transform()->localScale().x, 1.2f, 1e-3f);
        EXPECT_EQ(skeletonAnimation(toys()[i]), "normal");
    }
}

// Visits follow one another in the same world, so toys left over from an earlier case would show
// up in the next one's ids.
TEST_F(TableTest, TheSequenceEndsAtTheFirstEmptyEntryAndEveryVisitStartsAfresh) {
    struct Case {
        std::array<int, 5> ids;
        std::vector<int> shown;
    };
    // In the second case the 2s after the -1 must not come out, even though they are valid ids.
    const Case cases[] = {
        {{2, 0, 1, 2, 0}, {2, 0, 1, 2, 0}},
        {{1, -1, 2, 2, 2}, {1}},
        {{-1, 1, 1, 1, 1}, {}},  // nothing went into the cart: the table stays empty
        {{0, 2, -1, -1, -1}, {0, 2}},
    };
    for (auto& c : cases) {
        arrive(c.ids);
        tw.seconds(2.0f);
        EXPECT_EQ(toyIds(), c.shown);
        game->selectGame(0);
        tw.frames(1);
        EXPECT_FALSE(table->gameObject()->activeSelf());
        EXPECT_FALSE(table->minigamePanel->activeSelf());
    }
    // Leaving halfway through the bag stops it; coming back brings out the whole sequence again.
    arrive({0, 1, 2, 0, 1});
    // Toys are due at 0.25 s and 0.5 s, so two are out and the third, due at 0.75 s, is not.
    tw.seconds(0.6f);
    EXPECT_EQ(toyIds().size(), 2u);
    game->selectGame(0);
    tw.seconds(2.0f);
    // Still two after 2 s: the pending toys were cancelled, and those already out stay until the
    // next visit.
    EXPECT_EQ(toyIds().size(), 2u);
    arrive({0, 1, 2, 0, 1});
    // One frame is enough to clear the old toys, and too early for the first new one at 0.25 s.
    tw.frames(1);
    EXPECT_TRUE(toyIds().empty());
    tw.seconds(2.0f);
    EXPECT_EQ(toyIds(), (std::vector<int>{0, 1, 2, 0, 1}));
}

// Follows one show along its whole timeline, twice with the same toy, so the second pass also
// proves that the first left everything ready for another show.
TEST_F(TableTest, ATouchedToyRisesGrowsAndIsNamedThenGoesBack) {
    struct Case {
        int language;
        const char* word;
        const char* voice;
    };
    const Case cases[] = {{Model::MultilanguageManager::ENG, "dress", "ENG/toy_1"},
                          {Model::MultilanguageManager::SPA, "vestido", "SPA/toy_1"}};
    arrive({0, 1, 2, -1, -1});
    tw.seconds(2.0f);
    const Vec3 show = table->animationPosition->transform()->position();
    for (auto& c : cases) {
        SCOPED_TRACE(c.word);
        // The language changes while the toys are already standing, so word and voice have to be
        // chosen at the show and not when the toy is made.
        Model::MultilanguageManager::instance->changeLanguage(c.language);
        TableClothe* toy = toys()[1];
        const Vec3 place = toy->originPosition;
        // The second pass finds the first pass's sound in the log, so only the increase counts.
        const int toySounds = plays("sounds/toy_1");
        touch(toy);
        EXPECT_EQ(plays("sounds/toy_1"), toySounds + 1);
        EXPECT_TRUE(toy->isAnim);
        EXPECT_EQ(skeletonAnimation(toy), "accion");
        EXPECT_TRUE(table->isShowToy);
        EXPECT_EQ(table->lastToyID, 1);
        EXPECT_EQ(table->lastToy.get(), toy);

        tw.seconds(0.45f);  // up: the toy reached the show place, the word starts to rise
        expectNear(toy->transform()->position(), show, 0.01f);
        EXPECT_NEAR(toy->transform()->localScale().x, 2.2f, 0.01f);
        EXPECT_NEAR(camera()->transform()->position().y, show.y + Table::CAMERA_ABOVE_TOY, 0.05f);
        EXPECT_TRUE(word()->activeSelf());
        EXPECT_EQ(table->textWord->getText(), c.word);
        EXPECT_TRUE(eng::AudioLog::played(c.voice));
        // The height is taken at 0.45 s and again at 0.9 s. The camera must not move between them
        // while the word goes on to its own place and full size.
        float cameraY = camera()->transform()->position().y;
        tw.seconds(0.45f);
        EXPECT_FLOAT_EQ(camera()->transform()->position().y, cameraY);  // its rise stopped with the word
        expectNear(word()->transform()->position(), table->textOriginPosition);
        EXPECT_NEAR(word()->transform()->localScale().x, 1.0f, 1e-4f);

        // About 1.7 s after the touch the word is gone but the show still counts as running,
        // because the toy is on its way back. The next 0.5 s brings it home, so a whole show lasts
        // less than about 2.25 s.
        tw.seconds(0.8f);  // 1.2 s with the word, then the way back
        EXPECT_FALSE(word()->activeSelf());
        EXPECT_TRUE(table->isShowToy);
        tw.seconds(0.5f);
        EXPECT_FALSE(table->isShowToy);
        expectNear(toy->transform()->position(), place);
        EXPECT_NEAR(toy->transform()->localScale().x, 1.2f, 1e-3f);
        EXPECT_NEAR(camera()->transform()->position().y, 0.0f, 1e-4f);
        EXPECT_EQ(skeletonAnimation(toy), "normal");
        EXPECT_FALSE(toy->isAnim);
    }
}

// Two rules meet here: one show at a time, and no replay of a toy while its own animation runs.
TEST_F(TableTest, DuringAShowOtherToysOnlyPlayAndTheShownOneReplaysOnceItsAnimationEnded) {
    arrive({0, 1, 2, -1, -1});
    tw.seconds(2.0f);
    TableClothe* shown = toys()[0];
    TableClothe* other = toys()[2];
    const Vec3 otherPlace = other->transform()->position();
    touch(shown);
    // Early enough that the first toy is still rising when the second is touched.
    tw.seconds(0.2f);
    touch(other);
    EXPECT_EQ(plays("sounds/toy_2"), 1);
    EXPECT_EQ(skeletonAnimation(other), "accion");
    // lastToy stays with the toy being shown; the other one plays its sound and animation without
    // taking over.
    EXPECT_EQ(table->lastToy.get(), shown);
    tw.seconds(0.5f);
    expectNear(other->transform()->position(), otherPlace);
    EXPECT_NEAR(other->transform()->localScale().x, 1.2f, 1e-3f);
    EXPECT_EQ(table->lastToyID, 0);

    // The shown toy is up; its "accion" (1.2 s) still plays: a touch does nothing at all.
    touch(shown);
    // The count stays at 1 because about 0.77 s have passed since the first touch, less than the
    // 1.2 s of the animation.
    EXPECT_EQ(plays("sounds/toy_0"), 1);
    tw.seconds(0.55f);  // 1.2 s since its first touch: the animation ended, the toy is still up
    EXPECT_TRUE(table->isShowToy);
    touch(shown);
    EXPECT_EQ(plays("sounds/toy_0"), 2);
    EXPECT_EQ(skeletonAnimation(shown), "accion");
    EXPECT_EQ(plays("MultilangSounds/ENG/toy_0"), 1);  // no second show
    // The replay must not prolong the show. One begun at the replay would still have its toy in
    // the air after these 1.5 s, so a false flag shows that only the first ran.
    tw.seconds(1.5f);
    EXPECT_FALSE(table->isShowToy);
    expectNear(shown->transform()->position(), shown->originPosition);
}

// Leaves in each phase of a show, then comes back either at once or after a pause.
TEST_F(TableTest, LeavingTheTableMidShowEndsTheShowAndTheNextVisitShowsAgain) {
    struct Case {
        float leaveAt;  // after the touch: rising, with the word, flying back
        float away;     // before the table is entered again
    };
    // With away = 0 the new visit begins before anything left over could run out; with 3 s there
    // is time for a forgotten timer to fire over the other minigame.
    const Case cases[] = {{0.2f, 0}, {1.0f, 0}, {1.9f, 0}, {0.2f, 3}, {1.0f, 3}};
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.leaveAt << " " << c.away);
        arrive({2, 0, -1, -1, -1});
        tw.seconds(1.5f);
        touch(toys()[0]);
        tw.seconds(c.leaveAt);
        game->selectGame(0);
        // No frame has run since leaving, so flag, word, camera and timer must all be reset within
        // selectGame itself.
        EXPECT_FALSE(table->isShowToy);
        EXPECT_FALSE(word()->activeSelf());
        EXPECT_FLOAT_EQ(camera()->transform()->position().y, 0.0f);
        EXPECT_FALSE(table->isInvoking("hideText"));
        // Counted after leaving, since in the later phases the voice has rightly been heard
        // already.
        int voices = plays("MultilangSounds/");
        tw.seconds(c.away);
        EXPECT_EQ(plays("MultilangSounds/"), voices);  // nobody names a toy over the rack
        EXPECT_FLOAT_EQ(camera()->transform()->position().y, 0.0f);

        // A different toy than the one interrupted: "dress" belongs to id 1, so a word left over
        // from toy 2 would be noticed.
        arrive({1, -1, -1, -1, -1});
        tw.seconds(1.5f);
        ASSERT_EQ(toyIds(), std::vector<int>{1});
        touch(toys()[0]);
        EXPECT_TRUE(table->isShowToy);
        tw.seconds(0.5f);
        EXPECT_TRUE(word()->activeSelf());
        EXPECT_EQ(table->textWord->getText(), "dress");
        tw.seconds(2.0f);
        EXPECT_FALSE(table->isShowToy);
        game->selectGame(0);
    }
}

TEST_F(TableTest, BadSequenceEntriesAndBrokenToysAreLoggedAndSkipped) {
    // A garment id with no toy template: logged with the table's path, the others come out.
    arrive({1, 7, 0, -1, -1});
    // Three entries before the -1 take 0.75 s to come out, and the rest is time to land. The bad
    // id leaves no gap in the list: 1 and 0 follow each other.
    tw.seconds(2.0f);
    EXPECT_EQ(toyIds(), (std::vector<int>{1, 0}));
    bool logged = false;
    // Both fragments must be in the same error entry, so the message tells which object and which
    // id were wrong.
    for (auto& e : eng::Log::entries())
        if (e.level == eng::LogLevel::Error && e.message.find("Game/Table") != std::string::npos &&
            e.message.find("garment id 7") != std::string::npos)
            logged = true;
    EXPECT_TRUE(logged);
    // The error was expected; left in the log it would fail TearDown.
    eng::Log::clear();

    // A toy that lost its skeleton still answers every touch and can be shown.
    TableClothe* toy = toys()[0];
    // Child 0 is the "Skel" object of the template. The toy's reference is dropped too, so that it
    // has no skeleton to play.
    tw.world().destroy(toy->gameObject()->child(0));
    toy->skeleton.reset();
    tw.frames(1);
    touch(toy);
    // With no animation to wait for, the flag must stay false; if it were set, it could block the
    // next touch.
    EXPECT_FALSE(toy->isAnim);
    EXPECT_TRUE(table->isShowToy);
    // The show ends on its own time, without the end of a skeleton animation to trigger it.
    tw.seconds(2.2f);
    EXPECT_FALSE(table->isShowToy);
    touch(toy);
    EXPECT_EQ(plays("sounds/toy_1"), 2);
}

// Walks through the hint's whole life: the wait, the hand on a toy, its disappearance, and no
// return once each toy has been touched.
TEST_F(TableTest, AfterSevenIdleSecondsTheHandTapsOnAToyNotYetTouchedAndAnyTouchHidesIt) {
    arrive({0, 1, 2, -1, -1});
    GameObject* hand = table->handTuto.get();
    ASSERT_NE(hand, nullptr);
    tw.seconds(2.0f);
    std::vector<TableClothe*> all = toys();
    ASSERT_EQ(all.size(), 3u);
    touch(all[0]);  // shown: a touch restarts the wait
    // 6.8 s is just short of the seven, and the 0.3 s below passes them.
    tw.seconds(6.8f);
    EXPECT_FALSE(hand->activeSelf());
    tw.seconds(0.3f);
    ASSERT_TRUE(hand->activeSelf());
    // It points at the first toy not touched yet, never at the one already shown.
    EXPECT_NEAR(hand->transform()->position().x, all[1]->transform()->position().x, 1e-3f);
    // The hand moves up and down as it taps, so its height is only checked to lie within the tap's
    // reach, while x must match exactly.
    EXPECT_LE(std::fabs(hand->transform()->position().y - all[1]->transform()->position().y),
              Table::HINT_TAP_HEIGHT + 1e-3f);
    // A touch anywhere, even on nothing, takes it away.
    touch(Vec3{7, 4, 0});
    EXPECT_FALSE(hand->activeSelf());
    touch(all[1]);
    // Longer than a show, so the last toy is touched after this one has gone back.
    tw.seconds(3.0f);
    touch(all[2]);
    // Well over seven seconds, so a hint that was still due would have appeared.
    tw.seconds(10.0f);
    EXPECT_FALSE(hand->activeSelf());  // every toy has been touched: nothing left to show
}
