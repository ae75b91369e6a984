// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include "GameCommon.h"

// The main screen's interface holder; it has no behaviour of its own yet.
class GameUI : public eng::Component {
public:
    TOYSHOP_COMPONENT(GameUI)
    bool wantsUpdate() const override { return false; }
};
