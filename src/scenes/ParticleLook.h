// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <string>

#include "GameCommon.h"

// Gives the particle system on the same object one of the ready-made looks ("sparkles",
// "confetti") when it is created, so scene files need not spell out every particle field.
class ParticleLook : public eng::Component {
public:
    TOYSHOP_COMPONENT(ParticleLook)
    static void describe(eng::Fields<ParticleLook>& f) { f("preset", &ParticleLook::preset); }

    std::string preset;

    void awake() override;
    bool wantsUpdate() const override { return false; }
};
