// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/skeleton/Animation.h"

namespace eng {

struct Sprite;

// A bone of the setup pose; positions are design pixels (100 to a world unit), y up.
struct BoneData {
    std::string name;
    int parent = -1;  // parents are listed before their children
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

// A picture a slot can show, placed relative to the slot's bone.
struct AttachmentData {
    std::string name;
    std::shared_ptr<Sprite> sprite;  // empty: the slot shows nothing until code gives it one
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

// A drawing place on a bone. attachments[0] is the setup attachment (named by its sprite path);
// the named alternatives follow.
struct SlotData {
    std::string name;
    int bone = 0;
    Color color;
    std::vector<AttachmentData> attachments;

    int findAttachment(const std::string& name) const;
    // Appends and indexes by name (the first of a name wins); returns its index.
    int addAttachment(AttachmentData a);

private:
    std::unordered_map<std::string, int> attachmentIndex_;
};

// A skeleton file: bones, slots in draw order, animations. Shared by every instance.
class SkeletonData {
public:
    // Our skeletons have a handful of bones; a file may not hold more than these.
    static constexpr size_t MAX_BONES = 1000, MAX_SLOTS = 1000, MAX_ATTACHMENTS = 100, MAX_ANIMATIONS = 1000;

    std::string name;  // the resource path it came from, for log lines
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::map<std::string, std::shared_ptr<const Animation>> animations;

    // Loads "skeletons/balloon_0" once and shares it. A missing or broken file is reported and
    // gives an empty skeleton; malformed entries are reported and left out.
    static std::shared_ptr<const SkeletonData> load(const std::string& resourcePath);
    // Builds from JSON text; `name` is used in the log lines.
    static std::shared_ptr<const SkeletonData> parse(const std::string& json, const std::string& name);
    static void clearCache();

    int findBone(const std::string& boneName) const;
    int findSlot(const std::string& slotName) const;
    std::shared_ptr<const Animation> findAnimation(const std::string& animationName) const;
    // Append and index by name, so every lookup is hashed; they return the new index.
    int addBone(BoneData bone);
    int addSlot(SlotData slot);

private:
    std::unordered_map<std::string, int> boneIndex_, slotIndex_;
};

}  // namespace eng
