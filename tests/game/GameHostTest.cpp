// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Model/MultilanguageManager.h"
#include "Model/MultilanguageText.h"
#include "TempResources.h"
#include "game/RecordingController.h"
#include "TestWorld.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/SceneManager.h"
#include "shell/Game.h"
#include "shell/GameControllerExample.h"
#include "shell/GameControllerMainTest.h"
#include "camera/GameData.h"

using eng::GameObject;

using Model::MultilanguageManager;

namespace {

// Checks the main screen's host, which keeps one child minigame active and moves between them by
// child index. The children are RecordingControllers, which append entries such as Rack.Init to
// this shared list, so a test can compare the exact order of exits and inits. The fixture resets
// the class-wide state, and a helper builds three hidden children before it lets the host start.
// The remaining tests cover clip playback, the small controllers, the hidden key sequence and the
// screen limits.
std::vector<std::string>& calls = RecordingController::calls;

struct GameHostTest : ::testing::Test {
    TestWorld tw;
    TempResources res;
    Game* host = nullptr;
    std::vector<GameObject*> minigames;

    // The selection, the language manager and the call list are class-wide and outlive a test, so
    // they are reset before each one. TearDown resets the first two again for whatever runs next
    // in the same process.
    void SetUp() override {
        calls.clear();
        Game::resetForTests();
        MultilanguageManager::resetForTests();
        // The order of the blocks decides the language: the first is shown for ENG, which is
        // stored as 0, the second for SPA.
        res.write("Model/multilanguage-text.xml",
                  "<languages><language><hello>Hello</hello></language>"
                  "<language><hello>Hola</hello></language></languages>");
    }
    void TearDown() override {
        Game::resetForTests();
        MultilanguageManager::resetForTests();
    }

    // Child order is the selection index: Rack 0, Checkout 1, Table 2. The children are in place
    // and hidden before the host is added, because its start, in the frame run at the end, already
    // inits the first of them.
    void buildMainScreen() {
        GameObject* root = tw.create("Game");
        for (const char* name : {"Rack", "Checkout", "Table"}) {
            GameObject* child = tw.create(name, root);
            child->addComponent<RecordingController>();
            child->setActive(false);
            minigames.push_back(child);
        }
        host = root->addComponent<Game>();
        tw.frames(1);
    }
};

}  // namespace

TEST_F(GameHostTest, StartSetsEnglishAndInitsTheFirstMinigameWithoutAnyExit) {
    // Spanish is stored before Init so that the label first shows Hola. Without that, the later
    // checks could not prove that the host's start switches to English, saves it and refreshes a
    // text already on the screen.
    tw.platform.settings().set("LENGUAGE", MultilanguageManager::SPA);
    MultilanguageManager::Init();
    GameObject* labelObject = tw.create("Hello");
    auto* label = labelObject->addComponent<eng::TextLabel>();
    labelObject->addComponent<Model::MultilanguageText>()->nameID = "hello";
    tw.frames(1);
    ASSERT_EQ(label->getText(), "Hola");

    buildMainScreen();
    EXPECT_EQ(calls, (std::vector<std::string>{"Rack.Init"}));
    EXPECT_EQ(Game::game, Game::MINIGAME_MAIN);
    EXPECT_EQ(host->gameControllers.size(), 3u);
    EXPECT_EQ(MultilanguageManager::instance->language(), MultilanguageManager::ENG);
    EXPECT_EQ(tw.platform.settings().get("LENGUAGE", -1), 0);
    EXPECT_EQ(label->getText(), "Hello");
}

TEST_F(GameHostTest, SelectingSwitchesOnlyWhenTheIndexChanges) {
    MultilanguageManager::Init();
    buildMainScreen();
    calls.clear();
    host->goToMain();  // the rack runs already: not restarted
    EXPECT_TRUE(calls.empty());

    host->selectGame(Game::MINIGAME_PUZZLE);
    EXPECT_EQ(calls, (std::vector<std::string>{"Rack.Exit", "Checkout.Init"}));
    EXPECT_FALSE(minigames[0]->activeSelf());
    EXPECT_TRUE(minigames[1]->activeSelf());
    host->selectGame(Game::MINIGAME_PUZZLE);
    // PUZZLE lands on child 1, Checkout, and RUNNER on child 2, Table. The repeated PUZZLE above
    // adds no entry, so three real switches give six calls, each exit ahead of the next init.
    host->selectGame(Game::MINIGAME_RUNNER);
    host->goToMain();
    EXPECT_EQ(calls, (std::vector<std::string>{"Rack.Exit", "Checkout.Init", "Checkout.Exit", "Table.Init",
                                               "Table.Exit", "Rack.Init"}));

    host->selectGame(7);  // a bad index from a scene event is reported, nothing changes
    EXPECT_EQ(Game::game, Game::MINIGAME_MAIN);
    EXPECT_TRUE(eng::Log::contains("selectGame(7)", eng::LogLevel::Error));
}

