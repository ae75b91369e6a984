// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/FrameDamage.h"
#include "engine/core/FrameHash.h"
#include "engine/render/CameraRenderContext.h"

namespace eng {

// What one camera draws in a frame, as the primitive calls the renderables made, so the frame can
// be compared with the one on screen before any pixel is touched, and drawn again on demand, all
// of it or the part in a rectangle. Each call carries where it puts pixels and a key of everything
// that decides them; calls that put nothing on the screen are not kept.
class DisplayList {
public:
    struct Call {
        enum class Kind { Sprite, Rect, Circle, Text } kind;
        std::shared_ptr<Sprite> sprite;
        std::shared_ptr<Font> font;
        std::string text;
        Vec3 position;
        float degrees = 0;
        Vec2 size;  // sprite scale, rectangle size, circle radius in x, text size in x
        Color color;
        bool flipX = false, flipY = false;
        CameraRenderContext::Footprint footprint;
        std::optional<PixelRect> clip;  // drawn cut to this (the footprint's box already is)
    };

    void clear() {
        calls_.clear();
        drawn_.clear();
    }
    // Whether the calls added from now on draw background motion (Renderable::ambient).
    void setAmbient(bool ambient) { ambient_ = ambient; }
    void add(Call c);
    const std::vector<Call>& calls() const { return calls_; }
    // The key and box of each call, in drawing order.
    const std::vector<DrawnBox>& drawn() const { return drawn_; }
    void hash(FrameHash& h) const;
    // Turned or scaled pictures that moved, turned and grew by less than `pixels` anywhere since
    // `shown` (the same camera's list on the screen) are put back as they were shown: the change
    // shows no pixel a child could tell, and a slow sway would otherwise paint every frame. The
    // change adds up against what is shown, so a picture steps on once it has moved that far.
    // Background motion (ambient calls) settles within `ambientPixels`.
    void settleOn(const DisplayList& shown, const RenderContext& view, float pixels, float ambientPixels);
    // Puts the background motion (the calls added as ambient) back as `shown` has it, so that it
    // steps on at its own few frames a second while other things paint every frame. Only when
    // both lists hold the same ambient pictures in the same order (one came or went: nothing is
    // held); says whether it held them.
    bool holdAmbient(const DisplayList& shown);
    void replay(RenderContext& ctx) const;
    // Only the calls that put pixels in `area`, from the `from`-th on and before the `to`-th.
    void replay(RenderContext& ctx, const PixelRect& area, size_t from = 0, size_t to = SIZE_MAX) const;
    // The last call that covers all of `area` with opaque pixels (a picture copied pixel for
    // pixel whose texels there are all opaque, untinted in alpha and uncut there): what comes
    // before it is hidden in `area`. None (nullopt) when nothing covers it.
    std::optional<size_t> coverOf(SDL_Renderer* renderer, const PixelRect& area) const;
    // The calls that must be painted whole, and whether every picture still has the texture it
    // was recorded with (a later draw of the same picture at a larger size may rasterise it again).
    void keepWhole(FrameDamage& d) const;
    bool texturesCurrent() const;

private:
    std::vector<Call> calls_;
    std::vector<DrawnBox> drawn_;
    bool ambient_ = false;
    // Where the ambient calls are, here and in the list on the screen: kept with the list so
    // that holding them allocates nothing frame after frame.
    std::vector<size_t> ambientNow_, ambientWas_;
};

// A render context that draws nothing: it takes the camera's pixel conversions from the real
// context and writes every primitive into a display list.
class RecordingContext : public RenderContext {
public:
    RecordingContext(CameraRenderContext& camera, DisplayList& list) : camera_(camera), list_(list) {}
    // The boxes (SDL pixels) the calls from now on are cut to: a call is kept once for each box
    // it puts pixels in (none at all for no boxes); nullopt cuts nothing.
    void setClips(std::optional<std::vector<PixelRect>> clips) { clips_ = std::move(clips); }

    SDL_Renderer* sdl() override { return camera_.sdl(); }
    const Camera& camera() const override { return camera_.camera(); }
    Vec2 worldToPixel(Vec3 world) const override { return camera_.worldToPixel(world); }
    float pixelsPerUnit() const override { return camera_.pixelsPerUnit(); }
    void drawSprite(const std::shared_ptr<Sprite>& sprite, Vec3 position, float degrees, Vec2 scale, Color tint,
                    bool flipX = false, bool flipY = false) override;
    void drawRect(Vec3 centre, Vec2 size, float degrees, Color color) override;
    void drawCircle(Vec3 centre, float radius, Color color) override;
    void drawText(const std::shared_ptr<Font>& font, const std::string& text, Vec3 position, float size, Color color,
                  float degrees = 0) override;

private:
    void add(DisplayList::Call c);

    CameraRenderContext& camera_;
    DisplayList& list_;
    std::optional<std::vector<PixelRect>> clips_;
};

}  // namespace eng
