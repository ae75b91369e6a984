// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/skeleton/Animation.h"

#include <algorithm>

#include "engine/skeleton/Skeleton.h"

namespace eng {

namespace {

// The key in force at `time` and how far (curved) the way to the next key has come.
template <class V>
struct Span {
    const Key<V>* from;
    // Null before the first key and from the last key on; progress is then 0 and `from` alone
    // gives the value.
    const Key<V>* to;
    float progress;
};

template <class V>
Span<V> span(const std::vector<Key<V>>& keys, float time) {
    // Finds the first key strictly later than `time`, so a key takes effect exactly at its own
    // time and the last of several keys at one time wins. The keys must be sorted by time and not
    // empty.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key<V>& k) { return t < k.time; });
    if (next == keys.begin()) return {&keys.front(), nullptr, 0};
    if (next == keys.end()) return {&keys.back(), nullptr, 0};
    const Key<V>& from = *(next - 1);
    float gap = next->time - from.time;
    // With keys at 1 and 3, time 1.5 gives 0.5 / 2 = 0.25, which the curve of the earlier key then
    // shapes.
    float t = gap > 0 ? (time - from.time) / gap : 1.0f;
    return {&from, &*next, from.curve.apply(t)};
}

void applyBone(const BoneTimeline& tl, Bone& bone, float time) {
    Vec2 v = sampleKeys(tl.keys, time);
    const BoneData& setup = *bone.data;
    switch (tl.kind) {
        // Computed from the setup pose and not from the bone's present value, so applying twice
        // does not add up: setup 30 with key 15 gives 45 each time.
        case BoneTimeline::Kind::Rotate: bone.rotation = setup.rotation + v.x; break;
        case BoneTimeline::Kind::Translate:
            bone.x = setup.x + v.x;
            bone.y = setup.y + v.y;
            break;
        case BoneTimeline::Kind::Scale:
            bone.scaleX = setup.scaleX * v.x;
            bone.scaleY = setup.scaleY * v.y;
            break;
    }
}

}  // namespace

Vec2 sampleKeys(const std::vector<Key<Vec2>>& keys, float time) {
    if (keys.empty()) return {};
    auto s = span(keys, time);
    if (!s.to) return s.from->value;
    // Progress may leave 0 to 1 on a back ease: from 10 to 20, a progress of 1.1 gives 21.
    return s.from->value + (s.to->value - s.from->value) * s.progress;
}

Color sampleKeys(const std::vector<Key<Color>>& keys, float time) {
    // White leaves the slot's colour unchanged when multiplied in.
    if (keys.empty()) return Color::white();
    auto s = span(keys, time);
    if (!s.to) return s.from->value;
    return Color::lerp(s.from->value, s.to->value, s.progress);
}

int sampleKeys(const std::vector<Key<int>>& keys, float time) {
    if (keys.empty()) return -1;
    // Indices cannot be blended, so progress is ignored and the earlier key holds.
    return span(keys, time).from->value;
}

// Timelines that name a bone or slot the skeleton lacks are skipped, and empty ones leave the pose
// as it was.
void Animation::apply(Skeleton& skeleton, float time) const {
    auto& bs = skeleton.bones();
    auto& ss = skeleton.slots();
    for (const auto& tl : bones)
        if (tl.bone >= 0 && tl.bone < static_cast<int>(bs.size()) && !tl.keys.empty()) applyBone(tl, bs[tl.bone], time);
    for (const auto& tl : colors)
        if (tl.slot >= 0 && tl.slot < static_cast<int>(ss.size()) && !tl.keys.empty())
            ss[tl.slot].keyedColor = sampleKeys(tl.keys, time);
    for (const auto& tl : attachments)
        if (tl.slot >= 0 && tl.slot < static_cast<int>(ss.size()) && !tl.keys.empty())
            ss[tl.slot].attachment = sampleKeys(tl.keys, time);
}

// Relies on sorted keys, so the last element is the latest; without keys the result is 0.
float Animation::lastKeyTime() const {
    float last = 0;
    for (const auto& tl : bones)
        if (!tl.keys.empty()) last = std::max(last, tl.keys.back().time);
    for (const auto& tl : colors)
        if (!tl.keys.empty()) last = std::max(last, tl.keys.back().time);
    for (const auto& tl : attachments)
        if (!tl.keys.empty()) last = std::max(last, tl.keys.back().time);
    return last;
}

}  // namespace eng
