// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/BoneMatrix.h"
#include "engine/skeleton/SkeletonData.h"

namespace eng {

// A posed bone. Local values are in the parent bone's space (design pixels, degrees); `world`
// maps the bone's space to the skeleton's and is recomputed after every pose.
struct Bone {
    const BoneData* data = nullptr;
    int parent = -1;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    BoneMatrix world;

    const std::string& name() const { return data->name; }
    Vec2 worldPosition() const { return {world.x0, world.y0}; }  // skeleton space, design pixels
    float worldRotation() const { return world.rotationDegrees(); }
};

// A drawing place. `color` is the tint code may set at any time; animations key `keyedColor`,
// and the two multiply when drawn.
struct Slot {
    const SlotData* data = nullptr;
    int bone = 0;
    Color color;
    Color keyedColor;
    // Copies of the data's attachments, so code can give one a sprite at run time.
    std::vector<AttachmentData> attachments;
    int setupAttachment = 0;  // what the slot shows when no animation keys it
    int attachment = 0;       // what it shows this frame; -1 shows nothing

    const std::string& name() const { return data->name; }
    const AttachmentData* current() const {
        return attachment >= 0 && attachment < static_cast<int>(attachments.size()) ? &attachments[attachment] : nullptr;
    }
    Color drawColor() const {
        return {color.r * keyedColor.r, color.g * keyedColor.g, color.b * keyedColor.b, color.a * keyedColor.a};
    }
};

// One posable instance of a SkeletonData.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& dataPtr() const { return data_; }
    std::vector<Bone>& bones() { return bones_; }
    const std::vector<Bone>& bones() const { return bones_; }
    std::vector<Slot>& slots() { return slots_; }
    const std::vector<Slot>& slots() const { return slots_; }

    Bone* findBone(const std::string& name);
    Slot* findSlot(const std::string& name);

    // Bones back to their setup values, slots to their setup attachment and an unkeyed colour.
    // Slot tints set by code are kept.
    void setToSetupPose();
    void updateWorldTransform();
    // The world map of a slot's current attachment, in skeleton space.
    BoneMatrix attachmentMatrix(const Slot& slot) const;

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
};

}  // namespace eng
