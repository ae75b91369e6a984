// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace eng {

class SkeletonAnimation;

// Advances every enabled SkeletonAnimation of a world in the skeleton phase of the frame: after
// the per-frame calls, sequences, tweens and late per-frame calls, before rendering.
class SkeletonSystem : public WorldService {
public:
    explicit SkeletonSystem(World&) {}
    static SkeletonSystem& of(World& world) { return world.service<SkeletonSystem>(); }

    void add(SkeletonAnimation* skeleton);
    void remove(SkeletonAnimation* skeleton);
    void onSkeleton(float dt) override;

private:
    std::vector<Ref<SkeletonAnimation>> skeletons_;
};

}  // namespace eng
