#include "engine/render/SpriteRaster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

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

// Guards every sprite's prepared pixels, and the list of sprites holding some.
std::mutex preparedMutex;
struct PreparedEntry {
    std::weak_ptr<Sprite> sprite;
    long long tick;
};
std::vector<PreparedEntry> preparedList;
long long preparedTick = 0;

std::shared_ptr<SDL_Surface> own(SDL_Surface* s) { return std::shared_ptr<SDL_Surface>(s, SDL_FreeSurface); }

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
    if (takePrepared(sprite, renderer, density)) return sprite.texture.get();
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
    bool opaque = isOpaque(surface);
    bool ok = upload(sprite, renderer, surface, opaque);
    SDL_FreeSurface(surface);
    if (ok) ++sprite.rasterCount;
    return ok;
}

bool SpriteRaster::upload(Sprite& sprite, SDL_Renderer* renderer, SDL_Surface* surface, bool opaque) {
    SDL_Texture* raw = RendererTextures::fromSurface(renderer, surface);
    if (!raw) return false;
    sprite.opaque = opaque;
    SDL_SetTextureBlendMode(raw, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(raw, scaleMode(renderer));
    SDL_QueryTexture(raw, nullptr, nullptr, &sprite.textureWidth, &sprite.textureHeight);
    sprite.texture = RendererTextures::adopt(renderer, raw);
    bool sized = sprite.width > 0 && sprite.height > 0;
    sprite.textureDensity = sized ? static_cast<float>(sprite.textureWidth) / sprite.width : 1.0f;
    if (sized && sprite.textureHeight > 0)
        sprite.textureDensity = std::max(sprite.textureDensity, static_cast<float>(sprite.textureHeight) / sprite.height);
    return true;
}

// Uploads the pixels rasterised ahead when they are dense enough for this draw.
bool SpriteRaster::takePrepared(Sprite& sprite, SDL_Renderer* renderer, float density) {
    std::shared_ptr<SDL_Surface> surface;
    bool opaque = false;
    {
        std::lock_guard<std::mutex> lock(preparedMutex);
        if (!sprite.prepared) return false;
        bool sized = sprite.width > 0 && sprite.height > 0;
        bool enough = !isVector(sprite) || !sized || density <= sprite.preparedDensity * REGROW;
        surface = std::move(sprite.prepared);
        opaque = sprite.preparedOpaque;
        sprite.prepared.reset();
        sprite.preparedDensity = 0;
        if (!enough) return false;  // too coarse for this draw: rasterised again, and let go
    }
    if (!upload(sprite, renderer, surface.get(), opaque)) return false;
    ++sprite.rasterCount;
    return true;
}

bool SpriteRaster::prepare(const std::shared_ptr<Sprite>& sprite, float density) {
    if (!sprite || sprite->unreadable || !(density > 0)) return false;
    bool vector = isVector(*sprite);
    bool sized = sprite->width > 0 && sprite->height > 0;
    if (!vector || !sized) density = 1.0f;
    {
        std::lock_guard<std::mutex> lock(preparedMutex);
        if (sprite->prepared && sprite->preparedDensity >= density) return true;
    }
    int w = sized ? pixels(sprite->width, density) : 0;
    int h = sized ? pixels(sprite->height, density) : 0;
    SDL_Surface* raw = load(*sprite, vector, w, h);
    if (!raw) return false;
    bool opaque = isOpaque(raw);
    float made = sized ? std::max(static_cast<float>(raw->w) / sprite->width, static_cast<float>(raw->h) / sprite->height)
                       : 1.0f;
    std::shared_ptr<SDL_Surface> surface = own(raw);
    std::lock_guard<std::mutex> lock(preparedMutex);
    if (sprite->prepared && sprite->preparedDensity >= made) return true;  // another thread was first
    bool listed = static_cast<bool>(sprite->prepared);
    sprite->prepared = std::move(surface);
    sprite->preparedDensity = made;
    sprite->preparedOpaque = opaque;
    auto entry = std::find_if(preparedList.begin(), preparedList.end(),
                              [&](const PreparedEntry& e) { return e.sprite.lock() == sprite; });
    if (listed && entry != preparedList.end()) entry->tick = preparedTick;
    else preparedList.push_back({sprite, preparedTick});
    return true;
}

void SpriteRaster::workerDone() {
#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
    SDL_TLSCleanup();  // a page without threads does the "worker's" work on its main thread
#endif
}

bool SpriteRaster::wanted(const Sprite& sprite, float density) {
    if (sprite.unreadable) return false;
    if (!sprite.texture) return true;
    return isVector(sprite) && sprite.width > 0 && sprite.height > 0 && density > sprite.textureDensity * REGROW;
}

size_t SpriteRaster::dropUnusedPrepared(int keepTicks) {
    std::vector<std::shared_ptr<SDL_Surface>> dropped;  // freed outside the lock
    std::lock_guard<std::mutex> lock(preparedMutex);
    ++preparedTick;
    std::erase_if(preparedList, [&](PreparedEntry& e) {
        std::shared_ptr<Sprite> s = e.sprite.lock();
        if (!s || !s->prepared) return true;
        if (preparedTick - e.tick <= keepTicks) return false;
        dropped.push_back(std::move(s->prepared));
        s->prepared.reset();
        s->preparedDensity = 0;
        return true;
    });
    return dropped.size();
}

size_t SpriteRaster::preparedCount() {
    std::lock_guard<std::mutex> lock(preparedMutex);
    size_t n = 0;
    for (auto& e : preparedList)
        if (auto s = e.sprite.lock(); s && s->prepared) ++n;
    return n;
}

}  // namespace eng
