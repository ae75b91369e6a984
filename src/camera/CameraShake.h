// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include "GameCommon.h"

// Shakes its object (a camera) around where it stood for a while, then puts it back exactly.
// Something else moving the camera meanwhile (a tween) moves the place it shakes around; a shake
// started during another keeps the first one's place.
class CameraShake : public eng::Component {
public:
    TOYSHOP_COMPONENT(CameraShake)
    static void describe(eng::Fields<CameraShake>& f);

    eng::Ref<eng::GameObject> camTransform;  // the object whose transform shakes
    float shakeDuration = 0;
    float shakeAmount = 0.7f;
    float decreaseFactor = 1.0f;
    eng::Vec3 originalPos{0, 0, 0};
    bool shakeIsActive = false;

    void initShake();
    void initShake(float amount, float duration);

    void awake() override { camTransform = gameObject(); }
    void update() override;

private:
    eng::Vec3 lastSet_{0, 0, 0};  // the local position the shake gave the camera last frame
};
