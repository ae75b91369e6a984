// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <SDL.h>

#include <optional>
#include <string>

#include "engine/core/FrameHash.h"
#include "engine/core/PixelRect.h"
#include "engine/platform/RendererTextures.h"
#include "engine/render/Renderable.h"

namespace eng {

class TextRenderer;

// Draws for one camera into an SDL renderer: world units through the camera to SDL pixels (whose
// y axis points down, where our screen's points up), clipped to the camera's viewport.
class CameraRenderContext : public RenderContext {
public:
    CameraRenderContext(SDL_Renderer* renderer, const Camera& camera, TextRenderer& text, long frame);

    SDL_Renderer* sdl() override { return renderer_; }
    const Camera& camera() const override { return camera_; }
    Vec2 worldToPixel(Vec3 world) const override;
    float pixelsPerUnit() const override { return ppu_; }
    void drawSprite(const std::shared_ptr<Sprite>& sprite, Vec3 position, float degrees, Vec2 scale, Color tint,
                    bool flipX = false, bool flipY = false) override;
    // The pictures drawn while on are known opaque wherever the clip lets them paint
    // (DisplayList::coverOf), so they are copied over what is there without blending.
    void setCoversClip(bool on) { coversClip_ = on; }
    void drawRect(Vec3 centre, Vec2 size, float degrees, Color color) override;
    void drawCircle(Vec3 centre, float radius, Color color) override;
    void drawText(const std::shared_ptr<Font>& font, const std::string& text, Vec3 position, float size, Color color,
                  float degrees = 0) override;

    // The camera's viewport in SDL pixels.
    SDL_Rect viewportPixels() const { return clip_; }
    // Everything of the camera that moves the pictures on the screen.
    void hashView(FrameHash& h) const;
    // Draws a texture of w x h pixels whose pivot (fraction from its bottom-left) sits at `at`.
    void drawTexture(SDL_Texture* texture, Vec2 at, Vec2 pivot, float w, float h, float degrees, Color tint,
                     SDL_RendererFlip flip, bool opaque = false);

    // Where a draw would put pixels, worked out the way the draw itself goes, without drawing:
    // every pixel it may touch (within the viewport), whether it must be painted whole rather than
    // cut by a clip (a scaled copy, whose pixels shift when the software renderer cuts it), and the
    // texture it would draw. None when the draw puts nothing on the screen. Finding the texture
    // may rasterise the picture or the text, as its draw would.
    struct Footprint {
        PixelRect box;
        bool whole = false;
        bool pixelForPixel = false;  // an upright copy at the texture's size, to `dst` (uncut)
        PixelRect dst;
        const void* texture = nullptr;
        int textureWidth = 0, textureHeight = 0;
    };
    std::optional<Footprint> spriteFootprint(Sprite& sprite, Vec3 position, float degrees, Vec2 scale, Color tint,
                                             bool flipX, bool flipY);
    std::optional<Footprint> rectFootprint(Vec3 centre, Vec2 size, float degrees, Color color) const;
    std::optional<Footprint> circleFootprint(Vec3 centre, float radius, Color color) const;
    std::optional<Footprint> textFootprint(const std::shared_ptr<Font>& font, const std::string& text, Vec3 position,
                                           float size, Color color, float degrees);

private:
    // A sprite as this camera places it: the texture, its anchor in pixels, the pivot after
    // mirroring, the drawn size and the flips. None when it draws nothing.
    struct Placement {
        SDL_Texture* texture = nullptr;
        Vec2 at, pivot;
        float w = 0, h = 0;
        SDL_RendererFlip flip = SDL_FLIP_NONE;
    };
    std::optional<Placement> place(Sprite& sprite, Vec3 position, Vec2 scale, bool flipX, bool flipY);
    // A text as this camera places it: its texture (drawn centred on `at`) and size in pixels. None
    // when it draws nothing.
    struct TextPlacement {
        SDL_Texture* texture = nullptr;
        Vec2 at;
        int w = 0, h = 0;
    };
    std::optional<TextPlacement> placeText(const std::shared_ptr<Font>& font, const std::string& text, Vec3 position,
                                           float size, Color color);
    // The footprint of drawTexture's copy of a tw x th texture.
    Footprint textureFootprint(Vec2 at, Vec2 pivot, float w, float h, float degrees, SDL_RendererFlip flip, int tw,
                               int th, const RendererTextures::Coverage* cover = nullptr) const;
    static constexpr int MAX_FILL_POINTS = 97;  // a circle's centre and at most 96 points round it

    bool outside(Vec2 at, float w, float h) const;
    void paintSoft(SDL_Texture* texture, Vec2 at, Vec2 pivot, float w, float h, float degrees, SDL_Color tint,
                   SDL_RendererFlip flip, bool opaque);
    void fill(const SDL_Vertex* vertices, int count, const int* indices, int indexCount);

    SDL_Renderer* renderer_;
    bool coversClip_ = false;
    const Camera& camera_;
    TextRenderer& text_;
    long frame_;
    float ppu_;
    Rect rect_;        // viewport, screen pixels from the bottom-left
    Vec3 eye_;         // camera position
    float screenHeight_;
    SDL_Rect clip_;
};

// SDL colour bytes of one of our colours.
SDL_Color toSdl(Color c);

}  // namespace eng
