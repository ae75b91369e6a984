// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/render/DisplayList.h"

#include "engine/assets/Sprite.h"
#include "engine/platform/RendererTextures.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace eng {

// Turns one camera's primitives into a list that can be keyed, compared with the list on screen
// and painted again in part. A primitive enters through RecordingContext, which asks the camera
// context for its footprint, drops it when there is none, cuts it to the current clip boxes and
// passes it on to be keyed. Entry i of calls_ and entry i of drawn_ are the same drawing, so
// whatever adds or replaces one does the same to the other. Settling and holding come after the
// recording is complete and before its keys are read, because they swap in entries from the shown
// list.
void DisplayList::add(Call c) {
    FrameHash h;
    h.add(c.kind);
    const CameraRenderContext::Footprint& f = c.footprint;
    h.add(f.texture);
    h.add(f.textureWidth);
    h.add(f.textureHeight);
    h.add(f.box);
    if (f.pixelForPixel) {
        // Copied pixel for pixel: where it lands, the texture and the tint bytes are all that
        // count, so a picture drifting by less than a pixel keeps its pixels.
        h.add(f.dst);
        // A text's colour is hashed as white with its own alpha, so a change of hue alters the key
        // only when it brings another texture.
        h.add(toSdl(c.kind == Call::Kind::Text ? Color{1, 1, 1, c.color.a} : c.color));
        if (c.sprite) h.add(c.sprite->opaque);
    } else {
        // Turned or scaled drawings are keyed by their exact inputs, so even a hundredth of a
        // degree gives a new key; settleOn is what absorbs such small steps.
        h.add(c.sprite.get());
        h.add(c.font.get());
        h.add(c.text);
        h.add(c.position);
        h.add(c.degrees);
        h.add(c.size);
        h.add(c.color);
        h.add(c.flipX);
        h.add(c.flipY);
        // The sprite object can stay the same while these fields change, so its pointer alone
        // would miss it.
        if (c.sprite) {
            h.add(c.sprite->pivot);
            h.add(c.sprite->width);
            h.add(c.sprite->height);
        }
    }
    // f refers into c, so the entry is built before c is moved away.
    drawn_.push_back({h.value(), f.box, ambient_});
    calls_.push_back(std::move(c));
}

void DisplayList::hash(FrameHash& h) const {
    h.add(drawn_.size());
    for (const DrawnBox& d : drawn_) h.add(d.key);
}

namespace {
// What must stay the same for two pictures of two frames to be one picture moved: the picture, its
// texture, tint and mirroring; the place, turn and size may differ.
uint64_t pictureKey(const DisplayList::Call& c) {
    FrameHash h;
    h.add(c.sprite.get());
    h.add(c.footprint.texture);
    h.add(c.footprint.textureWidth);
    h.add(c.footprint.textureHeight);
    h.add(c.color);
    h.add(c.flipX);
    h.add(c.flipY);
    // With the clip in the key, one picture cut to two boxes counts as two pictures, and each
    // piece is paired with its own earlier piece.
    h.add(c.clip.has_value());
    if (c.clip) h.add(*c.clip);
    return h.value();
}

// Pixel-for-pixel copies are left out because their key already ignores drift below a pixel.
// Rectangles, circles and texts stay as recorded.
bool settles(const DisplayList::Call& c) {
    return c.kind == DisplayList::Call::Kind::Sprite && c.sprite && !c.footprint.pixelForPixel && !c.footprint.box.empty();
}

// How far any pixel of `now` lies from where it was in `was`: the anchor's move, plus the turn and
// the growth about the anchor times the farthest reach of the picture from it.
float farthestMove(const DisplayList::Call& was, const DisplayList::Call& now, const RenderContext& view) {
    Vec2 a = view.worldToPixel(now.position), b = view.worldToPixel(was.position);
    const PixelRect& box = now.footprint.box;
    float reach = 0;
    // The farthest point of a box from any anchor is a corner. Bit 1 of the counter picks the
    // right edge, bit 2 the bottom one.
    for (int corner = 0; corner < 4; ++corner) {
        float x = static_cast<float>(corner & 1 ? box.x + box.w : box.x) - a.x;
        float y = static_cast<float>(corner & 2 ? box.y + box.h : box.y) - a.y;
        reach = std::max(reach, std::sqrt(x * x + y * y));
    }
    // Relative change: from 2 to 2.1 gives 0.05. The floor avoids dividing by zero when the old
    // scale is 0, and yields a huge growth that keeps such a picture from settling.
    auto grew = [](float from, float to) { return std::fabs(to - from) / std::max(std::fabs(from), 1e-6f); };
    float turn = std::fabs(now.degrees - was.degrees) * 3.14159265f / 180.0f;
    float growth = std::max(grew(was.size.x, now.size.x), grew(was.size.y, now.size.y));
    // An upper estimate, as the parts are simply added. With the anchor 0.3 pixels away, a turn of
    // 0.5 degrees (0.0087 radians) and a reach of 40 pixels, it is 0.3 + 0.35 = 0.65 pixels.
    return std::hypot(a.x - b.x, a.y - b.y) + (turn + growth) * reach;
}
}  // namespace

