// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <memory>
#include <string>

#include "GameCommon.h"
#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "minigames/MinigameBaseController.h"

class GameModel;

// The practice screen's first child: the choice of minigame, three big picture cards. A card
// starts its minigame on the screen's GameModel; a button of the parents' panel names the
// minigame the screen opens on (startOn). A checkout or a toy table started here without the
// rack before it gets a cart of five articles, drawn from the game's seeded random numbers.
class GameControllerPractice : public MinigameBaseController {
public:
    TOYSHOP_COMPONENT(GameControllerPractice)
    // minigamePanel, articleCount, audioClipChoose, audioSourceClick; operations playGame, back
    static void describe(eng::Fields<GameControllerPractice>& f);

    // Articles a practice cart holds: as many as the rack hands over.
    static constexpr int ARTICLES_IN_CART = 5;
    // How many articles there are to draw from (ids 0 .. articleCount - 1).
    int articleCount = 8;
    std::shared_ptr<eng::AudioClip> audioClipChoose;
    // On an object that stays active while the minigames run, so a click is heard to its end.
    eng::Ref<eng::AudioSource> audioSourceClick;

    // The minigame (its object's name) the practice screen opens on when it loads next; empty
    // opens on the choice.
    static inline std::string startOn;
    static void resetForTests() { startOn.clear(); }

    // Five different articles, in a random order, into the rack's hand-over arrays.
    static void fillCart(int articleCount);

    void Init() override;
    void Restart() override {}
    void Exit() override;

    void playGame(const std::string& controllerName);
    // Back to the choice: the minigame selected before, when the choice opened the running one.
    void back();

    void start() override {}
    bool wantsUpdate() const override { return false; }

private:
    GameModel* host() const;
    void click();
};
