// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Registry.h"

namespace eng {

class SkeletonAnimation;
struct Bone;
class SkeletonUtilityBone;
class SkeletonUtilityConstraint;

// Puts a skeleton's bones within reach of scene objects. It sits on the object of a
// SkeletonAnimation and, once a frame inside that skeleton's update (after the animations are
// applied, before the final bone world transforms):
//   1. moves every following bone object onto its bone's animated pose,
//   2. runs every enabled constraint below it, in the order they were enabled,
//   3. puts every overriding bone where its object now is.
// Bone objects and constraints find their utility among their own object and its parents.
class SkeletonUtility : public Component {
public:
    TOYSHOP_COMPONENT(SkeletonUtility)
    static void describe(Fields<SkeletonUtility>&) {}

    SkeletonAnimation* skeletonAnimation();

    void addBone(SkeletonUtilityBone* bone);
    void removeBone(SkeletonUtilityBone* bone);
    void addConstraint(SkeletonUtilityConstraint* constraint);
    void removeConstraint(SkeletonUtilityConstraint* constraint);

    void onEnable() override;
    void onDisable() override;
    bool wantsUpdate() const override { return false; }

private:
    void run(SkeletonAnimation& anim);

    Ref<SkeletonAnimation> anim_;
    int hookId_ = 0;
    std::vector<Ref<SkeletonUtilityBone>> bones_;
    std::vector<Ref<SkeletonUtilityConstraint>> constraints_;
};

// A scene object tied to one bone. `Follow` places the object on the bone every frame (position,
// and rotation and scale when asked); `Override` does the opposite: the bone is put where the
// object is, so code or a constraint can steer the bone by moving the object.
class SkeletonUtilityBone : public Component {
public:
    TOYSHOP_COMPONENT(SkeletonUtilityBone)
    static void describe(Fields<SkeletonUtilityBone>& f);

    enum class Mode { Follow, Override };

    std::string boneName;
    Mode mode = Mode::Follow;
    bool followRotation = true;
    bool followScale = false;

    // The bone, looked up by name on first use; null (logged once) when the skeleton lacks it.
    Bone* bone(SkeletonAnimation& anim);
    void follow(SkeletonAnimation& anim);
    void override(SkeletonAnimation& anim);

    void onEnable() override;
    void onDisable() override;
    bool wantsUpdate() const override { return false; }

private:
    Ref<SkeletonUtility> utility_;
    int boneIndex_ = -1;
    const void* boneOf_ = nullptr;  // the skeleton data the index was found in
    bool warned_ = false;
};

// Base of constraints run by a SkeletonUtility: `doUpdate` is called once per skeleton update
// while the constraint is enabled on an active object.
class SkeletonUtilityConstraint : public Component {
public:
    virtual void doUpdate(float dt) = 0;

    void onEnable() override;
    void onDisable() override;
    bool wantsUpdate() const override { return false; }

protected:
    Ref<SkeletonUtility> utility;
};

}  // namespace eng
