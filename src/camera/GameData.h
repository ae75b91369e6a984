// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include "GameCommon.h"

// Game-wide configuration. It is a component only so a scene may carry it; all of it is static.
class GameData : public eng::Component {
public:
    TOYSHOP_COMPONENT(GameData)

    static constexpr bool IS_LANDSCAPE = true;
    // World points under the screen's bottom-left and top-right corners, taken from the main
    // camera the first time either is asked for, and kept for the whole run.
    static eng::Vec3 bottomLimit();
    static eng::Vec3 topLimit();

    static void resetForTests();
    bool wantsUpdate() const override { return false; }

private:
    static void computeLimits();
};
