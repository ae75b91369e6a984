// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/skeleton/Skeleton.h"

namespace eng {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    bones_.reserve(data_->bones.size());
    for (const BoneData& b : data_->bones) {
        Bone bone;
        // Points into the shared data, which data_ keeps alive as long as this skeleton.
        bone.data = &b;
        bone.parent = b.parent;
        bones_.push_back(bone);
    }
    slots_.reserve(data_->slots.size());
    for (const SlotData& s : data_->slots) {
        Slot slot;
        slot.data = &s;
        slot.bone = s.bone;
        slot.color = s.color;
        slot.attachments = s.attachments;
        slots_.push_back(std::move(slot));
    }
    setToSetupPose();
    updateWorldTransform();
}

// Bones and slots are made from the data in its order, so its hashed index serves them too.
Bone* Skeleton::findBone(const std::string& name) {
    int i = data_->findBone(name);
    return i < 0 ? nullptr : &bones_[static_cast<size_t>(i)];
}

Slot* Skeleton::findSlot(const std::string& name) {
    int i = data_->findSlot(name);
    return i < 0 ? nullptr : &slots_[static_cast<size_t>(i)];
}

// Leaves the world matrices as they were; call updateWorldTransform() afterwards.
void Skeleton::setToSetupPose() {
    for (Bone& b : bones_) {
        b.x = b.data->x;
        b.y = b.data->y;
        b.rotation = b.data->rotation;
        b.scaleX = b.data->scaleX;
        b.scaleY = b.data->scaleY;
    }
    for (Slot& s : slots_) {
        s.keyedColor = Color::white();
        s.attachment = s.setupAttachment;
    }
}

void Skeleton::updateWorldTransform() {
    // Parents come before their children, so one pass in order is enough.
    for (Bone& b : bones_) {
        BoneMatrix local = BoneMatrix::compose(b.x, b.y, b.rotation, b.scaleX, b.scaleY);
        // The local map applies first and the parent's world map after it; a root's local map is
        // already its world map.
        b.world = b.parent >= 0 ? bones_[b.parent].world * local : local;
    }
}

BoneMatrix Skeleton::attachmentMatrix(const Slot& slot) const {
    const AttachmentData* a = slot.current();
    BoneMatrix bone = bones_[slot.bone].world;
    // Without an attachment to place, the bone's own map is the answer.
    if (!a) return bone;
    return bone * BoneMatrix::compose(a->x, a->y, a->rotation, a->scaleX, a->scaleY);
}

}  // namespace eng
