// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/skeleton/Curve.h"

namespace eng {

class Skeleton;

// One key of a timeline; its curve shapes the way to the next key.
template <class V>
struct Key {
    float time = 0;
    V value{};
    Curve curve;
};

// Bone keys are relative to the setup pose: rotation adds degrees, translation adds design
// pixels, scale multiplies.
struct BoneTimeline {
    enum class Kind { Rotate, Translate, Scale };
    int bone = 0;
    Kind kind = Kind::Rotate;
    std::vector<Key<Vec2>> keys;  // a rotation keeps its degrees in x
};

// Colour keys multiply the slot's own colour, so a designer's tint survives a fade.
struct SlotColorTimeline {
    int slot = 0;
    std::vector<Key<Color>> keys;
};

// Attachment keys hold until the next key; the value indexes the slot's attachments, -1 hides.
struct SlotAttachmentTimeline {
    int slot = 0;
    std::vector<Key<int>> keys;
};

// A named animation: keyed timelines over `duration` seconds.
class Animation {
public:
    std::string name;
    float duration = 0;
    std::vector<BoneTimeline> bones;
    std::vector<SlotColorTimeline> colors;
    std::vector<SlotAttachmentTimeline> attachments;

    // Poses the keyed bones and slots of `skeleton` at `time` seconds into the animation.
    void apply(Skeleton& skeleton, float time) const;
    // The time of the last key of any timeline.
    float lastKeyTime() const;
};

// The value of a timeline at `time`: the first key's before it, the last key's after it.
Vec2 sampleKeys(const std::vector<Key<Vec2>>& keys, float time);
Color sampleKeys(const std::vector<Key<Color>>& keys, float time);
int sampleKeys(const std::vector<Key<int>>& keys, float time);

}  // namespace eng
