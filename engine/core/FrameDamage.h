// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/PixelRect.h"

namespace eng {

// One drawing call of a recorded frame as the damage pass sees it: a key made of everything that
// decides its pixels (picture, place, size, turn, tint, text, clip), and every pixel it may touch.
struct DrawnBox {
    uint64_t key = 0;
    PixelRect box;
    bool ambient = false;  // drawn by the shop's own background motion (see Renderable::ambient)
};

// The part of the screen a frame paints: all of it, some rectangles, or nothing.
struct FrameRegion {
    bool all = false;
    std::vector<PixelRect> rects;  // with `all`, the one rectangle of the whole screen

    bool empty() const { return !all && rects.empty(); }
    int64_t area() const {
        int64_t a = 0;
        for (const PixelRect& r : rects) a += r.area();
        return a;
    }
};

// Gathers what changed between the frame on the screen and the one just recorded, and turns it
// into a few rectangles to paint again.
//
// A call keeps its pixels when the same call (same key) was drawn in the shown frame and the calls
// it shares pixels with still come in the same order; anything else damages its old and its new
// box. Some calls cannot be drawn cut by a rectangle without their pixels shifting (the software
// renderer's scaled copies sample from where the cut begins): those are kept whole, and a
// rectangle that meets one grows to hold it.
class FrameDamage {
public:
    // More rectangles than this are merged: each one is a pass over every layer.
    static constexpr int MAX_RECTS = 12;
    // Rectangles closer than this much wasted area are merged on the way in.
    static constexpr int64_t MERGE_SLACK = 64 * 64;
    // A region covering more of the screen than this is painted whole.
    static constexpr double MOST_OF_SCREEN = 0.6;

    void setScreen(int width, int height) {
        screenW_ = width;
        screenH_ = height;
    }
    // The whole screen is to be painted (nothing kept, size or view changed, asked to).
    void all() {
        all_ = true;
        onlyAmbient_ = false;
    }
    bool isAll() const { return all_; }
    void add(const PixelRect& r) {
        if (r.empty()) return;
        changed_.push_back(r);
        onlyAmbient_ = false;
    }
    // Whether something changed and all of it was background motion, which may wait for a later
    // frame (World::AMBIENT_FRAME_SECONDS).
    bool onlyAmbient() const { return onlyAmbient_ && !changed_.empty(); }
    // A call of this frame that must be painted whole if at all.
    void keepWhole(const PixelRect& r) {
        if (!r.empty()) whole_.push_back(r);
    }
    // Compares one list of calls of the shown frame with the same list now, in drawing order.
    void compare(const std::vector<DrawnBox>& shown, const std::vector<DrawnBox>& now);

    FrameRegion resolve() const;
    const std::vector<PixelRect>& changed() const { return changed_; }

private:
    FrameRegion whole() const;
    void addDrawn(const DrawnBox& b) {
        if (b.box.empty()) return;
        changed_.push_back(b.box);
        if (!b.ambient) onlyAmbient_ = false;
    }

    int screenW_ = 0, screenH_ = 0;
    bool all_ = false;
    bool onlyAmbient_ = true;
    std::vector<PixelRect> changed_;
    std::vector<PixelRect> whole_;
};

}  // namespace eng
