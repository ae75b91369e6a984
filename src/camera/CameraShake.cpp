// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "camera/CameraShake.h"

#include "engine/core/Transform.h"

using eng::Transform;
using eng::Vec3;

TOYSHOP_REGISTER(CameraShake)

void CameraShake::describe(eng::Fields<CameraShake>& f) {
    f("shakeDuration", &CameraShake::shakeDuration);
    f("shakeAmount", &CameraShake::shakeAmount);
    f("decreaseFactor", &CameraShake::decreaseFactor);
    f.op("initShake", static_cast<void (CameraShake::*)()>(&CameraShake::initShake));
}

void CameraShake::initShake() {
    if (!camTransform) return;
    // A shake that starts during another goes on around the same rest place: the camera's place
    // now is a shaken one.
    if (!shakeIsActive) {
        originalPos = camTransform->transform()->localPosition();
        lastSet_ = originalPos;
    }
    shakeIsActive = true;
}

void CameraShake::initShake(float amount, float duration) {
    shakeAmount = amount;
    shakeDuration = duration;
    initShake();
}

namespace {
Vec3 insideUnitSphere() {
    for (;;) {
        Vec3 p{eng::Random::range(-1.0f, 1.0f), eng::Random::range(-1.0f, 1.0f), eng::Random::range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1) return p;
    }
}
}  // namespace

void CameraShake::update() {
    if (!shakeIsActive || !camTransform) return;
    Transform* t = camTransform->transform();
    // A tween that moved the camera since the last frame wrote where it should stand now: the
    // shake goes on around that place instead of pulling the camera back (axis by axis, as a
    // tween may move one axis only).
    Vec3 now = t->localPosition();
    if (now.x != lastSet_.x) originalPos.x = now.x;
    if (now.y != lastSet_.y) originalPos.y = now.y;
    if (now.z != lastSet_.z) originalPos.z = now.z;
    if (shakeDuration > 0) {
        t->setLocalPosition(originalPos + insideUnitSphere() * shakeAmount);
        shakeDuration -= world()->deltaTime() * decreaseFactor;
    } else {
        shakeIsActive = false;
        shakeDuration = 0;
        t->setLocalPosition(originalPos);
    }
    lastSet_ = t->localPosition();
}
