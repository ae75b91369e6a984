// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include "GameCommon.h"

// Keeps its object as far below the top of the view as the scene lays it out for a view
// `designHalfHeight` high each way (16:9 and wider): on a taller view (16:10, 4:3) it rises with
// the top edge instead of hanging in front of the minigame's title, which keeps its place from the
// top, and when the camera rises above its home height (the table's show) it rises with it, so no
// bare wall shows above it. The swaying things below it (SenoidalAnimation, which holds its rest
// place in the world) rise with it. A camera lower than home carries it along with the shop.
class HangFromViewTop : public eng::Component {
public:
    TOYSHOP_COMPONENT(HangFromViewTop)
    static void describe(eng::Fields<HangFromViewTop>& f);

    float designHalfHeight = 5;  // the main camera's orthographicSize the scene is laid out for

    // How far it has risen above its place in the scene.
    float risen() const { return risen_; }

    void update() override;

private:
    float risen_ = 0;
};
