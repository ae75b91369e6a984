// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "shop/HangFromViewTop.h"

#include <algorithm>
#include <vector>

#include "engine/render/Camera.h"
#include "motion/SenoidalAnimation.h"

// Works out each frame how far the object should have risen, then moves it and the swaying things
// below it by the change since the last frame.
TOYSHOP_REGISTER(HangFromViewTop)

void HangFromViewTop::describe(eng::Fields<HangFromViewTop>& f) {
    f("designHalfHeight", &HangFromViewTop::designHalfHeight);
}

void HangFromViewTop::update() {
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return;
    // With designHalfHeight 5, a view of 6.25 and a camera at y 0.5 give 1.25 + 0.5 = 1.75.
    float want = std::max(0.0f, cam->orthographicSize - designHalfHeight) +
                 std::max(0.0f, cam->transform()->position().y);
    if (want == risen_) return;
    float dy = want - risen_;
    risen_ = want;
    eng::Vec3 p = transform()->localPosition();
    transform()->setLocalPosition({p.x, p.y + dy, p.z});
    std::vector<SenoidalAnimation*> swaying;
    gameObject()->getComponentsInChildren(swaying, true);
    for (auto* s : swaying) s->position.y += dy;
}
