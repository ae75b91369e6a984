// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include "GameCommon.h"
#include "engine/audio/AudioSource.h"

class TouchGameObject;

// Design name: TGO is TouchGameObject; this is its squeeze when held.
// The press answer of a TouchGameObject on the same object: each hold starts a squash of the
// object's scale to `scale` and back (0.5 s in all) and plays `audioSource`, if set.
class TGOScaleAnimation : public eng::Component {
public:
    TOYSHOP_COMPONENT(TGOScaleAnimation)
    // scale, audioSource
    static void describe(eng::Fields<TGOScaleAnimation>& f);

    static constexpr float PULSE_SECONDS = 0.25f;

    float scale = 1.1f;
    eng::Ref<eng::AudioSource> audioSource;
    eng::Vec3 originalScale{1, 1, 1};
    eng::Ref<TouchGameObject> touchGameObject;

    void touchBegan(int touchFingerId, eng::Vec2 touchPosition);
    void toucEnded(int touchFingerId, eng::Vec2 touchPosition);

    void start() override;
    bool wantsUpdate() const override { return false; }
};
