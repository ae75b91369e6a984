// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/core/FrameDamage.h"

#include <algorithm>
#include <unordered_map>

namespace eng {

namespace {

// The area a merge of a and b paints that neither of them needed.
int64_t waste(const PixelRect& a, const PixelRect& b) {
    return a.unite(b).area() - a.area() - b.area() + a.intersect(b).area();
}

// Puts r among rects, merged with the nearest one while that wastes little.
void insert(std::vector<PixelRect>& rects, PixelRect r) {
    for (;;) {
        size_t best = rects.size();
        int64_t bestWaste = 0;
        for (size_t i = 0; i < rects.size(); ++i) {
            if (rects[i].holds(r)) return;
            int64_t w = waste(rects[i], r);
            if (w <= FrameDamage::MERGE_SLACK && (best == rects.size() || w < bestWaste)) {
                best = i;
                bestWaste = w;
            }
        }
        if (best == rects.size()) break;
        r = r.unite(rects[best]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(best));
    }
    rects.push_back(r);
}

// At most `limit` rectangles: the pair whose merge wastes least is merged first.
void bound(std::vector<PixelRect>& rects, size_t limit) {
    while (rects.size() > limit) {
        size_t bi = 0, bj = 1;
        int64_t best = -1;
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j)
                if (int64_t w = waste(rects[i], rects[j]); best < 0 || w < best) {
                    best = w;
                    bi = i;
                    bj = j;
                }
        PixelRect merged = rects[bi].unite(rects[bj]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bj));
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bi));
        insert(rects, merged);
    }
}

// The positions in `seq` of a longest strictly increasing run (not necessarily contiguous).
std::vector<bool> longestIncreasing(const std::vector<int>& seq) {
    std::vector<int> tails;  // positions in seq of the smallest tail of each run length
    std::vector<int> before(seq.size(), -1);
    for (size_t i = 0; i < seq.size(); ++i) {
        auto at = std::lower_bound(tails.begin(), tails.end(), seq[i], [&](int pos, int v) { return seq[static_cast<size_t>(pos)] < v; });
        if (at != tails.begin()) before[i] = *(at - 1);
        if (at == tails.end()) tails.push_back(static_cast<int>(i));
        else *at = static_cast<int>(i);
    }
    std::vector<bool> in(seq.size(), false);
    for (int p = tails.empty() ? -1 : tails.back(); p >= 0; p = before[static_cast<size_t>(p)]) in[static_cast<size_t>(p)] = true;
    return in;
}

}  // namespace

void FrameDamage::compare(const std::vector<DrawnBox>& shown, const std::vector<DrawnBox>& now) {
    // Each call of this frame takes the first call of the shown frame with its key not yet taken,
    // so identical calls pair up in their order.
    std::unordered_map<uint64_t, std::vector<int>> byKey;
    byKey.reserve(shown.size());
    for (size_t i = shown.size(); i-- > 0;) byKey[shown[i].key].push_back(static_cast<int>(i));
    std::vector<bool> taken(shown.size(), false);
    std::vector<int> oldIndex;  // of the calls that kept their key, in this frame's order
    std::vector<size_t> newIndex;
    oldIndex.reserve(now.size());
    newIndex.reserve(now.size());
    for (size_t i = 0; i < now.size(); ++i) {
        auto it = byKey.find(now[i].key);
        if (it == byKey.end() || it->second.empty()) {
            addDrawn(now[i]);
            continue;
        }
        int old = it->second.back();
        it->second.pop_back();
        taken[static_cast<size_t>(old)] = true;
        oldIndex.push_back(old);
        newIndex.push_back(i);
    }
    for (size_t i = 0; i < shown.size(); ++i)
        if (!taken[i]) addDrawn(shown[i]);
    // Calls outside the longest run that kept its order were drawn in another order: what they
    // overlap may now be above or below them.
    std::vector<bool> kept = longestIncreasing(oldIndex);
    for (size_t k = 0; k < oldIndex.size(); ++k)
        if (!kept[k]) addDrawn(now[newIndex[k]]);
}

FrameRegion FrameDamage::whole() const {
    FrameRegion r;
    r.all = true;
    r.rects.push_back({0, 0, screenW_, screenH_});
    return r;
}

FrameRegion FrameDamage::resolve() const {
    const PixelRect screen{0, 0, screenW_, screenH_};
    if (all_ || screen.empty()) return whole();
    std::vector<PixelRect> rects;
    for (const PixelRect& c : changed_)
        if (PixelRect r = c.intersect(screen); !r.empty()) insert(rects, r);
    if (rects.empty()) return {};
    std::vector<PixelRect> keep;
    keep.reserve(whole_.size());
    for (const PixelRect& w : whole_)
        if (PixelRect r = w.intersect(screen); !r.empty()) keep.push_back(r);
    // Grow the rectangles over the calls they would cut; rectangles only grow, so this ends.
    for (bool grown = true; grown;) {
        bound(rects, MAX_RECTS);
        grown = false;
        for (PixelRect& r : rects)
            for (const PixelRect& w : keep)
                if (r.meets(w) && !r.holds(w)) {
                    r = r.unite(w);
                    grown = true;
                }
        if (grown) {
            std::vector<PixelRect> again;
            for (const PixelRect& r : rects) insert(again, r);
            rects.swap(again);
        }
    }
    FrameRegion region;
    region.rects = std::move(rects);
    if (static_cast<double>(region.area()) > MOST_OF_SCREEN * static_cast<double>(screen.area())) return whole();
    return region;
}

}  // namespace eng
