// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/scene/SceneManager.h"
#include "game/GameTestSetup.h"
#include "game/RecordingController.h"
#include "minigames/rack/GameControllerCashRegister.h"
#include "input/TouchHandlerExtended.h"
#include "shell/Game.h"
#include "shell/GameControllerPractice.h"
#include "shell/GameModel.h"

using eng::GameObject;
using Rack = GameControllerCashRegister;

namespace {

// Checks GameModel, the host that also remembers the minigame selected before, and the practice
// screen built on it. The first fixture gives the host recording children, whose Init and Exit
// calls land in this shared list, and follows the class-wide game and lastGame through selecting,
// going back and handing over. The second loads the Practice scene and plays it through its choice
// controller, which opens minigames by name and fills the cart that the rack class holds. Both
// call startGameWorld first and reset the class-wide state after each test.
std::vector<std::string>& calls = RecordingController::calls;

struct GameModelTest : ::testing::Test {
    TestWorld tw;
    GameModel* host = nullptr;
    std::vector<RecordingController*> minigames;

    void SetUp() override {
        startGameWorld(tw.world());
        calls.clear();
    }
    void TearDown() override { toyshop::resetClassWideState(); }

    // Children named after their position, unless a name is given.
    void buildHost(std::vector<std::string> names = {"Choice", "Rack", "Checkout", "Table"}) {
        // A test may build the host twice; by then the pointers from the first round belong to
        // destroyed objects.
        minigames.clear();
        GameObject* root = tw.create("Game");
        for (const auto& name : names) {
            GameObject* child = tw.create(name, root);
            minigames.push_back(child->addComponent<RecordingController>());
            child->setActive(false);
        }
        host = root->addComponent<GameModel>();
        tw.frames(1);
    }
};

}  // namespace

TEST_F(GameModelTest, StartInitsTheFirstMinigameAndBackDoesNothingYet) {
    ASSERT_FALSE(TouchHandlerExtended::instance);
    buildHost();
    EXPECT_TRUE(TouchHandlerExtended::instance);
    EXPECT_EQ(calls, (std::vector<std::string>{"Choice.Init"}));
    EXPECT_EQ(GameModel::game, 0);
    EXPECT_EQ(GameModel::lastGame, -1);
    // lastGame is still -1, as no minigame was selected before, so going back has no target and
    // must neither exit nor init.
    host->backGame();
    EXPECT_EQ(calls, (std::vector<std::string>{"Choice.Init"}));
    EXPECT_EQ(GameModel::game, 0);
}

// Going back is a swap, not a history: game 3 with lastGame 0 becomes 0 with 3, and a second call
// restores 3 with 0. Each swap exits the running minigame before the other one inits.
TEST_F(GameModelTest, BackSwapsWithTheMinigameSelectedBefore) {
    buildHost();
    host->selectGame(3);
    host->backGame();
    EXPECT_EQ(GameModel::game, 0);
    EXPECT_EQ(GameModel::lastGame, 3);
    host->backGame();
    EXPECT_EQ(GameModel::game, 3);
    EXPECT_EQ(GameModel::lastGame, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"Choice.Init", "Choice.Exit", "Table.Init", "Table.Exit", "Choice.Init",
                                               "Choice.Exit", "Table.Init"}));
    EXPECT_TRUE(minigames[3]->gameObject()->activeSelf());
    EXPECT_FALSE(minigames[0]->gameObject()->activeSelf());
}

// Reselecting must leave lastGame at 0. If 2 were written there as well, going back would lead
// from 2 to 2 and the way to the first minigame would be lost.
TEST_F(GameModelTest, SelectingTheRunningMinigameChangesNothing) {
    buildHost();
    host->selectGame(2);
    calls.clear();
    host->selectGame(2);
    host->selectGame("Checkout");
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(GameModel::lastGame, 0);
}

TEST_F(GameModelTest, SelectingByNameTakesTheFirstExactMatchInChildOrder) {
    buildHost({"Choice", "Table", "Checkout", "Table"});
    struct Case {
        const char* name;
        int game;  // -1: nothing happens
    };
    // The cases build on each other, since the selection carries over: the first three leave 0
    // running, Table goes to child 1 and not to its namesake at 3, with lastGame 0, and Checkout
    // goes to 2 with lastGame 1.
    for (const Case& c : {Case{"table", -1}, Case{"Tab", -1}, Case{"", -1}, Case{"Table", 1}, Case{"Checkout", 2}}) {
        int before = GameModel::game;
        int lastBefore = GameModel::lastGame;
        calls.clear();
        host->selectGame(std::string(c.name));
        if (c.game == -1) {
            EXPECT_TRUE(calls.empty()) << c.name;
            EXPECT_EQ(GameModel::game, before) << c.name;
            EXPECT_EQ(GameModel::lastGame, lastBefore) << c.name;
        } else {
            EXPECT_EQ(GameModel::game, c.game) << c.name;
            EXPECT_EQ(GameModel::lastGame, before) << c.name;
        }
    }
    EXPECT_FALSE(eng::Log::contains("GameModel", eng::LogLevel::Error));
}

