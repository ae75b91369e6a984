// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

// The end of a round at the toy table of the real main screen: once every toy has had its show,
// a celebration and the play-again button, which starts a new round on the rack.
#include <gtest/gtest.h>

#include "MainSceneFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "minigames/rack/GameControllerCashRegister.h"
#include "minigames/table/GameControllerTable.h"
#include "shell/Game.h"

using eng::GameObject;
using eng::Vec2;
using Kind = eng::RawPointerEvent::Kind;
using Table = GameControllerTable;
using Rack = GameControllerCashRegister;

namespace {

struct TableEndTest : MainSceneFixture {
    Table* table = nullptr;
    Game* game = nullptr;
    GameObject* button = nullptr;

    void SetUp() override {
        MainSceneFixture::SetUp();
        if (HasFatalFailure()) return;
        table = find("Game/Table")->getComponent<Table>();
        game = find("Game")->getComponent<Game>();
        button = find("UI/TablePanel/PlayAgain");
        ASSERT_TRUE(table && game && button);
        tw.frames(1);
    }
    void arrive(std::array<int, 5> ids) {
        Rack::clotheSequenceCopy = ids;
        game->selectGame(2);
        tw.seconds(2.0f);  // every toy on its mat
    }
    std::vector<GameObject*> toys() const {
        std::vector<GameObject*> out;
        for (auto& c : table->parentToys->children())
            if (!c->destroyPending()) out.push_back(c.get());
        return out;
    }
    void tap(Vec2 at) {
        finger(Kind::FingerDown, 7, at);
        finger(Kind::FingerUp, 7, at);
    }
    void tapScreen(Vec2 pixels) {
        const float y = static_cast<float>(tw.platform.screenHeight()) - pixels.y;
        tw.platform.push({Kind::FingerDown, 7, pixels.x, y});
        tw.frames(1);
        tw.platform.push({Kind::FingerUp, 7, pixels.x, y});
        tw.frames(1);
    }
    void showEach(const std::vector<GameObject*>& which) {
        for (GameObject* toy : which) {
            tap(toy->transform()->position().xy());
            tw.seconds(2.3f);
        }
    }
};

}  // namespace

TEST_F(TableEndTest, EveryToyShownEndsTheRoundWithACelebrationAndAPlayAgainButtonThatStartsTheRack) {
    arrive({0, 1, 2, 3, 4});
    std::vector<GameObject*> all = toys();
    ASSERT_EQ(all.size(), 5u);
    showEach({all.begin(), all.end() - 1});
    EXPECT_FALSE(table->isRoundOver());
    EXPECT_FALSE(button->activeInHierarchy());
    const size_t cheers = eng::AudioLog::plays().size();
    showEach({all.back()});
    EXPECT_TRUE(table->isRoundOver());
    EXPECT_TRUE(table->particleSystemConfetti->isEmitting());
    bool cheered = false;
    for (size_t i = cheers; i < eng::AudioLog::plays().size(); ++i)
        cheered = cheered || eng::AudioLog::plays()[i].clip.find("sounds/cheer") != std::string::npos;
    EXPECT_TRUE(cheered);
    EXPECT_FALSE(button->activeInHierarchy());  // the celebration first
    tw.seconds(1.7f);
    ASSERT_TRUE(button->activeInHierarchy());
    // The toys still play while the button waits.
    tap(all[1]->transform()->position().xy());
    tw.frames(40);
    EXPECT_TRUE(table->isShowToy);
    tw.seconds(2.3f);
    // Seven idle seconds: the hand taps on the button, and a touch takes it away.
    GameObject* hand = find("UI/TablePanel/PlayAgain/Hand");
    tap({-7, 3});
    tw.seconds(6.8f);
    EXPECT_FALSE(hand->activeSelf());
    tw.seconds(0.4f);
    EXPECT_TRUE(hand->activeSelf());
    EXPECT_FALSE(table->handTuto->activeSelf());
    // A tap on the button: a fresh round on the rack, its places filled again, the cart empty.
    Rack* rack = find("Game/Rack")->getComponent<Rack>();
    tapScreen(button->getComponent<eng::RectTransform>()->screenPosition());
    tw.frames(2);
    EXPECT_EQ(Game::game, 0);
    EXPECT_TRUE(rack->gameObject()->activeSelf());
    EXPECT_FALSE(button->activeInHierarchy());
    tw.seconds(1.5f);
    EXPECT_EQ(rack->itemsParent->childCount(), static_cast<int>(rack->originClothePositions.size()));
    EXPECT_EQ(Rack::clotheSequenceCopy[0], -1);
}

TEST_F(TableEndTest, AToyTouchedDuringAnothersShowStillWaitsForItsOwnShow) {
    arrive({0, 1, -1, -1, -1});
    std::vector<GameObject*> all = toys();
    tap(all[0]->transform()->position().xy());
    tw.frames(10);
    tap(all[1]->transform()->position().xy());  // only plays: the first is up
    tw.seconds(2.3f);
    EXPECT_FALSE(table->isRoundOver());
    showEach({all[1]});
    EXPECT_TRUE(table->isRoundOver());
    // Leaving and coming back starts a round of its own, with the button hidden.
    game->goToMain();
    tw.frames(1);
    arrive({2, -1, -1, -1, -1});
    EXPECT_FALSE(table->isRoundOver());
    EXPECT_FALSE(button->activeInHierarchy());
}
