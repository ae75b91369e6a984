// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include "GameCommon.h"

class Intro : public eng::Component {
public:
    TOYSHOP_COMPONENT(Intro)
    static void describe(eng::Fields<Intro>& f);  // loadingSprite
    static constexpr float ANIM_DURATION = 5.9f;
    eng::Ref<eng::GameObject> loadingSprite;

    void start() override;
    bool wantsUpdate() const override { return false; }

    // Start-up measurements skip the timed waits of the start screens.
    static void skipWaits(bool on) { skipWaits_ = on; }
    static float waitOf(float seconds) { return skipWaits_ ? 0.0f : seconds; }

private:
    void showLoading();
    eng::Sequence changeScene();
    static inline bool skipWaits_ = false;
};
