// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <functional>

#include "GameCommon.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Gradient.h"
#include "engine/skeleton/SkeletonAnimation.h"

// A celebration balloon: it rises from the bottom of the view, sways, and bursts when touched.
class Balloon : public eng::Component {
public:
    TOYSHOP_COMPONENT(Balloon)
    static void describe(eng::Fields<Balloon>& f);
    using BalloonCallback = std::function<void(eng::Vec2 burstPosition)>;

    // Degrees to each side: the sway runs from -15 to 15.
    static constexpr float rotateAmount = 15.0f;
    static constexpr float rotateSpeed = 4.0f;
    static constexpr float riseSpeed = 2.75f;

    // Called once the burst animation has finished, not at the touch; a balloon that floats away
    // never calls it.
    BalloonCallback onBurst;
    eng::Gradient randomColors;
    float angle = 0;
    eng::Vec3 wind{0, 0, 0};
    // Units per second, put together once in start(): a wind of 0.5 gives (0.5, 2.75, 0).
    eng::Vec3 vMove{0, 0, 0};
    eng::Ref<eng::SkeletonAnimation> skeletonAnimation;
    eng::Ref<eng::AudioSource> audioSource;
    int colorType = 0;
    // awake() sets this to 10 again, so a value given earlier is lost.
    float topLimit = 10;
    bool isBurst = false;

    void burst();
    int getColor() const { return colorType; }
    void setOnBurst(BalloonCallback cb) { onBurst = std::move(cb); }
    void completeAnimation(eng::TrackEntry& entry);

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    // 0 means that no listener was added, and onDestroy then has nothing to remove.
    int listener_ = 0;
};
