// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include "GameCommon.h"
#include "engine/audio/AudioSource.h"

// Puffs a drifting row of clouds: `puff` swells every cloud of the row (its Parallax chain, or the
// object itself when it has none) to `scale` and back, and plays `audioSource` if set. A window
// whose sky a child taps binds it to its touch.
class CloudPuff : public eng::Component {
public:
    TOYSHOP_COMPONENT(CloudPuff)
    // scale, audioSource; operation puff
    static void describe(eng::Fields<CloudPuff>& f);

    float scale = 1.12f;
    eng::Ref<eng::AudioSource> audioSource;

    static constexpr float PULSE_SECONDS = 0.25f;

    void puff();
    void start() override;
    bool wantsUpdate() const override { return false; }

private:
    eng::Vec3 rest_{1, 1, 1};
};
