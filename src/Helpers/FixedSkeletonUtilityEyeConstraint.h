// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <vector>

#include "GameCommon.h"
#include "engine/skeleton/SkeletonUtility.h"

namespace Helpers {

// Eyes that look at something: each eye bone object (a SkeletonUtilityBone overriding its bone)
// moves from its rest place towards `targetPosition` (or `target`, when set) by at most `radius`,
// at `speed`. The rest places are where the eyes are when the constraint is created; a target on
// their centre puts them back there.
//
// `lookAhead` sends the eyes back to their rest places on the face wherever the face is when the
// skeleton runs; until something is looked at again (`lookAt`) the constraint does nothing once
// they are there. A `target` is always looked at.
class FixedSkeletonUtilityEyeConstraint : public eng::SkeletonUtilityConstraint {
public:
    TOYSHOP_COMPONENT(FixedSkeletonUtilityEyeConstraint)
    static void describe(eng::Fields<FixedSkeletonUtilityEyeConstraint>& f);

    std::vector<eng::Ref<eng::GameObject>> eyes;
    float radius = 0.5f;  // local units, scaled by this object's transform
    eng::Ref<eng::GameObject> target;
    eng::Vec3 targetPosition{0, 0, 0};
    float speed = 10;  // world units per second

    // The world point at the centre of the eyes' rest places: looking there is looking ahead.
    eng::Vec3 restCenter() const;

    // Looks at a world point (sets `targetPosition`).
    void lookAt(eng::Vec3 world);
    // Looks straight ahead: `targetPosition` is left as it was.
    void lookAhead() { ahead = true; }
    bool looksAhead() const { return ahead; }
    // Every eye is exactly in its rest place on the face.
    bool eyesAtRest() const;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void doUpdate(float dt) override;

private:
    eng::Vec3 worldOfLocal(size_t eye, eng::Vec3 local) const;

    std::vector<eng::Vec3> origins;
    eng::Vec3 centerPoint{0, 0, 0};
    bool ahead = false;
};

}  // namespace Helpers
