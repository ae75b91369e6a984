// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng {

// A rectangle of drawable pixels, x to the right and y down from the top-left, as SDL counts.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;

    constexpr bool empty() const { return w <= 0 || h <= 0; }
    constexpr int64_t area() const { return empty() ? 0 : int64_t{w} * h; }
    constexpr bool operator==(const PixelRect&) const = default;
    constexpr bool meets(const PixelRect& o) const {
        return !empty() && !o.empty() && x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
    constexpr bool holds(const PixelRect& o) const {
        return o.empty() || (!empty() && o.x >= x && o.y >= y && o.x + o.w <= x + w && o.y + o.h <= y + h);
    }
    // The part both cover; empty when they do not meet.
    constexpr PixelRect intersect(const PixelRect& o) const {
        int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        int x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
        if (x1 <= x0 || y1 <= y0) return {};
        return {x0, y0, x1 - x0, y1 - y0};
    }
    // The smallest rectangle holding both; an empty one adds nothing.
    constexpr PixelRect unite(const PixelRect& o) const {
        if (o.empty()) return *this;
        if (empty()) return o;
        int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
        int x1 = std::max(x + w, o.x + o.w), y1 = std::max(y + h, o.y + o.h);
        return {x0, y0, x1 - x0, y1 - y0};
    }
    // The whole pixels a box of real coordinates touches, `margin` more on every side.
    static PixelRect around(float x0, float y0, float x1, float y1, int margin) {
        if (!(x1 >= x0) || !(y1 >= y0)) return {};
        // Far beyond any screen: keeps the integers sane for boxes thrown off into the distance.
        constexpr float LIMIT = 1e7f;
        auto lo = [&](float v) { return static_cast<int>(std::floor(std::clamp(v, -LIMIT, LIMIT))) - margin; };
        auto hi = [&](float v) { return static_cast<int>(std::ceil(std::clamp(v, -LIMIT, LIMIT))) + margin; };
        int l = lo(x0), t = lo(y0);
        return {l, t, hi(x1) - l, hi(y1) - t};
    }
};

}  // namespace eng