TEST_F(GameModelTest, SceneEventsReachTheOperationsAndBadIndexesAreReported) {
    buildHost();
    const auto* type = eng::ComponentRegistry::instance().find("GameModel");
    ASSERT_NE(type, nullptr);
    type->operations.at("selectGameByName").call(*host, eng::EventArg{std::string("Rack")});
    EXPECT_EQ(GameModel::game, 1);
    type->operations.at("selectGame").call(*host, eng::EventArg{3});
    EXPECT_EQ(GameModel::game, 3);
    // Selecting 1 and then 3 left lastGame at 1, so this returns to 1 and stores 3. The rejected
    // index 9 below must keep that pair.
    type->operations.at("backGame").call(*host, eng::EventArg{});
    EXPECT_EQ(GameModel::game, 1);
    host->selectGame(9);
    EXPECT_EQ(GameModel::game, 1);
    EXPECT_EQ(GameModel::lastGame, 3);
    EXPECT_TRUE(eng::Log::contains("no minigame controller on child 9", eng::LogLevel::Error));
}

TEST_F(GameModelTest, AMinigameHandsOverToTheOneAfterItOnEitherHost) {
    buildHost();
    host->selectGame("Rack");
    minigames[1]->handOver();
    EXPECT_EQ(GameModel::game, 2);
    EXPECT_EQ(GameModel::lastGame, 1);
    minigames[2]->handOver();
    EXPECT_EQ(GameModel::game, 3);

    // On the main screen the rack is child 0 and hands over to 1, the checkout to 2.
    GameObject* main = tw.create("Main");
    std::vector<RecordingController*> mainGames;
    for (const char* name : {"MainRack", "MainCheckout", "MainTable"}) {
        GameObject* child = tw.create(name, main);
        mainGames.push_back(child->addComponent<RecordingController>());
        child->setActive(false);
    }
    // The GameModel host from above still exists with its selection at 3, so the hand-overs below
    // must reach the Game host that the controllers sit under.
    main->addComponent<Game>();
    tw.frames(1);
    mainGames[0]->handOver();
    EXPECT_EQ(Game::game, 1);
    mainGames[1]->handOver();
    EXPECT_EQ(Game::game, 2);
}

// Both hosts keep their selection for the whole run; a screen loaded again still starts its
// minigame, though the class-wide index names it already.
TEST_F(GameModelTest, AHostOfAScreenLoadedAgainStartsItsMinigame) {
    buildHost();
    // Destroying the host leaves game at 0, the very index the new host starts with, so the rule
    // that skips a minigame already selected must not apply to a start.
    tw.world().destroyImmediate(host->gameObject());
    calls.clear();
    buildHost();
    EXPECT_EQ(calls, (std::vector<std::string>{"Choice.Init"}));
    EXPECT_TRUE(minigames[0]->gameObject()->activeSelf());
    EXPECT_EQ(GameModel::lastGame, -1);

    Game::game = 0;  // the main screen left while its rack ran
    GameObject* main = tw.create("Main");
    GameObject* rack = tw.create("MainRack", main);
    rack->addComponent<RecordingController>();
    rack->setActive(false);
    main->addComponent<Game>();
    calls.clear();
    tw.frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"MainRack.Init"}));
    EXPECT_TRUE(rack->activeSelf());
}

// ---- the practice screen --------------------------------------------------------------------

namespace {

// Plays the Practice scene itself instead of recording children. Objects are looked up by path on
// each call and not kept as pointers, because a test may load the scene again.
struct PracticeTest : ::testing::Test {
    TestWorld tw;
    void SetUp() override { startGameWorld(tw.world()); }
    void TearDown() override { toyshop::resetClassWideState(); }

    void load() {
        auto& scenes = eng::SceneManager::of(tw.world());
        scenes.loadSceneList();
        ASSERT_TRUE(scenes.loadSceneNow("Practice"));
        tw.frames(2);
    }
    GameObject* find(const std::string& path) { return tw.world().findAny(path); }
    GameControllerPractice* choice() { return find("Game/Choice")->getComponent<GameControllerPractice>(); }
    static std::vector<int> cart() { return {Rack::clotheSequence.begin(), Rack::clotheSequence.end()}; }
};

}  // namespace

