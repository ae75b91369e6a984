// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include "GameCommon.h"
#include "engine/audio/AudioSource.h"

// A pinwheel a child keeps spinning by holding it. Each frame of the hold (`push`, bound to the
// hold button's onPressed) adds `pushSpin` degrees a second, up to `topSpin`; let go, the blades
// slow down on their own by `slowDown` degrees a second every second. `whirr`, a looping sound,
// plays from the start of a hold (`holdBegan`) to its end (`holdEnded`).
class Pinwheel : public eng::Component {
public:
    TOYSHOP_COMPONENT(Pinwheel)
    // blades, pushSpin, topSpin, slowDown, whirr; operations push, holdBegan, holdEnded
    static void describe(eng::Fields<Pinwheel>& f);

    eng::Ref<eng::GameObject> blades;  // what turns; this object when empty
    float pushSpin = 30;
    float topSpin = 900;
    float slowDown = 300;
    eng::Ref<eng::AudioSource> whirr;

    float spin = 0;  // degrees a second, clockwise

    void push();
    void holdBegan();
    void holdEnded();

    void update() override;
    void onDisable() override { holdEnded(); }
};
