// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include "GameCommon.h"

// Wobbles an object around the place it was created at: a sine wave along x and along y, and a
// rocking of its z angle. With `activeWithDistance` it only wobbles while `target` is nearer than
// `minDistance` (in x and y), and holds still where the last wave left it otherwise.
class SenoidalAnimation : public eng::Component {
public:
    TOYSHOP_COMPONENT(SenoidalAnimation)
    static void describe(eng::Fields<SenoidalAnimation>& f);

    bool work = true;
    bool sinInX = true;
    float velocityInX = 1;  // radians per second
    float factorOfX = 1;    // world units
    bool sinInY = false;
    float velocityInY = 1;
    float factorOfY = 1;
    bool sinInAngle = false;
    float rps = 1;             // radians per second
    float rangeOfAngle = 45;   // full swing, degrees
    bool activeWithDistance = false;
    float minDistance = 5;
    bool startValueWithDistance = false;
    float startValue = 0;
    eng::Ref<eng::GameObject> target;
    float progress = 0;  // wave time, seconds

    eng::Vec3 position{0, 0, 0};  // rest position: the world position at creation

    void awake() override;
    void update() override;

private:
    void applyWave(float dt);

    float startAngle = 0;
    bool hasCome = false;
};
