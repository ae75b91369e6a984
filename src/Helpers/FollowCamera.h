// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include "GameCommon.h"

namespace Helpers {

// Follows a target with a smoothed motion and a look-ahead in the direction it moves sideways;
// without a target it looks for the object tagged "Player" twice a second.
class FollowCamera : public eng::Component {
public:
    TOYSHOP_COMPONENT(FollowCamera)
    static void describe(eng::Fields<FollowCamera>& f);

    eng::Ref<eng::GameObject> target;
    float damping = 1;
    float lookAheadFactor = 3;
    float lookAheadReturnSpeed = 0.5f;
    float lookAheadMoveThreshold = 0.1f;
    float yPosRestriction = -1;
    bool follow = true;

    float offsetZ = 0;
    eng::Vec3 lastTargetPosition{0, 0, 0};
    eng::Vec3 currentVelocity{0, 0, 0};
    eng::Vec3 lookAheadPos{0, 0, 0};
    float nextTimeToSearch = 0;

    void reset();

    void start() override;
    void lateUpdate() override;
    void update() override {}

private:
    void findPlayer();
};

}  // namespace Helpers
