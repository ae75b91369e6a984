// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Renderable.h"
#include "engine/scene/Registry.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"

namespace eng {

// An animated skeleton drawn at its object. The object's transform places the whole skeleton
// (position, z rotation, scale; a negative scale mirrors it); 100 design pixels make a world
// unit. It is advanced once a frame in the skeleton phase by SkeletonSystem: tracks move on,
// completions are raised, the pose is applied, update hooks run, then bone world transforms.
class SkeletonAnimation : public Renderable {
public:
    TOYSHOP_COMPONENT(SkeletonAnimation)
    // skeleton, animation, loop, timeScale, color, sortingLayer, sortingOrder
    static void describe(Fields<SkeletonAnimation>& f);

    std::string skeletonPath;   // resource path, "skeletons/balloon_0"
    std::string animationName;  // played on track 0 when the skeleton is built
    bool loop = true;
    float timeScale = 1;
    Color color;                // tints every slot

    using UpdateHook = std::function<void(SkeletonAnimation&)>;

    // The instance is built from `skeletonPath` on first use, so components on the same object
    // may reach it in their own creation step whatever the order.
    Skeleton& skeleton();
    AnimationState& state();
    // Loads another skeleton; tracks, listeners and hooks start over.
    void setSkeleton(const std::string& resourcePath);
    // The same with data built in code (or parsed from text).
    void setSkeletonData(std::shared_ptr<const SkeletonData> data);

    Slot* findSlot(const std::string& name);
    Bone* findBone(const std::string& name);
    // Gives a slot's setup attachment its sprite (a button face chosen at run time) and shows it.
    bool setAttachmentSprite(const std::string& slotName, std::shared_ptr<Sprite> sprite);
    // Shows one of the slot's named attachments (or null) when no animation keys the slot.
    bool setAttachment(const std::string& slotName, const std::string& attachmentName);

    // Called every update after the animations are applied and before the final bone world
    // transforms: set bones' local values here. World values read inside a hook are those of
    // this frame's animated pose.
    int addUpdateHook(UpdateHook hook);
    void removeUpdateHook(int id);

    // World position and rotation (degrees) of a bone; setting the position moves the bone's
    // local x and y so that it lands on a world point.
    Vec3 boneWorldPosition(const Bone& bone);
    float boneWorldRotation(const Bone& bone);
    void setBoneWorldPosition(Bone& bone, Vec3 world);
    // The world point of a point in skeleton space (design pixels), and back.
    Vec3 skeletonToWorld(Vec2 skeletonPoint) const;
    Vec2 worldToSkeleton(Vec3 world) const;

    // The world-space box around every visible attachment; empty at the object's position when
    // nothing shows.
    Rect skeletonBounds();
    std::optional<Rect> worldBounds() override;

    void advance(float dt);
    void draw(RenderContext& ctx) override;
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    struct Placement {
        Vec3 position;
        float degrees;
        Vec2 scale;
        bool flipX;
    };

    void build();
    void build(std::shared_ptr<const SkeletonData> data);
    void pose();
    // Maps skeleton space (design pixels) to the world, from the object's transform.
    BoneMatrix objectMatrix() const;
    Placement place(const BoneMatrix& toWorld, const Slot& slot) const;
    bool visible(const Slot& slot) const;

    std::optional<Skeleton> skeleton_;
    std::optional<AnimationState> state_;
    std::vector<std::pair<int, UpdateHook>> hooks_;
    int nextHookId_ = 1;
};

}  // namespace eng
