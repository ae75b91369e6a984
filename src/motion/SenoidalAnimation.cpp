// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "motion/SenoidalAnimation.h"

#include <cmath>

#include "engine/core/Transform.h"

using eng::Vec3;

// Adds sine offsets to a stored rest position and angle, all driven by one clock, progress.
// awake() stores the rest values, and update() decides by distance whether applyWave() advances
// the clock this frame. The pose is computed afresh from rest each time, so errors do not add up,
// but position changes made elsewhere are overwritten while it waves.
TOYSHOP_REGISTER(SenoidalAnimation)

void SenoidalAnimation::describe(eng::Fields<SenoidalAnimation>& f) {
    f("work", &SenoidalAnimation::work);
    f("sinInX", &SenoidalAnimation::sinInX);
    f("velocityInX", &SenoidalAnimation::velocityInX);
    f("factorOfX", &SenoidalAnimation::factorOfX);
    f("sinInY", &SenoidalAnimation::sinInY);
    f("velocityInY", &SenoidalAnimation::velocityInY);
    f("factorOfY", &SenoidalAnimation::factorOfY);
    f("sinInAngle", &SenoidalAnimation::sinInAngle);
    f("rps", &SenoidalAnimation::rps);
    f("rangeOfAngle", &SenoidalAnimation::rangeOfAngle);
    f("activeWithDistance", &SenoidalAnimation::activeWithDistance);
    f("minDistance", &SenoidalAnimation::minDistance);
    f("startValueWithDistance", &SenoidalAnimation::startValueWithDistance);
    f("startValue", &SenoidalAnimation::startValue);
    f("target", &SenoidalAnimation::target);
    f("progress", &SenoidalAnimation::progress);
}

void SenoidalAnimation::awake() {
    startAngle = transform()->eulerAngles().z;
    position = transform()->position();
}

void SenoidalAnimation::update() {
    if (!work) return;
    float dt = world()->deltaTime();
    // Without a target there is no distance to test, so the wave runs as if the option were off.
    if (!activeWithDistance || !target) {
        applyWave(dt);
        return;
    }
    Vec3 d = transform()->position() - target->transform()->position();
    if (std::sqrt(d.x * d.x + d.y * d.y) < minDistance) {
        // hasCome limits the restart to the first frame in range; set on each frame, progress
        // would never get past startValue by more than one step.
        if (startValueWithDistance && !hasCome) {
            hasCome = true;
            progress = startValue;
        }
        applyWave(dt);
    } else {
        hasCome = false;
    }
}

void SenoidalAnimation::applyWave(float dt) {
    progress += dt;
    float x = sinInX ? std::sin(progress * velocityInX) * factorOfX : 0.0f;
    float y = sinInY ? std::sin(progress * velocityInY) * factorOfY : 0.0f;
    // Half the range goes to each side: a range of 45 around a start angle of 10 swings between
    // -12.5 and 32.5 degrees. The x and y angles are set to 0.
    if (sinInAngle) transform()->setEulerAngles({0, 0, rangeOfAngle * 0.5f * std::sin(progress * rps) + startAngle});
    transform()->setPosition(position + Vec3{x, y, 0});
}
