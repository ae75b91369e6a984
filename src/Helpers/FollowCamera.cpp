// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "Helpers/FollowCamera.h"

#include <cmath>

#include "engine/core/Transform.h"

using eng::GameObject;
using eng::Vec3;

namespace Helpers {

// Eases this object toward a target after the frame's updates. start notes the target's position
// and the depth between the two; lateUpdate compares the target's x with the previous frame's,
// sets or shrinks the sideways lead, and smooths toward the sum. A frame without a target is spent
// on the search alone.
TOYSHOP_REGISTER(FollowCamera)

void FollowCamera::describe(eng::Fields<FollowCamera>& f) {
    f("target", &FollowCamera::target);
    f("damping", &FollowCamera::damping);
    f("lookAheadFactor", &FollowCamera::lookAheadFactor);
    f("lookAheadReturnSpeed", &FollowCamera::lookAheadReturnSpeed);
    f("lookAheadMoveThreshold", &FollowCamera::lookAheadMoveThreshold);
    f("yPosRestriction", &FollowCamera::yPosRestriction);
    f("follow", &FollowCamera::follow);
    f.op("reset", &FollowCamera::reset);
}

void FollowCamera::start() {
    if (!target) return;
    lastTargetPosition = target->transform()->position();
    offsetZ = (transform()->position() - target->transform()->position()).z;
}

void FollowCamera::reset() {
    transform()->setPosition({0, 0, -10});
    follow = false;
    lastTargetPosition = {};
    currentVelocity = {};
    lookAheadPos = {};
}

void FollowCamera::lateUpdate() {
    if (!follow) return;
    if (!target) {
        findPlayer();
        return;
    }
    float dt = world()->deltaTime();
    Vec3 at = target->transform()->position();
    float dx = at.x - lastTargetPosition.x;
    // The threshold is a distance per frame, not a speed: 0.1 at 60 frames a second means moving
    // faster than 6 units a second.
    if (std::fabs(dx) > lookAheadMoveThreshold) {
        lookAheadPos = {lookAheadFactor * (dx > 0 ? 1.0f : -1.0f), 0, 0};
    } else {
        // Back toward nothing by at most frame time x return speed.
        float step = dt * lookAheadReturnSpeed, len = lookAheadPos.length();
        lookAheadPos = len <= step ? Vec3{} : lookAheadPos - lookAheadPos * (step / len);
    }
    Vec3 goal = at + lookAheadPos + Vec3{0, 0, 1} * offsetZ;
    Vec3 next = eng::smoothDamp(transform()->position(), goal, currentVelocity, damping, dt);
    // Clamped after smoothing, so the camera's own height stays at or above the limit wherever the
    // goal lies.
    next.y = std::max(next.y, yPosRestriction);
    transform()->setPosition(next);
    lastTargetPosition = at;
}

void FollowCamera::findPlayer() {
    if (!follow || world()->time() < nextTimeToSearch) return;
    if (GameObject* player = world()->findWithTag("Player")) target = player;
    // The wait is set whether or not a player was found.
    nextTimeToSearch = static_cast<float>(world()->time()) + 0.5f;
}

}  // namespace Helpers
