// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <optional>

#include "GameCommon.h"

// One of the counter's cabinet drawers: `pull` slides its front out a little towards the child
// and pushes it back in, in time with the scene's sound of it (a knock out, a knock in). A pull
// while one runs starts over from the closed front. A drawer the screen's edge cuts (the payment
// view looks further right) takes no touch until it is whole in view again.
class CabinetDrawer : public eng::Component {
public:
    TOYSHOP_COMPONENT(CabinetDrawer)
    static void describe(eng::Fields<CabinetDrawer>& f);  // pullDown, pullScale; operation pull

    float pullDown = 0.2f;   // world units the front comes down as it comes out
    float pullScale = 1.05f;  // and how much nearer it looks
    static constexpr float OUT_SECONDS = 0.17f;
    static constexpr float STAY_SECONDS = 0.15f;
    static constexpr float IN_SECONDS = 0.18f;

    void pull();
    bool isOut() const;
    void update() override;

private:
    std::optional<eng::Vec3> closedAt_;
    eng::Vec3 closedScale_{1, 1, 1};
};
