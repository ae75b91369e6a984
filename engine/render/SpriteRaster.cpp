#include "engine/render/SpriteRaster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "engine/platform/RendererTextures.h"

namespace eng {

namespace {
constexpr int MAX_SIDE = 8192;  // beyond what any renderer takes as a texture

int pixels(float designSize, float density) {
    return std::clamp(static_cast<int>(std::ceil(designSize * density - 1e-3f)), 1, MAX_SIDE);
}

// Smooth scaling on the GPU; the software renderer (headless frames) turns and scales a picture
// four times faster taking the nearest pixel, and most of its copies are pixel for pixel anyway.
SDL_ScaleMode scaleMode(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    bool software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    return software ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
}

SDL_Surface* load(const Sprite& sprite, bool vector, int w, int h) {
    SDL_RWops* rw = SDL_RWFromFile(sprite.file.c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* s = vector ? IMG_LoadSizedSVG_RW(rw, w, h) : IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
    return s;
}
}  // namespace

bool SpriteRaster::isVector(const Sprite& sprite) {
    const std::string& f = sprite.file;
    if (f.size() < 4) return false;
    std::string ext = f.substr(f.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".svg";
}

SDL_Texture* SpriteRaster::texture(Sprite& sprite, SDL_Renderer* renderer, float pixelWidth, float pixelHeight) {
    if (!renderer) return nullptr;
    uint64_t id = RendererTextures::idOf(renderer);
    if (sprite.textureRenderer != id) {
        sprite.texture.reset();
        sprite.textureDensity = 0;
        sprite.textureRenderer = id;
    }
    if (sprite.unreadable) return sprite.texture.get();
    bool sized = sprite.width > 0 && sprite.height > 0;
    float density = sized ? std::max(std::abs(pixelWidth) / sprite.width, std::abs(pixelHeight) / sprite.height) : 1.0f;
    if (sprite.texture && (!isVector(sprite) || !sized || density <= sprite.textureDensity * REGROW))
        return sprite.texture.get();
    if (!rasterise(sprite, renderer, density)) {
        sprite.unreadable = true;
        if (!sprite.damaged) Log::error("sprite " + sprite.name + ": cannot draw " + sprite.file + ": " + IMG_GetError());
    }
    return sprite.texture.get();
}

// Whether every pixel of the picture is fully opaque; read once per rasterisation.
bool SpriteRaster::isOpaque(SDL_Surface* surface) {
    if (!SDL_ISPIXELFORMAT_ALPHA(surface->format->format)) return true;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return false;
    bool opaque = true;
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h && opaque; ++y) {
        auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x)
            if ((row[x] >> 24) != 0xFF) {
                opaque = false;
                break;
            }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return opaque;
}

bool SpriteRaster::rasterise(Sprite& sprite, SDL_Renderer* renderer, float density) {
    bool vector = isVector(sprite);
    bool sized = sprite.width > 0 && sprite.height > 0;
    int w = sized ? pixels(sprite.width, density) : 0;
    int h = sized ? pixels(sprite.height, density) : 0;
    SDL_Surface* surface = load(sprite, vector, w, h);
    if (!surface) return false;
    sprite.opaque = isOpaque(surface);
    SDL_Texture* raw = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (!raw) return false;
    SDL_SetTextureBlendMode(raw, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(raw, scaleMode(renderer));
    SDL_QueryTexture(raw, nullptr, nullptr, &sprite.textureWidth, &sprite.textureHeight);
    sprite.texture = RendererTextures::adopt(renderer, raw);
    sprite.textureDensity = sized ? static_cast<float>(sprite.textureWidth) / sprite.width : 1.0f;
    if (sized && sprite.textureHeight > 0)
        sprite.textureDensity = std::max(sprite.textureDensity, static_cast<float>(sprite.textureHeight) / sprite.height);
    ++sprite.rasterCount;
    return true;
}

}  // namespace eng