void DisplayList::settleOn(const DisplayList& shown, const RenderContext& view, float pixels, float ambientPixels) {
    // The k-th drawing of a picture now is the k-th drawing of it on the screen.
    std::unordered_map<uint64_t, std::vector<size_t>> before;
    for (size_t i = 0; i < shown.calls_.size(); ++i)
        if (settles(shown.calls_[i])) before[pictureKey(shown.calls_[i])].push_back(i);
    if (before.empty()) return;
    std::unordered_map<uint64_t, size_t> seen;
    for (size_t i = 0; i < calls_.size(); ++i) {
        if (!settles(calls_[i])) continue;
        uint64_t key = pictureKey(calls_[i]);
        auto it = before.find(key);
        if (it == before.end()) continue;
        // Counted even when this drawing is then left alone, so later ones keep their partners: if
        // the second of three equal pictures moved too far, the third is still compared with the
        // third.
        size_t k = seen[key]++;
        if (k >= it->second.size()) continue;
        size_t j = it->second[k];
        // Equal keys mean there is nothing to put back.
        if (drawn_[i].key == shown.drawn_[j].key) continue;
        if (farthestMove(shown.calls_[j], calls_[i], view) >= (drawn_[i].ambient ? ambientPixels : pixels)) continue;
        // Call and key are replaced together, so the comparison sees no change and a replay paints
        // the old place.
        calls_[i] = shown.calls_[j];
        drawn_[i] = shown.drawn_[j];
    }
}

// Everything is checked before anything is replaced, so a false result leaves the list untouched.
// Two lists without ambient calls count as held.
bool DisplayList::holdAmbient(const DisplayList& shown) {
    std::vector<size_t>& was = ambientWas_;
    std::vector<size_t>& now = ambientNow_;
    was.clear();
    now.clear();
    for (size_t i = 0; i < shown.drawn_.size(); ++i)
        if (shown.drawn_[i].ambient) was.push_back(i);
    for (size_t i = 0; i < drawn_.size(); ++i)
        if (drawn_[i].ambient) now.push_back(i);
    if (was.size() != now.size()) return false;
    // Kind and text are compared separately because pictureKey leaves them out. Place, turn and
    // size are not compared, as they are what is being held.
    for (size_t k = 0; k < now.size(); ++k)
        if (calls_[now[k]].kind != shown.calls_[was[k]].kind || calls_[now[k]].text != shown.calls_[was[k]].text ||
            pictureKey(calls_[now[k]]) != pictureKey(shown.calls_[was[k]]))
            return false;
    // Pairs go by rank, not index: ambient calls at 0 and 3 on screen may sit at 0 and 5 now, when
    // other drawings were added between them.
    for (size_t k = 0; k < now.size(); ++k) {
        calls_[now[k]] = shown.calls_[was[k]];
        drawn_[now[k]] = shown.drawn_[was[k]];
    }
    return true;
}

namespace {
void replayCall(RenderContext& ctx, const DisplayList::Call& c) {
    if (c.clip) {
        // Cut to the call's own clip within the one it is painted under, then put that back. A
        // call painted whole is cut to its own clip alone, the same in every pass, as its pixels
        // would shift under another cut; its box lies whole in the pass (FrameDamage::keepWhole).
        SDL_Renderer* r = ctx.sdl();
        SDL_Rect outer{};
        bool clipped = r && SDL_RenderIsClipEnabled(r);
        if (clipped) SDL_RenderGetClipRect(r, &outer);
        PixelRect cut = clipped && !c.footprint.whole ? c.clip->intersect({outer.x, outer.y, outer.w, outer.h}) : *c.clip;
        if (cut.empty() || !r) return;
        SDL_Rect inner{cut.x, cut.y, cut.w, cut.h};
        SDL_RenderSetClipRect(r, &inner);
        // The copy has no clip, so the nested call goes straight to the switch and the recursion
        // ends after one level.
        DisplayList::Call uncut = c;
        uncut.clip.reset();
        replayCall(ctx, uncut);
        // A null rectangle turns clipping off, as it was before.
        SDL_RenderSetClipRect(r, clipped ? &outer : nullptr);
        return;
    }
    switch (c.kind) {
        case DisplayList::Call::Kind::Sprite: ctx.drawSprite(c.sprite, c.position, c.degrees, c.size, c.color, c.flipX, c.flipY); break;
        case DisplayList::Call::Kind::Rect: ctx.drawRect(c.position, c.size, c.degrees, c.color); break;
        case DisplayList::Call::Kind::Circle: ctx.drawCircle(c.position, c.size.x, c.color); break;
        case DisplayList::Call::Kind::Text: ctx.drawText(c.font, c.text, c.position, c.size.x, c.color, c.degrees); break;
    }
}
}  // namespace

