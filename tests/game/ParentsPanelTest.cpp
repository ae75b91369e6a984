// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "GameTestSetup.h"
#include "engine/focus/Focus.h"
#include "Model/MultilanguageSounds.h"
#include "Model/ParentsSettings.h"
#include "TestWorld.h"
#include "engine/focus/Focus.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIImage.h"
#include "shell/ParentsPanel.h"

using eng::GameObject;
using Kind = eng::RawPointerEvent::Kind;
using Model::MultilanguageManager;

namespace {

// The main screen started as the game starts it, in a data folder that outlives the world, so a
// second world is the next start of the game.
struct Start {
    TestWorld tw;
    Game* game = nullptr;
    ParentsPanel* panel = nullptr;

    explicit Start(const std::string& dataDir) : tw(options(dataDir)) {
        startGameWorld(tw.world());
        EXPECT_TRUE(buildMainScene(tw.world()));
        game = tw.world().findAny("Game")->getComponent<Game>();
        panel = tw.world().findAny("UI/ParentsPanel")->getComponent<ParentsPanel>();
        tw.frames(1);
    }
    static eng::HeadlessPlatform::Options options(const std::string& dataDir) {
        eng::HeadlessPlatform::Options o;
        o.dataDir = dataDir;
        return o;
    }
    GameObject* ui(const std::string& path) { return tw.world().findAny("UI/" + path); }
    std::string label(const std::string& path) { return ui(path)->getComponent<eng::UIText>()->text; }
    // The parents' panel, opened as a parent opens it.
    void openPanel() {
        for (int i = 0; i < Game::SECRET_CODE_PRESSES; ++i) game->pressSecretCode(0);
        game->pressSecretCode(1);
        auto* gate = MainModel::instance->parentalControl.get();
        for (int d : gate->question()) gate->pressKeyUnlockPanel(d);
        tw.seconds(0.6f);
        ASSERT_TRUE(ui("ParentsPanel")->activeInHierarchy());
    }
    void finger(Kind k, eng::Vec2 at, int frames = 1) {
        eng::Vec3 s = eng::Camera::main()->worldToScreenPoint({at.x, at.y, 0});
        tw.platform.push({k, 1, s.x, static_cast<float>(tw.platform.screenHeight()) - s.y});
        tw.frames(frames);
    }
    // A garment dragged into the cart and a while of play after it.
    void playARackGarment() {
        auto* rack = tw.world().findAny("Game/Rack")->getComponent<GameControllerCashRegister>();
        tw.seconds(2);  // the garments come onto the rack
        ASSERT_GT(rack->itemsParent->childCount(), 0);
        GameObject* garment = rack->itemsParent->child(0);
        eng::Vec2 from = garment->transform()->position().xy();
        eng::Vec2 to = rack->marketCar->transform()->position().xy();
        finger(Kind::FingerDown, from);
        for (int i = 1; i <= 10; ++i) finger(Kind::FingerMove, from + (to - from) * (i / 10.0f));
        finger(Kind::FingerUp, to);
        tw.seconds(3);
    }
    // Where every picture is and how many particles fly: what the child sees.
    std::string picture() {
        std::ostringstream out;
        for (auto* r : tw.world().findObjectsOfType<eng::SpriteRenderer>()) {
            eng::Vec3 p = r->transform()->position();
            out << r->gameObject()->path() << " " << p.x << " " << p.y << " " << r->transform()->lossyScale().x << "\n";
        }
        for (auto* ps : tw.world().findObjectsOfType<eng::ParticleSystem>())
            out << ps->gameObject()->path() << " particles " << ps->particleCount() << "\n";
        return out.str();
    }
};

struct ParentsPanelTest : ::testing::Test {
    std::string dataDir;
    void SetUp() override {
        dataDir = (std::filesystem::temp_directory_path() /
                   ("toyshop-parents-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                      .string();
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
    }
    void TearDown() override { std::filesystem::remove_all(dataDir); }
};

}  // namespace

// Until a parent chooses, the main screen starts in English whatever the device speaks; a choice
// is kept under its own key, and every later start speaks it, texts and voices alike (Portuguese
// with the English voices).
TEST_F(ParentsPanelTest, AChosenLanguageIsKeptAndEveryStartSpeaksIt) {
    {
        Start s(dataDir);
        s.tw.platform.setLanguage("es");
        EXPECT_EQ(MultilanguageManager::instance->language(), MultilanguageManager::ENG);
        s.openPanel();
        s.panel->chooseLanguage(MultilanguageManager::SPA);
        EXPECT_EQ(s.label("RackPanel/Title"), "¡A vestirse!");
        EXPECT_EQ(s.label("ParentsPanel/Card/Music/Label"), "Música sí");
        EXPECT_EQ(s.tw.platform.settings().get(MultilanguageManager::CHOICE_KEY, -1), 1);
        expectNoErrorsLogged();
    }
    {
        Start s(dataDir);
        EXPECT_EQ(MultilanguageManager::instance->language(), MultilanguageManager::SPA) << "after a restart";
        EXPECT_EQ(s.label("RackPanel/Title"), "¡A vestirse!");
        auto voice = Model::MultilanguageSounds::instance->getSound("toyNames", 0);
        ASSERT_TRUE(voice);
        EXPECT_NE(voice->file.find("/SPA/"), std::string::npos) << voice->file;
        s.openPanel();
        s.panel->chooseLanguage(MultilanguageManager::POR);
        expectNoErrorsLogged();
    }
    {
        Start s(dataDir);
        EXPECT_EQ(MultilanguageManager::instance->language(), MultilanguageManager::POR);
        EXPECT_EQ(s.label("RackPanel/Title"), "Vamos vestir!");
        auto voice = Model::MultilanguageSounds::instance->getSound("toyNames", 0);
        ASSERT_TRUE(voice);
        EXPECT_NE(voice->file.find("/ENG/"), std::string::npos) << voice->file;
        // The chosen language's button wears the chosen colour, the others not.
        auto sprite = [&](const char* b) { return s.ui(std::string("ParentsPanel/Card/") + b)->getComponent<eng::UIImage>()->sprite; };
        s.openPanel();
        EXPECT_EQ(sprite("LanguagePortuguese"), s.panel->chosenSprite);
        EXPECT_EQ(sprite("LanguageEnglish"), s.panel->otherSprite);
        expectNoErrorsLogged();
    }
}

// With sounds and voices off (and the music on), a garment dragged into the cart plays no clip
// but the music, and everything moves, flies and sparkles exactly as with sounds on; the switch
// is kept for the next start and looks plainly off.
TEST_F(ParentsPanelTest, SoundsOffPlaysNoClipButEveryAnimation) {
    std::string withSounds;
    {
        Start s(dataDir);
        s.playARackGarment();
        withSounds = s.picture();
        bool voices = false;
        for (auto& play : eng::AudioLog::plays()) voices = voices || play.clip.find("music") == std::string::npos;
        EXPECT_TRUE(voices) << "with sounds on, the rack speaks and rings";
    }
    {
        Start s(dataDir);
        s.openPanel();
        s.panel->toggleSounds();
        EXPECT_EQ(s.label("ParentsPanel/Card/Sounds/Label"), "Sounds and voices off");
        EXPECT_TRUE(s.ui("ParentsPanel/Card/Sounds/Cross")->activeSelf());
        EXPECT_EQ(s.ui("ParentsPanel/Card/Sounds")->getComponent<eng::UIImage>()->sprite, s.panel->offSprite);
        EXPECT_TRUE(s.ui("ParentsPanel/Card/Music/Label") != nullptr);
        EXPECT_FALSE(s.ui("ParentsPanel/Card/Music/Cross")->activeSelf()) << "the music is still on";
    }
    Start s(dataDir);
    EXPECT_FALSE(Model::ParentsSettings::soundsOn(s.tw.world()));
    eng::AudioLog::clear();
    s.playARackGarment();
    for (auto& play : eng::AudioLog::plays()) EXPECT_NE(play.clip.find("music"), std::string::npos) << play.clip;
    EXPECT_EQ(s.picture(), withSounds);
    expectNoErrorsLogged();
}

// The panel's switch stays in full screen until the parents' Quit, and is kept for the next
// start; without it the window's close request ends the game.
TEST_F(ParentsPanelTest, StayInFullScreenIgnoresTheCloseRequestAndIsKept) {
    {
        Start s(dataDir);
        s.tw.platform.requestClose();
        s.tw.frames(1);
        EXPECT_TRUE(s.tw.engine.quitting()) << "no kiosk: closing the window quits";
    }
    {
        Start s(dataDir);
        s.openPanel();
        EXPECT_EQ(s.label("ParentsPanel/Card/Kiosk/Label"), "Stay in full screen: off");
        s.panel->toggleKiosk();
        EXPECT_TRUE(s.tw.platform.kiosk());
        EXPECT_EQ(s.label("ParentsPanel/Card/Kiosk/Label"), "Stay in full screen: on");
        EXPECT_FALSE(s.ui("ParentsPanel/Card/Kiosk/Cross")->activeSelf());
    }
    Start s(dataDir);
    EXPECT_TRUE(s.tw.platform.kiosk()) << "kept for the next start";
    s.tw.platform.requestClose();
    s.tw.frames(2);
    EXPECT_FALSE(s.tw.engine.quitting());
    s.openPanel();
    s.panel->quit();
    s.tw.frames(1);
    EXPECT_TRUE(s.tw.engine.quitting());
    expectNoErrorsLogged();
}

// "Switch play" goes from off through a step every 1 to 5 seconds and back to off, in Spanish
// too, and is kept: the next start plays with one switch at the chosen speed, the ring shown.
TEST_F(ParentsPanelTest, SwitchPlayStepsThroughItsSpeedsAndIsKept) {
    {
        Start s(dataDir);
        s.openPanel();
        EXPECT_EQ(s.label("ParentsPanel/Card/SwitchPlay/Label"), "Switch play: off");
        EXPECT_TRUE(s.ui("ParentsPanel/Card/SwitchPlay/Cross")->activeSelf());
        for (int seconds = 1; seconds <= 5; ++seconds) {
            s.panel->toggleSwitchPlay();
            EXPECT_EQ(s.label("ParentsPanel/Card/SwitchPlay/Label"),
                      "Switch play: every " + std::to_string(seconds) + " s");
        }
        EXPECT_FALSE(s.ui("ParentsPanel/Card/SwitchPlay/Cross")->activeSelf());
        s.panel->toggleSwitchPlay();
        EXPECT_EQ(s.label("ParentsPanel/Card/SwitchPlay/Label"), "Switch play: off");
        EXPECT_NE(eng::Focus::of(s.tw.world()).play(), eng::Focus::Play::Switch);
        s.panel->toggleSwitchPlay();
        s.panel->toggleSwitchPlay();
        s.panel->chooseLanguage(MultilanguageManager::SPA);
        EXPECT_EQ(s.label("ParentsPanel/Card/SwitchPlay/Label"), "Juego con pulsador: cada 2 s");
        expectNoErrorsLogged();
    }
    Start s(dataDir);
    EXPECT_EQ(s.tw.platform.settings().get(eng::Focus::SWITCH_SETTING, -1), 2);
    s.tw.frames(1);
    auto& focus = eng::Focus::of(s.tw.world());
    EXPECT_EQ(focus.play(), eng::Focus::Play::Switch);
    EXPECT_TRUE(focus.ringShown());
    expectNoErrorsLogged();
}
