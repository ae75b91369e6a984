// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "Helpers/FixedSkeletonUtilityEyeConstraint.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

using eng::Transform;
using eng::Vec3;

namespace Helpers {

// Moves a group of eyes around their rest places toward a point. awake records each eye's local
// rest position and the middle of them all; doUpdate turns the target into one shared offset and
// steps each eye toward its rest place plus that offset. Rest places are stored in the parent's
// space and converted to world space on each use, so they follow a moving face. lookAt and
// lookAhead just change what the next doUpdate aims for.
TOYSHOP_REGISTER(FixedSkeletonUtilityEyeConstraint)

void FixedSkeletonUtilityEyeConstraint::describe(eng::Fields<FixedSkeletonUtilityEyeConstraint>& f) {
    f("eyes", &FixedSkeletonUtilityEyeConstraint::eyes);
    f("radius", &FixedSkeletonUtilityEyeConstraint::radius);
    f("target", &FixedSkeletonUtilityEyeConstraint::target);
    f("targetPosition", &FixedSkeletonUtilityEyeConstraint::targetPosition);
    f("speed", &FixedSkeletonUtilityEyeConstraint::speed);
}

void FixedSkeletonUtilityEyeConstraint::awake() {
    origins.clear();
    // An empty slot still gets an entry, so origins[i] keeps belonging to eyes[i].
    for (auto& eye : eyes) origins.push_back(eye ? eye->transform()->localPosition() : Vec3{});
    if (origins.empty()) {
        eng::Log::warning("object " + gameObject()->path() + ": FixedSkeletonUtilityEyeConstraint.eyes: no eyes given");
        return;
    }
    // The middle of the smallest box around the rest places.
    Vec3 lo = origins[0], hi = origins[0];
    for (const Vec3& o : origins) {
        lo = {std::min(lo.x, o.x), std::min(lo.y, o.y), std::min(lo.z, o.z)};
        hi = {std::max(hi.x, o.x), std::max(hi.y, o.y), std::max(hi.z, o.z)};
    }
    centerPoint = (lo + hi) * 0.5f;
}

// There is no editing mode in the game: enabling and disabling always reach the constraint base.
void FixedSkeletonUtilityEyeConstraint::onEnable() { eng::SkeletonUtilityConstraint::onEnable(); }
void FixedSkeletonUtilityEyeConstraint::onDisable() { eng::SkeletonUtilityConstraint::onDisable(); }

Vec3 FixedSkeletonUtilityEyeConstraint::worldOfLocal(size_t eye, Vec3 local) const {
    const Transform* parent = eyes[eye] ? eyes[eye]->transform()->parent() : nullptr;
    return parent ? parent->transformPoint(local) : local;
}

Vec3 FixedSkeletonUtilityEyeConstraint::restCenter() const {
    // The centre is converted through the first eye's parent, so it fits eyes that share that
    // parent.
    return eyes.empty() ? transform()->position() : worldOfLocal(0, centerPoint);
}

void FixedSkeletonUtilityEyeConstraint::lookAt(Vec3 world) {
    targetPosition = world;
    ahead = false;
}

bool FixedSkeletonUtilityEyeConstraint::eyesAtRest() const {
    if (origins.size() != eyes.size()) return false;
    for (size_t i = 0; i < eyes.size(); ++i) {
        if (!eyes[i]) continue;
        Vec3 p = eyes[i]->transform()->localPosition();
        // Exact comparison works because doUpdate writes these same x and y values on arrival. z
        // is left out, as the eyes are not moved in depth.
        if (p.x != origins[i].x || p.y != origins[i].y) return false;
    }
    return true;
}

void FixedSkeletonUtilityEyeConstraint::doUpdate(float dt) {
    if (origins.size() != eyes.size() || eyes.empty()) return;
    bool resting = ahead && !target;
    // Looking ahead with every eye already in its rest place, riding on the face: nothing moves.
    if (resting && eyesAtRest()) return;
    Vec3 goal{0, 0, 0};
    if (!resting) {
        if (target) targetPosition = target->transform()->position();
        goal = targetPosition - restCenter();
        goal.z = 0;
        float length = goal.length();
        // Longer offsets are cut to length 1 and shorter ones kept, so a near target pulls the
        // eyes less: (3, 4) becomes (0.6, 0.8), while (0.3, 0) stays. With radius 0.5 and scale 1
        // the first moves an eye by (0.3, 0.4).
        if (length > 1) goal = goal / length;
    }
    float scale = std::fabs(transform()->lossyScale().x);
    float step = speed * dt;
    for (size_t i = 0; i < eyes.size(); ++i) {
        if (!eyes[i]) continue;
        Transform* t = eyes[i]->transform();
        Vec3 aim = worldOfLocal(i, origins[i]) + goal * (radius * scale);
        Vec3 at = t->position();
        Vec3 d = aim - at;
        d.z = 0;
        float distance = d.length();
        if (distance <= step || distance <= 0) {
            // Arrived. Back at rest, the eye takes its rest place exactly, so that it stays there.
            if (resting) t->setLocalPosition({origins[i].x, origins[i].y, t->localPosition().z});
            else t->setPosition({aim.x, aim.y, at.z});
        } else {
            // At speed 10 and a frame of 0.02 s the step is 0.2, so an eye 0.5 away covers 0.4 of
            // the way.
            t->setPosition(at + d * (step / distance));
        }
    }
}

}  // namespace Helpers
