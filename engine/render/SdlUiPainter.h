#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/render/UiPainter.h"

struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;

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

    // Before drawing a frame. A new renderer invalidates every cached texture.
    void begin(SDL_Renderer* renderer, int screenHeight);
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
    _TTF_Font* font(const std::string& file, int pixelSize);
    const Line* line(const std::string& fontFile, int pixelSize, const std::string& text);
    std::string fontFile(const std::shared_ptr<Font>& font);
    void clear();

    SDL_Renderer* renderer_ = nullptr;
    uint64_t rendererId_ = 0;
    float screenHeight_ = 0;
    long frame_ = 0;
    bool ttfReady_ = false;
    std::map<std::pair<std::string, int>, _TTF_Font*> fonts_;
    std::map<LineKey, Line> lines_;
};

}  // namespace eng
