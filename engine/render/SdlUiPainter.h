// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/core/PixelRect.h"
#include "engine/render/UiPainter.h"

struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;
struct SDL_Color;

namespace eng {

// Draws UI shapes on an SDL renderer as textured quads, so scale, rotation and flips come out
// exact. Sprites share the world's rasters (made at the pixel size they are drawn at); text is
// rendered per line at its pixel size, in white, tinted when drawn, and cached while in use.
class SdlUiPainter : public UiPainter {
public:
    SdlUiPainter();
    ~SdlUiPainter() override;
    SdlUiPainter(const SdlUiPainter&) = delete;
    SdlUiPainter& operator=(const SdlUiPainter&) = delete;

    // The distance from one line of text to the next at `size` reference pixels, as drawText lays
    // lines out; a font that cannot be read answers 1.25 times the size.
    static float lineSkip(const std::shared_ptr<Font>& font, float size);
    // How wide one line of `text` is at `size` reference pixels, measured at a large size and
    // scaled (the drawn size may differ by a pixel or two); 0.6 times the size a character when
    // the font cannot be read. Main thread only.
    static float lineWidth(const std::shared_ptr<Font>& font, float size, const std::string& text);

    // Before drawing a frame. A new renderer invalidates every cached texture.
    void begin(SDL_Renderer* renderer, int screenHeight);
    // The renderer and screen the footprints below are worked out for, without starting a frame.
    void target(SDL_Renderer* renderer, int screenHeight);
    // While set, nothing is drawn outside this rectangle (SDL pixels): every clip is cut to it,
    // and no clip means this one.
    void setBounds(const std::optional<PixelRect>& bounds);

    // Where a draw would put pixels (SDL pixels, y down), worked out the way the draw goes: every
    // pixel it may touch, whether it must be painted whole rather than cut by a clip (an upright
    // textured quad is a scaled copy underneath, whose pixels shift when it is cut), and the
    // picture's texture. Finding it may rasterise the picture or the lines of text, as the draw
    // would.
    struct Footprint {
        PixelRect box;
        bool whole = false;
        const void* texture = nullptr;
    };
    Footprint fillFootprint(const Affine2& toScreen, const Rect& rect) const;
    Footprint spriteFootprint(const std::shared_ptr<Sprite>& sprite, const Affine2& toScreen, const Rect& rect);
    Footprint textFootprint(const std::string& text, const TextStyle& style, const Affine2& toScreen, const Rect& rect);
    // The pixels a clip set with setClipRect lets through, before the bounds.
    PixelRect clipPixels(const Rect& screen) const;
    // Forgets text no frame has drawn for a while.
    void dropStale();

    void fillRect(const Affine2& toScreen, const Rect& rect, Color color) override;
    void drawSprite(const std::shared_ptr<Sprite>& sprite, const Affine2& toScreen, const Rect& rect,
                    Color tint) override;
    void drawText(const std::string& text, const TextStyle& style, const Affine2& toScreen, const Rect& rect) override;
    void setClipRect(const std::optional<Rect>& screen) override;

private:
    struct Line {
        std::shared_ptr<SDL_Texture> texture;
        int width = 0, height = 0;
        long lastUsed = 0;
    };
    using LineKey = std::tuple<std::string, int, std::string>;  // font file, pixel size, text

    void quad(SDL_Texture* texture, const Affine2& toScreen, const Rect& rect, Color color);
    Footprint quadFootprint(const Affine2& toScreen, const Rect& rect, bool textured) const;
    void applyClip(const PixelRect& clip);
    void paintSoft(SDL_Texture* texture, const Affine2& toScreen, const Rect& rect, SDL_Color color);
    _TTF_Font* font(const std::string& file, int pixelSize);
    const Line* line(const std::string& fontFile, int pixelSize, const std::string& text);
    // Lays the lines of `text` out in `rect` as drawText draws them: each line's texture and the
    // rectangle (element units) it goes in. False when the text cannot be drawn.
    bool layOut(const std::string& text, const TextStyle& style, const Affine2& toScreen, const Rect& rect,
                const std::function<void(const Line&, const Rect&)>& each);
    std::string fontFile(const std::shared_ptr<Font>& font);
    void clear();

    SDL_Renderer* renderer_ = nullptr;
    uint64_t rendererId_ = 0;
    float screenHeight_ = 0;
    long frame_ = 0;
    std::optional<PixelRect> bounds_;
    bool ttfReady_ = false;
    std::map<std::pair<std::string, int>, _TTF_Font*> fonts_;
    std::map<LineKey, Line> lines_;
};

}  // namespace eng
