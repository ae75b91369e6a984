// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include "GameCommon.h"

// What a minigame asks of the screen that hosts it (Game on the main screen, GameModel on the
// practice one), a component on the minigames' parent object: select one of its minigames by
// its index among the children.
class MinigameHost : public eng::Component {
public:
    virtual void selectGame(int index) = 0;

    // The host of the minigame on `minigame`'s object: the host component of its parent, or null.
    static MinigameHost* of(const eng::GameObject& minigame) {
        eng::GameObject* parent = minigame.parent();
        return parent ? parent->getComponent<MinigameHost>() : nullptr;
    }
};