TEST_F(GameHostTest, SceneEventsReachTheHostOperations) {
    MultilanguageManager::Init();
    buildMainScreen();
    const auto* type = eng::ComponentRegistry::instance().find("Game");
    ASSERT_NE(type, nullptr);
    // Scene events reach an operation by its registered name and pass their value in an EventArg;
    // at throws if the name is no longer registered.
    type->operations.at("selectGame").call(*host, eng::EventArg{2});
    EXPECT_EQ(Game::game, 2);
    type->operations.at("goToMain").call(*host, eng::EventArg{});
    EXPECT_EQ(Game::game, 0);
}

TEST_F(GameHostTest, PlayAudioClipFindsTheSourceOfItsOwnObject) {
    GameObject* o = tw.create("Minigame");
    o->addComponent<eng::AudioSource>();
    auto* controller = o->addComponent<RecordingController>();  // its start does not look up the source
    tw.frames(1);
    auto clip = std::make_shared<eng::AudioClip>();
    clip->name = "voice/hello";
    clip->file = "hello.wav";
    clip->length = 1.25f;
    EXPECT_FLOAT_EQ(controller->play(clip), 1.25f);
    EXPECT_TRUE(eng::AudioLog::played("voice/hello"));
    EXPECT_TRUE(o->getComponent<eng::AudioSource>()->isPlaying());

    GameObject* silent = tw.create("Silent");
    auto* mute = silent->addComponent<RecordingController>();
    EXPECT_FLOAT_EQ(mute->play(clip), 0.0f);
}

TEST_F(GameHostTest, MinimalControllersShowAndHideTheirObjectAndPanel) {
    GameObject* panel = tw.create("Panel");
    GameObject* a = tw.create("Test");
    auto* test = a->addComponent<GameControllerMainTest>();
    test->minigamePanel = panel;
    GameObject* b = tw.create("Example");
    auto* example = b->addComponent<GameControllerExample>();
    example->minigamePanel = panel;

    test->Exit();
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(panel->activeSelf());
    test->Init();
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(panel->activeSelf());
    example->Exit();
    EXPECT_FALSE(b->activeSelf());
    EXPECT_TRUE(panel->activeSelf());  // the example leaves the panel alone
}

TEST_F(GameHostTest, HiddenSequenceArmsOnlyAfterExactlyTheRightPresses) {
    struct Case {
        int zeros;
        bool opens;
    };
    const Case cases[] = {{Game::SECRET_CODE_PRESSES - 1, false},
                          {Game::SECRET_CODE_PRESSES, true},
                          {Game::SECRET_CODE_PRESSES + 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zeros);
        // The log is shared by the three cases, so a message left from an earlier one would
        // satisfy the next check. The host is new each time because a spoiled sequence stays dead.
        eng::Log::clear();
        Game* game = tw.create("Host")->addComponent<Game>();
        for (int i = 0; i < c.zeros; ++i) game->pressSecretCode(0);
        game->pressSecretCode(1);
        EXPECT_EQ(eng::Log::contains("hidden key sequence complete"), c.opens);
        // An opening starts the sequence over, so the whole sequence arms it again; a wrong one
        // leaves it dead.
        for (int i = 0; i < Game::SECRET_CODE_PRESSES; ++i) game->pressSecretCode(0);
        EXPECT_EQ(game->secretCodeReady, c.opens);
        eng::Log::clear();
        game->pressSecretCode(1);
        EXPECT_EQ(eng::Log::contains("hidden key sequence complete"), c.opens);
    }
}

TEST_F(GameHostTest, ScreenLimitsAreTakenOnceFromTheFirstCamera) {
    GameData::resetForTests();
    GameObject* cameraObject = tw.create("Main Camera");
    cameraObject->setTag("MainCamera");
    cameraObject->transform()->setPosition({1, 2, -10});
    cameraObject->addComponent<eng::Camera>()->orthographicSize = 5;
    // The size is half the visible height, so on a 1920 by 1080 screen half the width is 5 * 16 /
    // 9, about 8.89. Around the camera at (1, 2) that gives x from -7.89 to 9.89 and y from -3 to
    // 7.
    float halfWidth = 5.0f * 1920 / 1080;
    EXPECT_NEAR(GameData::bottomLimit().x, 1 - halfWidth, 1e-4f);
    EXPECT_NEAR(GameData::bottomLimit().y, -3, 1e-4f);
    EXPECT_NEAR(GameData::topLimit().x, 1 + halfWidth, 1e-4f);
    EXPECT_NEAR(GameData::topLimit().y, 7, 1e-4f);
    // The first read fixed the limits, so moving the camera must not change them; a fresh reading
    // would put the bottom at 45.
    cameraObject->transform()->setPosition({50, 50, -10});
    EXPECT_NEAR(GameData::bottomLimit().y, -3, 1e-4f);
    GameData::resetForTests();
}
