// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/render/UiDisplayList.h"

#include "engine/assets/Sprite.h"
#include "engine/render/SdlUiPainter.h"

namespace eng {

// Records UI drawing calls in order and replays them on another painter, in full or only where
// they meet a pixel rectangle. After recording, measure walks the list and stores each drawing
// call's clipped box and texture, plus its key and box in drawn_. The hash, keepWhole,
// texturesCurrent and the replay of an area read those results, so measure has to come before
// them. Clip changes sit in the same list, so their place among the drawing calls decides what
// they affect.
void UiDisplayList::fillRect(const Affine2& toScreen, const Rect& rect, Color color) {
    calls_.push_back({Call::Kind::Fill, toScreen, rect, color, nullptr, {}, {}, {}, false, nullptr});
}

void UiDisplayList::drawSprite(const std::shared_ptr<Sprite>& sprite, const Affine2& toScreen, const Rect& rect,
                               Color tint) {
    calls_.push_back({Call::Kind::Sprite, toScreen, rect, tint, sprite, {}, {}, {}, false, nullptr});
}

void UiDisplayList::drawText(const std::string& text, const TextStyle& style, const Affine2& toScreen,
                             const Rect& rect) {
    calls_.push_back({Call::Kind::Text, toScreen, rect, style.color, nullptr, text, style, {}, false, nullptr});
}

void UiDisplayList::setClipRect(const std::optional<Rect>& screen) {
    // Lifting the clip gets a kind of its own, so rect has a meaning only for Clip here.
    if (screen) calls_.push_back({Call::Kind::Clip, {}, *screen, {}, nullptr, {}, {}, {}, false, nullptr});
    else calls_.push_back({Call::Kind::NoClip, {}, {}, {}, nullptr, {}, {}, {}, false, nullptr});
}

// The keys measure() gave the calls hold everything that decides their pixels, clips included.
void UiDisplayList::hash(FrameHash& h) const {
    // The count goes in first, so even an empty list adds something to the hash.
    h.add(drawn_.size());
    for (const DrawnBox& d : drawn_) h.add(d.key);
}

void UiDisplayList::measure(SdlUiPainter& painter) {
    // Measuring again replaces the earlier results instead of adding to them.
    drawn_.clear();
    std::optional<PixelRect> clip;
    for (Call& c : calls_) {
        SdlUiPainter::Footprint f;
        switch (c.kind) {
            case Call::Kind::Fill: f = painter.fillFootprint(c.toScreen, c.rect); break;
            case Call::Kind::Sprite: f = painter.spriteFootprint(c.sprite, c.toScreen, c.rect); break;
            case Call::Kind::Text: f = painter.textFootprint(c.text, c.style, c.toScreen, c.rect); break;
            // Clip calls update the running clip and skip the rest, so drawn_ holds drawing calls
            // only: Fill, Clip, Text, NoClip makes four calls but two entries, and indexes into
            // the two lists do not match.
            case Call::Kind::Clip: clip = painter.clipPixels(c.rect); continue;
            case Call::Kind::NoClip: clip.reset(); continue;
        }
        // The box is cut to the clip in force at this point in the list.
        c.box = clip ? f.box.intersect(*clip) : f.box;
        c.whole = f.whole;
        c.texture = f.texture;
        FrameHash h;
        h.add(c.kind);
        h.add(c.toScreen);
        h.add(c.rect);
        h.add(c.color);
        // Sprite, texture and font are keyed by address, not by content, so a sprite given a
        // texture at another address gets a new key.
        h.add(c.sprite.get());
        h.add(c.texture);
        h.add(c.text);
        h.add(c.style.font.get());
        h.add(c.style.size);
        h.add(c.style.horizontal);
        h.add(c.style.vertical);
        // Whether a clip is set is part of the key, so a clipped and an unclipped call differ even
        // when their boxes are equal.
        h.add(clip.has_value());
        if (clip) h.add(*clip);
        h.add(c.box);
        drawn_.push_back({h.value(), c.box});
    }
}

void UiDisplayList::keepWhole(FrameDamage& d) const {
    for (const Call& c : calls_)
        if (c.whole) d.keepWhole(c.box);
}

bool UiDisplayList::texturesCurrent() const {
    // Calls measured without a texture are passed over; one sprite whose texture has been replaced
    // since is enough to return false.
    for (const Call& c : calls_)
        if (c.kind == Call::Kind::Sprite && c.sprite && c.texture && c.sprite->texture.get() != c.texture) return false;
    return true;
}

void UiDisplayList::replay(UiPainter& painter, const PixelRect& area) const {
    bool clipped = false;
    for (const Call& c : calls_) {
        switch (c.kind) {
            case Call::Kind::Fill:
                if (c.box.meets(area)) painter.fillRect(c.toScreen, c.rect, c.color);
                break;
            case Call::Kind::Sprite:
                if (c.box.meets(area)) painter.drawSprite(c.sprite, c.toScreen, c.rect, c.color);
                break;
            case Call::Kind::Text:
                if (c.box.meets(area)) painter.drawText(c.text, c.style, c.toScreen, c.rect);
                break;
            case Call::Kind::Clip:
                // Clips are replayed even if no call near them meets the area, since later calls
                // depend on them.
                painter.setClipRect(c.rect);
                clipped = true;
                break;
            case Call::Kind::NoClip: painter.setClipRect(std::nullopt); break;
        }
    }
    // The flag records that a clip was set at some point, not that one is still active, so a list
    // ending in NoClip lifts it once more.
    if (clipped) painter.setClipRect(std::nullopt);
}

void UiDisplayList::replay(UiPainter& painter) const {
    bool clipped = false;
    for (const Call& c : calls_) {
        // Stays true once the first Clip is seen, so the reset after the loop is skipped only for
        // lists that set no clip.
        clipped = clipped || c.kind == Call::Kind::Clip;
        switch (c.kind) {
            case Call::Kind::Fill: painter.fillRect(c.toScreen, c.rect, c.color); break;
            case Call::Kind::Sprite: painter.drawSprite(c.sprite, c.toScreen, c.rect, c.color); break;
            case Call::Kind::Text: painter.drawText(c.text, c.style, c.toScreen, c.rect); break;
            case Call::Kind::Clip: painter.setClipRect(c.rect); break;
            case Call::Kind::NoClip: painter.setClipRect(std::nullopt); break;
        }
    }
    // Whatever paints after the UI paints everywhere.
    if (clipped) painter.setClipRect(std::nullopt);
}

}  // namespace eng
