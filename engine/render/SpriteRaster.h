#pragma once

struct SDL_Renderer;
struct SDL_Texture;

struct SDL_Surface;

namespace eng {

struct Sprite;

// Turns a sprite's file into a texture of the size a draw needs. SVG is rasterised at that exact
// size (never an upscaled bitmap); the largest size asked for is kept and the picture is drawn
// again only when a draw needs noticeably more pixels. PNG is loaded once at its own size.
class SpriteRaster {
public:
    // How much larger than the kept texture a draw may be before the picture is rasterised again.
    static constexpr float REGROW = 1.25f;

    // The texture for drawing `sprite` about pixelWidth x pixelHeight pixels; null when the file
    // cannot be read (logged once per sprite).
    static SDL_Texture* texture(Sprite& sprite, SDL_Renderer* renderer, float pixelWidth, float pixelHeight);

private:
    static bool isVector(const Sprite& sprite);
    static bool rasterise(Sprite& sprite, SDL_Renderer* renderer, float density);
    static bool isOpaque(SDL_Surface* surface);
};

}  // namespace eng
