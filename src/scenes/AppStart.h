// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include "GameCommon.h"

// Starts the application-wide services, in their order, as soon as the first scene loads:
// the language manager, the sound and string tables, then the application-wide touch dispatcher. Later scenes that carry it again
// change nothing, since each service starts only once.
class AppStart : public eng::Component {
public:
    TOYSHOP_COMPONENT(AppStart)
    // The language manager, the sound and string tables, the touch dispatcher.
    static void startServices();
    void awake() override;
    bool wantsUpdate() const override { return false; }
};
