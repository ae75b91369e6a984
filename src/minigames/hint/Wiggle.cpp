// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "minigames/hint/Wiggle.h"

#include <cmath>

#include "engine/tween/Tweens.h"

namespace Wiggle {

void play(eng::GameObject* obj, float degrees, float seconds) {
    if (!obj) return;
    auto& tweens = eng::Tweens::of(*obj->world());
    tweens.kill(obj);
    eng::Ref<eng::GameObject> ref(obj);
    // Only x and y are used from here on. The swing sets z outright, so starting again in the
    // middle of a swing adds no lasting tilt.
    const eng::Vec3 upright = obj->transform()->localEulerAngles();
    tweens.value(0, 1, seconds, [ref, upright, degrees](float t) {
            if (!ref) return;
            // At t = 1/12 the sine is 1, so 12 degrees give 12 * 11/12 = 11; at t = 1 the object
            // stands at 0.
            const float swing = degrees * std::sin(t * SWINGS * 2 * 3.14159265f) * (1 - t);
            ref->transform()->setLocalEulerAngles({upright.x, upright.y, swing});
        })
        ->setTarget(obj);
}

}  // namespace Wiggle
