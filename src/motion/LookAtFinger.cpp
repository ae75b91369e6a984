// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "motion/LookAtFinger.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

// Steers an eye constraint from the current touches: update picks one finger that is still down,
// turns its screen position into a world point through the main camera and passes it to the eyes.
// The finger's id is kept between frames so that a second touch does not take over.
TOYSHOP_REGISTER(LookAtFinger)

void LookAtFinger::update() {
    // Looked up again each frame until found, so the constraint may be added after this component.
    if (!eyes) eyes = getComponent<Helpers::FixedSkeletonUtilityEyeConstraint>();
    if (!rig) rig = getComponent<eng::SkeletonUtility>();
    if (!eyes) return;
    const eng::Touch* down = nullptr;
    for (const eng::Touch& t : eng::Input::of(*world()).touches()) {
        if (t.phase == eng::TouchPhase::Ended || t.phase == eng::TouchPhase::Canceled) continue;
        // The finger already followed keeps the eyes; otherwise the first one down.
        if (!down || t.fingerId == finger) down = &t;
    }
    eng::Camera* cam = eng::Camera::main();
    if (!down || !cam) {
        finger = -1;
        eyes->lookAhead();
        if (rig && rig->enabled() && !eyes->target && eyes->eyesAtRest()) rig->setEnabled(false);
        return;
    }
    finger = down->fingerId;
    if (rig && !rig->enabled()) rig->setEnabled(true);
    eyes->lookAt(cam->screenToWorldPoint({down->position.x, down->position.y, 0}));
}
