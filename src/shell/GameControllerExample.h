// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include "minigames/MinigameBaseController.h"

// The smallest minigame: it only shows and hides its own object.
class GameControllerExample : public MinigameBaseController {
public:
    TOYSHOP_COMPONENT(GameControllerExample)
    static void describe(eng::Fields<GameControllerExample>& f) { MinigameBaseController::describe(f); }

    void Init() override { gameObject()->setActive(true); }
    void Restart() override {}
    void Exit() override { gameObject()->setActive(false); }

    void start() override {}
    bool wantsUpdate() const override { return false; }
};
