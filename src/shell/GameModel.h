// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <string>
#include <vector>

#include "GameCommon.h"
#include "minigames/MinigameBaseController.h"
#include "minigames/MinigameHost.h"

// Design name: the practice screen's minigame host, not a data model.
// A minigame host like Game, for screens that let a grown-up pick the minigame: it remembers the
// minigame selected before, so a back button can return to it, and finds a minigame by the name
// of its object. It makes sure the application-wide touch dispatcher runs, and leaves the
// language as it is.
class GameModel : public MinigameHost {
public:
    TOYSHOP_COMPONENT(GameModel)
    // operations selectGame (index), selectGameByName (object name), backGame
    static void describe(eng::Fields<GameModel>& f);

    static constexpr int MINIGAME_MAIN = 0;
    std::vector<eng::Ref<MinigameBaseController>> gameControllers;
    eng::Ref<MinigameBaseController> actualGameController;
    // The selected minigame and the one selected before it, kept for the whole run of the game;
    // -1 before any selection.
    static inline int game = -1;
    static inline int lastGame = -1;

    static void resetForTests() {
        game = -1;
        lastGame = -1;
    }

    void selectGame(int index) override;
    // The first minigame, in child order, whose object is named exactly `controllerName`; nothing
    // happens when none is.
    void selectGame(const std::string& controllerName);
    void backGame();

    void start() override;
    bool wantsUpdate() const override { return false; }

private:
    bool validIndex(int index) const;
    void run(int index);
};