TEST_F(PracticeTest, ACartHoldsFiveDifferentArticlesAndRepeatsWithTheSeed) {
    std::vector<std::vector<int>> carts;
    for (int round = 0; round < 2; ++round) {
        // Seeding inside the loop makes both rounds draw the same numbers; seeded once, the second
        // cart would continue the sequence where the first one stopped.
        eng::Random::seed(7);
        GameControllerPractice::fillCart(8);
        carts.push_back(cart());
    }
    EXPECT_EQ(carts[0], carts[1]);
    std::set<int> ids(carts[0].begin(), carts[0].end());
    // A set drops duplicates, so five ids from five places mean that no article repeats. The
    // bounds below rule out the -1 of an empty place and ids past 7.
    EXPECT_EQ(ids.size(), 5u);
    EXPECT_GE(*ids.begin(), 0);
    EXPECT_LT(*ids.rbegin(), 8);
    EXPECT_EQ(std::vector<int>(Rack::clotheSequenceCopy.begin(), Rack::clotheSequenceCopy.end()), carts[0]);

    // Fewer articles than places: the rest of the cart stays empty.
    GameControllerPractice::fillCart(3);
    std::vector<int> small = cart();
    // Three articles take three of the five places, which leaves 5 - 3 = 2 marked -1; with no
    // articles the whole cart is -1.
    EXPECT_EQ(std::count(small.begin(), small.end(), -1), 2);
    GameControllerPractice::fillCart(0);
    EXPECT_EQ(cart(), std::vector<int>(5, -1));
}

TEST_F(PracticeTest, OpensOnTheChoiceOrStraightOnTheNamedMinigame) {
    load();
    EXPECT_TRUE(find("UI/ChoicePanel")->activeInHierarchy());
    EXPECT_FALSE(find("Game/Checkout")->activeInHierarchy());

    // startOn is class-wide, so it can be set before the scene is loaded. Starting the screen
    // consumes it; left in place, it would make later visits skip the choice too.
    GameControllerPractice::startOn = "Checkout";
    load();
    EXPECT_TRUE(find("Game/Checkout")->activeInHierarchy());
    EXPECT_TRUE(find("UI/CheckoutPanel")->activeInHierarchy());
    EXPECT_FALSE(find("UI/ChoicePanel")->activeInHierarchy());
    EXPECT_TRUE(GameControllerPractice::startOn.empty());
    EXPECT_EQ(std::count(Rack::clotheSequenceCopy.begin(), Rack::clotheSequenceCopy.end(), -1), 0);
    expectNoErrorsLogged();
}

TEST_F(PracticeTest, TheCheckoutGetsAFreshCartAndTheTableKeepsTheLastOne) {
    load();
    choice()->playGame("Table");  // nothing bought yet: a cart of its own
    // Copied by value, because the sequence is class-wide and the next fill overwrites it.
    std::vector<int> first(Rack::clotheSequenceCopy.begin(), Rack::clotheSequenceCopy.end());
    EXPECT_EQ(std::count(first.begin(), first.end(), -1), 0);
    choice()->back();
    choice()->playGame("Table");
    EXPECT_EQ(std::vector<int>(Rack::clotheSequenceCopy.begin(), Rack::clotheSequenceCopy.end()), first);
    choice()->back();
    choice()->playGame("Checkout");
    EXPECT_NE(std::vector<int>(Rack::clotheSequenceCopy.begin(), Rack::clotheSequenceCopy.end()), first);
    EXPECT_TRUE(find("Game/Checkout/Items/Clothe" + std::to_string(Rack::clotheSequenceCopy[0])));  // riding in
    choice()->playGame("Nowhere");  // a card naming no minigame changes nothing
    EXPECT_TRUE(find("Game/Checkout")->activeInHierarchy());
}

TEST_F(PracticeTest, BackAlwaysReturnsToTheChoice) {
    load();
    auto* model = find("Game")->getComponent<GameModel>();
    choice()->playGame("Rack");
    choice()->back();  // opened from the choice: back swaps with it
    EXPECT_EQ(GameModel::game, 0);
    EXPECT_EQ(GameModel::lastGame, 1);
    choice()->playGame("Checkout");
    model->selectGame("Table");  // what the checkout does once paid
    // lastGame now names the checkout, so a plain swap would reopen it; back must select the
    // choice, child 0, instead.
    choice()->back();
    EXPECT_EQ(GameModel::game, 0);
    EXPECT_TRUE(find("UI/ChoicePanel")->activeInHierarchy());
    EXPECT_FALSE(find("Game/Table")->activeInHierarchy());
    EXPECT_FALSE(find("Game/Checkout")->activeInHierarchy());
}
