// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "shop/Pinwheel.h"

#include <algorithm>
#include <cmath>

// Keeps one speed, spin, which push raises and update turns into an angle and then wears down. The
// hold operations touch only the sound, so the blades coast on after it stops.
TOYSHOP_REGISTER(Pinwheel)

void Pinwheel::describe(eng::Fields<Pinwheel>& f) {
    f("blades", &Pinwheel::blades);
    f("pushSpin", &Pinwheel::pushSpin);
    f("topSpin", &Pinwheel::topSpin);
    f("slowDown", &Pinwheel::slowDown);
    f("whirr", &Pinwheel::whirr);
    f.op("push", &Pinwheel::push);
    f.op("holdBegan", &Pinwheel::holdBegan);
    f.op("holdEnded", &Pinwheel::holdEnded);
}

void Pinwheel::push() { spin = std::min(topSpin, spin + std::max(0.0f, pushSpin)); }

void Pinwheel::holdBegan() {
    if (!whirr) return;
    whirr->loop = true;
    // A hold that begins while the sound still plays does not restart it.
    if (!whirr->isPlaying()) whirr->play();
}

void Pinwheel::holdEnded() {
    if (whirr) whirr->stop();
}

void Pinwheel::update() {
    if (spin <= 0) return;
    float dt = world()->deltaTime();
    eng::GameObject* turning = blades ? blades.get() : gameObject();
    eng::Vec3 e = turning->transform()->localEulerAngles();
    float z = e.z - spin * dt;
    // For example, -10 has floor -1, so it becomes 350.
    z -= 360.0f * std::floor(z / 360.0f);  // stays in [0, 360) however long it spins
    turning->transform()->setLocalEulerAngles({e.x, e.y, z});
    spin = std::max(0.0f, spin - std::max(0.0f, slowDown) * dt);
}