void DisplayList::replay(RenderContext& ctx) const {
    for (const Call& c : calls_) replayCall(ctx, c);
}

void DisplayList::replay(RenderContext& ctx, const PixelRect& area, size_t from, size_t to) const {
    // The range is half open, and min brings the default SIZE_MAX down to the list's length.
    for (size_t i = from; i < std::min(to, calls_.size()); ++i)
        if (calls_[i].footprint.box.meets(area)) replayCall(ctx, calls_[i]);
}

std::optional<size_t> DisplayList::coverOf(SDL_Renderer* renderer, const PixelRect& area) const {
    // Searched from the back, so the first match is the topmost cover and hides the most.
    for (size_t i = calls_.size(); i-- > 0;) {
        const Call& c = calls_[i];
        const CameraRenderContext::Footprint& f = c.footprint;
        if (c.kind != Call::Kind::Sprite || !f.pixelForPixel || !f.box.holds(area) || toSdl(c.color).a != 255) continue;
        if (c.clip && !c.clip->holds(area)) continue;
        // The sprite may have been given another texture since the recording; the recorded pointer
        // is used only while it is still the sprite's own.
        if (!c.sprite || c.sprite->texture.get() != f.texture) continue;
        auto* texture = static_cast<SDL_Texture*>(const_cast<void*>(f.texture));
        const RendererTextures::Coverage* cover = RendererTextures::coverageOf(renderer, texture);
        // Shifts the area from screen pixels to the copy's own: with dst.x at 100 and area.x at
        // 130, the test starts at column 30.
        if (cover && cover->opaqueOver(area.x - f.dst.x, area.y - f.dst.y, area.w, area.h)) return i;
    }
    return std::nullopt;
}

void DisplayList::keepWhole(FrameDamage& d) const {
    for (const Call& c : calls_)
        if (c.footprint.whole) d.keepWhole(c.footprint.box);
}

bool DisplayList::texturesCurrent() const {
    for (const Call& c : calls_)
        if (c.sprite && c.sprite->texture.get() != c.footprint.texture) return false;
    return true;
}

void RecordingContext::add(DisplayList::Call c) {
    if (!clips_) {
        list_.add(std::move(c));
        return;
    }
    // A box 100 wide under clips covering 0 to 30 and 60 to 100 becomes two calls, 30 and 40 wide.
    // Only the box is cut; dst keeps the full copy, which coverOf needs for its offset.
    for (const PixelRect& clip : *clips_) {
        PixelRect box = c.footprint.box.intersect(clip);
        if (box.empty()) continue;
        DisplayList::Call cut = c;
        cut.footprint.box = box;
        cut.clip = clip;
        list_.add(std::move(cut));
    }
}

void RecordingContext::drawSprite(const std::shared_ptr<Sprite>& sprite, Vec3 position, float degrees, Vec2 scale,
                                  Color tint, bool flipX, bool flipY) {
    if (!sprite || tint.a <= 0) return;
    auto f = camera_.spriteFootprint(*sprite, position, degrees, scale, tint, flipX, flipY);
    if (!f) return;
    add({DisplayList::Call::Kind::Sprite, sprite, nullptr, {}, position, degrees, scale, tint, flipX, flipY, *f, std::nullopt});
}

void RecordingContext::drawRect(Vec3 centre, Vec2 size, float degrees, Color color) {
    auto f = camera_.rectFootprint(centre, size, degrees, color);
    if (!f) return;
    add({DisplayList::Call::Kind::Rect, nullptr, nullptr, {}, centre, degrees, size, color, false, false, *f, std::nullopt});
}

void RecordingContext::drawCircle(Vec3 centre, float radius, Color color) {
    auto f = camera_.circleFootprint(centre, radius, color);
    if (!f) return;
    // The radius travels in size.x, where replayCall reads it back; drawText does the same with
    // its size.
    add({DisplayList::Call::Kind::Circle, nullptr, nullptr, {}, centre, 0, {radius, 0}, color, false, false, *f, std::nullopt});
}

void RecordingContext::drawText(const std::shared_ptr<Font>& font, const std::string& text, Vec3 position, float size,
                                Color color, float degrees) {
    if (color.a <= 0) return;
    auto f = camera_.textFootprint(font, text, position, size, color, degrees);
    if (!f) return;
    add({DisplayList::Call::Kind::Text, nullptr, font, text, position, degrees, {size, 0}, color, false, false, *f, std::nullopt});
}

}  // namespace eng
