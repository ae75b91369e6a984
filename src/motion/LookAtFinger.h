// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include "GameCommon.h"
#include "Helpers/FixedSkeletonUtilityEyeConstraint.h"

// Points the eyes of its object's FixedSkeletonUtilityEyeConstraint at the finger (or the mouse)
// while one is down, and back at rest once it is lifted. It only reads the touches: whatever the
// finger is on still gets it. Once the eyes are back at rest, the object's SkeletonUtility sleeps
// (switched off) until a finger comes, unless the eyes have a target of their own: the pupils ride
// on the face as the skeleton draws them.
class LookAtFinger : public eng::Component {
public:
    TOYSHOP_COMPONENT(LookAtFinger)
    static void describe(eng::Fields<LookAtFinger>&) {}

    // The finger followed this frame, or -1 when none is down.
    int followedFinger() const { return finger; }

    void update() override;

private:
    int finger = -1;
    eng::Ref<Helpers::FixedSkeletonUtilityEyeConstraint> eyes;
    eng::Ref<eng::SkeletonUtility> rig;
};
