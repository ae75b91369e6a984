// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

// A skeleton file: read into skeleton data, then every animation played on an instance, posed and
// laid out at the start, in between, past its end and after a long jump in time.
#include "FuzzSupport.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool rooted = [] {
        eng::Assets::instance().setRoot(TOYSHOP_SOURCE_RESOURCES);  // the sprites it names
        return true;
    }();
    (void)rooted;
    fuzz::quietLog();
    auto skeletonData = eng::SkeletonData::parse(fuzz::text(data, size), "skeletons/fuzz");
    if (!skeletonData) return 0;
    eng::Skeleton skeleton(skeletonData);
    eng::AnimationState state(skeletonData);
    int completions = 0;
    state.addCompleteListener([&](eng::TrackEntry&) { ++completions; });
    auto pose = [&](float dt) {
        state.update(dt);
        state.apply(skeleton);
        skeleton.updateWorldTransform();
        for (auto& slot : skeleton.slots()) (void)skeleton.attachmentMatrix(slot);
    };
    pose(0);
    bool loop = false;
    for (auto& [name, animation] : skeletonData->animations) {
        state.setAnimation(0, name, loop);
        state.addAnimation(1, name, !loop, 0.1f);
        loop = !loop;
        for (float dt : {0.0f, 1.0f / 60.0f, 0.25f, 1.0f, 1000.0f}) pose(dt);
        (void)skeleton.findSlot(name);
        (void)skeleton.findBone(name);
    }
    state.clearTracks();
    pose(1.0f / 60.0f);
    return 0;
}
