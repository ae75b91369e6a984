// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "input/ScalePulse.h"

#include "engine/tween/Tweens.h"

using eng::GameObject;
using eng::Vec3;

// Restarts the pulse from originalScale, killing older tweens before the reset so none can
// overwrite it. Each loop takes `seconds`, so 0.25 lasts 0.5 s in all.
void ScalePulse::play(GameObject* object, Vec3 originalScale, float to, float seconds) {
    auto& tweens = eng::Tweens::of(*object->world());
    tweens.kill(object);
    object->transform()->setLocalScale(originalScale);
    tweens.scale(object, to, seconds)->setLoops(2, eng::LoopType::Yoyo)->setEase(eng::Ease::InOutSine);
}
