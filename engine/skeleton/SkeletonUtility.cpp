// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/skeleton/SkeletonUtility.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace eng {

// Ties scene objects to the bones of a skeleton, in both directions. Bones and constraints look up
// their SkeletonUtility when enabled and join its lists, while the utility hooks itself into the
// update of the SkeletonAnimation on its own object. Each call of that hook goes through run(),
// which lets following objects read the pose, then lets constraints move objects, then writes the
// overriding objects' positions back to their bones. Bones are resolved by name once per skeleton
// data and reached by index afterwards.
TOYSHOP_REGISTER(SkeletonUtility)
TOYSHOP_REGISTER(SkeletonUtilityBone)

template <>
struct FieldCodec<SkeletonUtilityBone::Mode> {
    static void load(SkeletonUtilityBone::Mode& dst, const FieldValue& j, LoadContext& ctx, const std::string& field) {
        loadNamedEnum(dst, j, ctx, field, {"Follow", "Override"});
    }
    static void copy(SkeletonUtilityBone::Mode& dst, const SkeletonUtilityBone::Mode& src, CopyContext&) { dst = src; }
};

namespace {

// Keeps the order of first insertion, which for constraints is the order they run in; adding an
// item already listed changes nothing.
template <class T>
void addOnce(std::vector<Ref<T>>& list, T* item) {
    for (auto& r : list)
        if (r == item) return;
    list.emplace_back(item);
}

// Also sweeps out references that have become null, so entries of vanished components don't pile
// up.
template <class T>
void removeFrom(std::vector<Ref<T>>& list, T* item) {
    list.erase(std::remove_if(list.begin(), list.end(), [item](const Ref<T>& r) { return !r || r == item; }), list.end());
}

}  // namespace

// ---- SkeletonUtility -----------------------------------------------------------------------

SkeletonAnimation* SkeletonUtility::skeletonAnimation() {
    if (!anim_) anim_ = getComponent<SkeletonAnimation>();
    return anim_.get();
}

void SkeletonUtility::addBone(SkeletonUtilityBone* bone) { addOnce(bones_, bone); }
void SkeletonUtility::removeBone(SkeletonUtilityBone* bone) { removeFrom(bones_, bone); }
void SkeletonUtility::addConstraint(SkeletonUtilityConstraint* c) { addOnce(constraints_, c); }
void SkeletonUtility::removeConstraint(SkeletonUtilityConstraint* c) { removeFrom(constraints_, c); }

void SkeletonUtility::onEnable() {
    SkeletonAnimation* anim = skeletonAnimation();
    if (!anim) {
        Log::warning("object " + gameObject()->path() + ": SkeletonUtility: no SkeletonAnimation on the object");
        return;
    }
    // Zero means no hook is held; enabling again with one in place must not register a second, or
    // run() would happen twice per update.
    if (hookId_ != 0) return;
    // The hook holds a Ref instead of a bare this, and checks it before each run in case the
    // component has gone.
    Ref<SkeletonUtility> self(this);
    hookId_ = anim->addUpdateHook([self](SkeletonAnimation& a) {
        if (self) self->run(a);
    });
}

void SkeletonUtility::onDisable() {
    if (hookId_ != 0 && anim_) anim_->removeUpdateHook(hookId_);
    // Cleared even when the animation is already gone, so the next onEnable registers afresh.
    hookId_ = 0;
}

void SkeletonUtility::run(SkeletonAnimation& anim) {
    // Bone objects and constraints may come and go while they run: walk copies.
    auto bones = bones_;
    // This copy serves both bone passes: a bone object added by a constraint waits for the next
    // run, while one disabled meanwhile is skipped by the checks. The mode is read again in the
    // second pass, so a constraint's change to it counts at once.
    for (auto& b : bones)
        if (b && b->isActiveAndEnabled() && b->mode == SkeletonUtilityBone::Mode::Follow) b->follow(anim);
    float dt = world()->deltaTime();
    auto constraints = constraints_;
    for (auto& c : constraints)
        if (c && c->isActiveAndEnabled()) c->doUpdate(dt);
    for (auto& b : bones)
        if (b && b->isActiveAndEnabled() && b->mode == SkeletonUtilityBone::Mode::Override) b->override(anim);
}

// ---- SkeletonUtilityBone -------------------------------------------------------------------

void SkeletonUtilityBone::describe(Fields<SkeletonUtilityBone>& f) {
    f("boneName", &SkeletonUtilityBone::boneName);
    f("mode", &SkeletonUtilityBone::mode);
    f("followRotation", &SkeletonUtilityBone::followRotation);
    f("followScale", &SkeletonUtilityBone::followScale);
}

void SkeletonUtilityBone::onEnable() {
    utility_ = gameObject()->getComponentInParent<SkeletonUtility>();
    if (utility_) utility_->addBone(this);
    else Log::warning("object " + gameObject()->path() + ": SkeletonUtilityBone: no SkeletonUtility on it or above it");
}

void SkeletonUtilityBone::onDisable() {
    if (utility_) utility_->removeBone(this);
}

Bone* SkeletonUtilityBone::bone(SkeletonAnimation& anim) {
    auto& bones = anim.skeleton().bones();
    const void* data = &anim.skeleton().data();
    // The data's address keys the cached index, so a failed lookup is remembered as -1 and not
    // repeated until the skeleton uses other data.
    if (boneOf_ != data) {
        boneOf_ = data;
        Bone* found = anim.findBone(boneName);
        boneIndex_ = found ? static_cast<int>(found - bones.data()) : -1;
        if (!found && !warned_) {
            warned_ = true;
            Log::warning("object " + gameObject()->path() + ": SkeletonUtilityBone.boneName: skeleton " +
                         anim.skeletonPath + " has no bone named " + boneName);
        }
    }
    // An index is kept instead of a pointer, and it is checked against the current bone list on
    // every call.
    return boneIndex_ >= 0 && boneIndex_ < static_cast<int>(bones.size()) ? &bones[boneIndex_] : nullptr;
}

void SkeletonUtilityBone::follow(SkeletonAnimation& anim) {
    Bone* b = bone(anim);
    if (!b) return;
    transform()->setPosition(anim.boneWorldPosition(*b));
    if (followRotation) transform()->setEulerAngles({0, 0, anim.boneWorldRotation(*b)});
    if (followScale) {
        // The x and y scales are the lengths of (a, b) and (c, d): a = 0, b = 2 gives 2, and a
        // pure rotation gives 1 and 1. The object keeps its own z scale.
        const BoneMatrix& m = b->world;
        Vec3 s = transform()->localScale();
        transform()->setLocalScale({std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d), s.z});
    }
}

void SkeletonUtilityBone::override(SkeletonAnimation& anim) {
    // Only the position goes to the bone; followRotation and followScale play no part here.
    if (Bone* b = bone(anim)) anim.setBoneWorldPosition(*b, transform()->position());
}

// ---- SkeletonUtilityConstraint -------------------------------------------------------------

void SkeletonUtilityConstraint::onEnable() {
    utility = gameObject()->getComponentInParent<SkeletonUtility>();
    if (utility) utility->addConstraint(this);
    else Log::warning("object " + gameObject()->path() + ": " + typeName() + ": no SkeletonUtility on it or above it");
}

void SkeletonUtilityConstraint::onDisable() {
    if (utility) utility->removeConstraint(this);
}

}  // namespace eng
