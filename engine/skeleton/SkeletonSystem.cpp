// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/skeleton/SkeletonSystem.h"

#include <algorithm>

#include "engine/skeleton/SkeletonAnimation.h"

namespace eng {

void SkeletonSystem::add(SkeletonAnimation* skeleton) {
    for (auto& s : skeletons_)
        if (s == skeleton) return;
    skeletons_.emplace_back(skeleton);
}

void SkeletonSystem::remove(SkeletonAnimation* skeleton) {
    for (auto& s : skeletons_)
        if (s == skeleton) s.reset();
}

void SkeletonSystem::onSkeleton(float dt) {
    // A completion listener may enable or disable skeletons: the ones it enables move from the
    // next frame, the ones it disables stop at once.
    size_t n = skeletons_.size();
    for (size_t i = 0; i < n; ++i)
        if (SkeletonAnimation* s = skeletons_[i].get(); s && s->isActiveAndEnabled()) s->advance(dt);
    skeletons_.erase(std::remove_if(skeletons_.begin(), skeletons_.end(), [](auto& s) { return !s; }), skeletons_.end());
}

}  // namespace eng
