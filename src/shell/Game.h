// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <vector>

#include "GameCommon.h"
#include "minigames/MinigameBaseController.h"
#include "minigames/MinigameHost.h"

// Design names: MINIGAME_MAIN is the rack, MINIGAME_PUZZLE the checkout, MINIGAME_RUNNER the table.
// The main screen's host: each child of its object is one minigame (0 clothes rack, 1 checkout,
// 2 toy table). Only the selected minigame runs; selecting another exits it and inits the new one.
class Game : public MinigameHost {
public:
    TOYSHOP_COMPONENT(Game)
    static void describe(eng::Fields<Game>& f);

    static constexpr int MINIGAME_MAIN = 0;
    static constexpr int MINIGAME_PUZZLE = 1;
    static constexpr int MINIGAME_RUNNER = 2;
    std::vector<eng::Ref<MinigameBaseController>> gameControllers;
    eng::Ref<MinigameBaseController> actualGameController;
    // The selected minigame, kept for the whole run of the game; -1 before any selection.
    static inline int game = -1;
    int secretCodeCounter = 0;
    bool secretCodeReady = false;

    // Presses of hidden key 0 that arm the hidden sequence.
    static constexpr int SECRET_CODE_PRESSES = 5;

    static void resetForTests() { game = -1; }

    void selectGame(int index) override;
    void goToMain() { selectGame(MINIGAME_MAIN); }
    void pressSecretCode(int code);

    void start() override;
    bool wantsUpdate() const override { return false; }

private:
    void collectControllers();
    void openParentalGate();
};
