// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include "minigames/MinigameBaseController.h"

// Design name: a stand-in minigame, not a test.
// A stand-in minigame for the main screen: shows and hides its object and its panel.
class GameControllerMainTest : public MinigameBaseController {
public:
    TOYSHOP_COMPONENT(GameControllerMainTest)
    static void describe(eng::Fields<GameControllerMainTest>& f) { MinigameBaseController::describe(f); }

    void Init() override { setActive(true); }
    void Restart() override {}
    void Exit() override { setActive(false); }

    void start() override {}
    bool wantsUpdate() const override { return false; }
};
