// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include "GameCommon.h"
#include "engine/audio/AudioSource.h"

class DragGameObject;

// A toy of the shop's own, on a shelf or at the window, that a child may play with while a
// minigame waits. Its press answer comes from its touch target (TouchGameObject with
// TGOScaleAnimation); this keeps it in its place:
// - a toy that can be dragged (DragGameObject) rides in front of the minigames while held and,
//   let go, hops back to its place and lands with `audioSourceLand`;
// - while `coveredBy` is shown (the checkout, whose register stands in front of the shelves),
//   its collider is off, so a touch on what covers it never reaches it.
class ShelfToy : public eng::Component {
public:
    TOYSHOP_COMPONENT(ShelfToy)
    // coveredBy, liftedOrder, homeSeconds, audioSourceLand
    static void describe(eng::Fields<ShelfToy>& f);

    eng::Ref<eng::GameObject> coveredBy;
    int liftedOrder = 25;
    float homeSeconds = 0.45f;
    eng::Ref<eng::AudioSource> audioSourceLand;

    static constexpr float HOP_HEIGHT = 0.8f;
    static constexpr float LAND_SQUASH = 1.12f;

    bool atHome() const { return !away_; }

    void start() override;
    void update() override;

private:
    void goHome();
    void landed();

    eng::Vec3 home_{0, 0, 0};
    eng::Vec3 homeScale_{1, 1, 1};
    int homeOrder_ = 0;
    bool away_ = false;
    bool homing_ = false;
    eng::Ref<DragGameObject> drag_;
};
