// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/render/SpriteRaster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"
#include "engine/core/BackgroundTasks.h"
#include "engine/core/FileText.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/RendererTextures.h"

namespace eng {

namespace {
constexpr int MAX_SIDE = 8192;  // beyond what any renderer takes as a texture

int pixels(float designSize, float density) {
    return std::clamp(static_cast<int>(std::ceil(designSize * density - 1e-3f)), 1, MAX_SIDE);
}

// The densest a sized picture is ever rasterised: its longer side at the texture limit. A draw
// that needs more is drawn scaled up from that texture (and never asks for a larger one, which
// could not be made: every frame would rasterise it again).
float densest(const Sprite& sprite) { return static_cast<float>(MAX_SIDE) / std::max(sprite.width, sprite.height); }

// Said once a file, on the main thread.
void warnTooLarge(const Sprite& sprite, float density) {
    static std::set<std::string> warned;
    if (!warned.insert(sprite.file).second) return;
    char size[96];
    std::snprintf(size, sizeof size, "%.0f x %.0f pixels", std::ceil(sprite.width * density), std::ceil(sprite.height * density));
    Log::warning("sprite " + sprite.name + ": " + sprite.file + ": drawn at " + size + ", beyond the texture limit of " +
                 std::to_string(MAX_SIDE) + " pixels a side; drawn scaled up from its largest texture");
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
std::atomic<uint64_t> texturesMadeCount{0};
struct PreparedEntry {
    std::weak_ptr<Sprite> sprite;
    long long tick;
};
std::vector<PreparedEntry> preparedList;
long long preparedTick = 0;

std::shared_ptr<SDL_Surface> own(SDL_Surface* s) { return std::shared_ptr<SDL_Surface>(s, SDL_FreeSurface); }

// A picture being rasterised ahead band by band; the thread that finishes the last band hands
// it to the sprite. Guarded by preparedMutex, except the rows of `whole`, which each band fills
// on its own.
struct Assembly {
    float density = 0;
    int bands = 0;
    int done = 0;
    bool failed = false;
    bool opaque = true;
    std::shared_ptr<SDL_Surface> whole;
};
std::map<const Sprite*, std::shared_ptr<Assembly>> assemblies;

// The root element of an SVG document, when it gives its frame plainly enough to cut the
// picture into bands: a width and height in pixels and a viewBox of the same proportions.
struct SvgFrame {
    double width = 0, height = 0, boxX = 0, boxY = 0, boxW = 0, boxH = 0;
    size_t attrs = 0;   // just after "<svg"
    size_t tagEnd = 0;  // the root tag's closing '>'
};

std::optional<SvgFrame> svgFrame(const std::string& text) {
    SvgFrame f;
    size_t at = 0;
    for (;; at += 4) {
        at = text.find("<svg", at);
        if (at == std::string::npos || at + 4 >= text.size()) return std::nullopt;
        char c = text[at + 4];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') break;
    }
    f.attrs = at + 4;
    f.tagEnd = text.find('>', f.attrs);
    if (f.tagEnd == std::string::npos) return std::nullopt;
    const std::string tag = text.substr(f.attrs, f.tagEnd - f.attrs);
    static const std::regex width(R"(\swidth\s*=\s*["']\s*([0-9]*\.?[0-9]+)\s*(px)?\s*["'])");
    static const std::regex height(R"(\sheight\s*=\s*["']\s*([0-9]*\.?[0-9]+)\s*(px)?\s*["'])");
    static const std::regex box(
        R"(\sviewBox\s*=\s*["']\s*(-?[0-9]*\.?[0-9]+)[\s,]+(-?[0-9]*\.?[0-9]+)[\s,]+([0-9]*\.?[0-9]+)[\s,]+([0-9]*\.?[0-9]+)\s*["'])");
    std::smatch m;
    if (tag.find("preserveAspectRatio") != std::string::npos) return std::nullopt;
    if (!std::regex_search(tag, m, width)) return std::nullopt;
    f.width = std::strtod(m.str(1).c_str(), nullptr);
    if (!std::regex_search(tag, m, height)) return std::nullopt;
    f.height = std::strtod(m.str(1).c_str(), nullptr);
    if (!std::regex_search(tag, m, box)) return std::nullopt;
    f.boxX = std::strtod(m.str(1).c_str(), nullptr);
    f.boxY = std::strtod(m.str(2).c_str(), nullptr);
    f.boxW = std::strtod(m.str(3).c_str(), nullptr);
    f.boxH = std::strtod(m.str(4).c_str(), nullptr);
    if (!(f.width > 0 && f.height > 0 && f.boxW > 0 && f.boxH > 0)) return std::nullopt;
    double sx = f.width / f.boxW, sy = f.height / f.boxH;
    if (std::abs(sx - sy) > 1e-6 * sx) return std::nullopt;  // a stretched box is centred: no plain cut
    return f;
}

// The document with its root's frame narrowed to design rows top .. top + rows: drawn at the
// same scale, it gives just those rows of the whole picture.
std::string svgBand(const std::string& text, const SvgFrame& f, double top, double rows) {
    static const std::regex frameAttribute(R"(\s(width|height|viewBox)\s*=\s*("[^"]*"|'[^']*'))");
    std::string tag = std::regex_replace(text.substr(f.attrs, f.tagEnd - f.attrs), frameAttribute, "");
    double perRow = f.boxH / f.height;
    char frame[200];
    std::snprintf(frame, sizeof frame, " width=\"%.9g\" height=\"%.9g\" viewBox=\"%.9g %.9g %.9g %.9g\"", f.width, rows,
                  f.boxX, f.boxY + top * perRow, f.boxW, rows * perRow);
    return text.substr(0, f.attrs) + frame + tag + text.substr(f.tagEnd);
}

// The frames pictures are drawn in, counted over every world: the next frame of a world, or a
// frame of another one, is a new frame. Main thread only.
struct DrawnFrames {
    const World* world = nullptr;
    long frame = -1;
    long long count = 0;
} drawnFrames;

// The frame the frame loop is drawing; none for a screenshot's redraw or a draw outside a frame.
std::optional<long long> loopFrame() {
    World* w = World::currentOrNull();
    if (!w || !w->inFrame()) return std::nullopt;
    if (w != drawnFrames.world || w->frameCount() != drawnFrames.frame) {
        drawnFrames.world = w;
        drawnFrames.frame = w->frameCount();
        ++drawnFrames.count;
    }
    return drawnFrames.count;
}

// Rasterises the larger textures of pictures that outgrew theirs, oldest first, on up to two
// threads of its own started when first needed. The main thread keeps each picture it asked for
// until its work is done, so a picture (and its texture) is never let go on a worker.
class Grower {
public:
    ~Grower() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
            queue_.clear();
        }
        work_.notify_all();
        for (auto& t : threads_) t.join();
    }

    void ask(const std::shared_ptr<Sprite>& sprite, float density) {
        if (std::find(held_.begin(), held_.end(), sprite) == held_.end()) held_.push_back(sprite);
        if constexpr (!WORKER_THREADS) {
            SpriteRaster::prepare(sprite, density);
            return;
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            queue_.push_back({sprite, density});
            ++outstanding_[sprite.get()];
            if (threads_.size() < MAX_THREADS && threads_.size() < queue_.size() + busy_)
                threads_.emplace_back([this] { run(); });
        }
        work_.notify_one();
    }

    // Waits until every rasterisation asked for the picture is done; one no worker has started
    // yet is done here instead of waiting behind the others.
    void finish(const Sprite& sprite) {
        std::vector<Job> mine;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            for (auto it = queue_.begin(); it != queue_.end();)
                if (it->sprite.get() == &sprite) {
                    mine.push_back(std::move(*it));
                    it = queue_.erase(it);
                } else {
                    ++it;
                }
        }
        for (const Job& j : mine) SpriteRaster::prepare(j.sprite, j.density);
        std::unique_lock<std::mutex> lock(mutex_);
        auto it = outstanding_.find(&sprite);
        if (it != outstanding_.end()) {
            it->second -= static_cast<int>(mine.size());
            done_.wait(lock, [&] { return it->second <= 0; });
            outstanding_.erase(it);
        }
        lock.unlock();
        mine.clear();
        // Let go last, outside the lock.
        std::shared_ptr<Sprite> released;
        if (auto held = std::find_if(held_.begin(), held_.end(), [&](const auto& h) { return h.get() == &sprite; });
            held != held_.end()) {
            released = std::move(*held);
            held_.erase(held);
        }
    }

    size_t growing() const { return held_.size(); }

private:
    static constexpr size_t MAX_THREADS = 2;
    struct Job {
        std::shared_ptr<Sprite> sprite;
        float density;
    };

    void run() {
        for (;;) {
            Job job;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                work_.wait(lock, [&] { return stop_ || !queue_.empty(); });
                if (stop_) break;
                job = std::move(queue_.front());
                queue_.erase(queue_.begin());
                ++busy_;
            }
            SpriteRaster::prepare(job.sprite, job.density);
            const Sprite* done = job.sprite.get();
            job.sprite.reset();  // never the last: the main thread holds it until its work is done
            {
                std::lock_guard<std::mutex> lock(mutex_);
                --busy_;
                --outstanding_[done];
            }
            done_.notify_all();
        }
        SpriteRaster::workerDone();
    }

    std::mutex mutex_;
    std::condition_variable work_, done_;
    std::vector<Job> queue_;
    std::map<const Sprite*, int> outstanding_;
    size_t busy_ = 0;
    bool stop_ = false;
    std::vector<std::thread> threads_;
    std::vector<std::shared_ptr<Sprite>> held_;  // main thread only
};

Grower& grower() {
    static Grower g;
    return g;
}

SDL_Surface* load(const Sprite& sprite, bool vector, int w, int h) {
    SDL_RWops* rw = SDL_RWFromFile(sprite.file.c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* s = vector ? IMG_LoadSizedSVG_RW(rw, w, h) : IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
    return s;
}
}  // namespace

uint64_t SpriteRaster::texturesMade() { return texturesMadeCount; }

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
        // What a worker makes for it meanwhile waits as prepared pixels.
        sprite.growDensity = 0;
        std::lock_guard<std::mutex> lock(preparedMutex);
        sprite.drawnDensity = 0;
    }
    if (sprite.unreadable) return sprite.texture.get();
    bool sized = sprite.width > 0 && sprite.height > 0;
    float density = sized ? std::max(std::abs(pixelWidth) / sprite.width, std::abs(pixelHeight) / sprite.height) : 1.0f;
    if (sized && isVector(sprite) && density > densest(sprite)) {
        warnTooLarge(sprite, density);
        density = densest(sprite);
    }
    const std::optional<long long> frame = loopFrame();
    if (sprite.growDensity > 0) {
        if (frame && *frame >= sprite.growFrame + GROW_FRAMES) {
            // The larger texture asked for frames ago replaces the old one before this frame draws it.
            takeGrown(sprite, renderer);
            if (sprite.unreadable) return sprite.texture.get();
        } else if (!frame && density > sprite.growDensity * REGROW) {
            // A redraw needing more than is on its way rasterises it now.
            grower().finish(sprite);
            sprite.growDensity = 0;
        }
    }
    if (sprite.texture && (!isVector(sprite) || !sized || density <= sprite.textureDensity * REGROW))
        return sprite.texture.get();
    // A screenshot's redraw shows what the frame showed while the larger texture is on its way.
    if (sprite.texture && sprite.growDensity > 0 && !frame) return sprite.texture.get();
    if (sprite.texture && frame && growLater(sprite, density, *frame)) return sprite.texture.get();
    make(sprite, renderer, density);
    return sprite.texture.get();
}

// Makes the picture's texture at `density` from pixels prepared ahead, or rasterises it here.
void SpriteRaster::make(Sprite& sprite, SDL_Renderer* renderer, float density) {
    if (!takePrepared(sprite, renderer, density) && !rasterise(sprite, renderer, density)) {
        sprite.unreadable = true;
        if (!sprite.damaged) Log::error("sprite " + sprite.name + ": cannot draw " + sprite.file + ": " + IMG_GetError());
    }
    std::lock_guard<std::mutex> lock(preparedMutex);
    sprite.drawnDensity = sprite.texture ? sprite.textureDensity : 0;
}

// Asks a worker for the picture at `density` unless it is on its way already; false when the draw
// should rasterise it itself (pixels prepared ahead are dense enough: they are uploaded at once).
bool SpriteRaster::growLater(Sprite& sprite, float density, long long frame) {
    if (sprite.growDensity > 0 && density <= sprite.growDensity * REGROW) return true;
    {
        std::lock_guard<std::mutex> lock(preparedMutex);
        if (sprite.prepared && density <= sprite.preparedDensity * REGROW) return false;
    }
    std::shared_ptr<Sprite> self = sprite.weak_from_this().lock();
    if (!self) return false;
    grower().ask(self, density);
    if (sprite.growDensity == 0) sprite.growFrame = frame;
    sprite.growDensity = std::max(sprite.growDensity, density);
    return true;
}

// Uploads what the workers made for the picture (waiting for them), or rasterises it here when
// they could not.
void SpriteRaster::takeGrown(Sprite& sprite, SDL_Renderer* renderer) {
    const float density = sprite.growDensity;
    sprite.growDensity = 0;
    std::shared_ptr<Sprite> keep = sprite.weak_from_this().lock();
    grower().finish(sprite);
    make(sprite, renderer, density);
}

size_t SpriteRaster::growing() { return grower().growing(); }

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
    if (ok) {
        ++sprite.rasterCount;
        ++texturesMadeCount;
    }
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
    ++texturesMadeCount;
    return true;
}

bool SpriteRaster::prepare(const std::shared_ptr<Sprite>& sprite, float density) {
    if (!sprite || sprite->unreadable || !(density > 0)) return false;
    bool vector = isVector(*sprite);
    bool sized = sprite->width > 0 && sprite->height > 0;
    if (!vector || !sized) density = 1.0f;
    else density = std::min(density, densest(*sprite));
    {
        std::lock_guard<std::mutex> lock(preparedMutex);
        if (sprite->prepared && sprite->preparedDensity >= density) return true;
        if (density <= sprite->drawnDensity * REGROW) return true;  // a draw made it already
    }
    int w = sized ? pixels(sprite->width, density) : 0;
    int h = sized ? pixels(sprite->height, density) : 0;
    SDL_Surface* raw = load(*sprite, vector, w, h);
    if (!raw) return false;
    bool opaque = isOpaque(raw);
    float made = sized ? std::max(static_cast<float>(raw->w) / sprite->width, static_cast<float>(raw->h) / sprite->height)
                       : 1.0f;
    std::lock_guard<std::mutex> lock(preparedMutex);
    keepPrepared(sprite, own(raw), made, opaque);
    return true;
}

// With preparedMutex held.
void SpriteRaster::keepPrepared(const std::shared_ptr<Sprite>& sprite, std::shared_ptr<SDL_Surface> surface, float made,
                                bool opaque) {
    if (sprite->prepared && sprite->preparedDensity >= made) return;  // another thread was first
    bool listed = static_cast<bool>(sprite->prepared);
    sprite->prepared = std::move(surface);
    sprite->preparedDensity = made;
    sprite->preparedOpaque = opaque;
    auto entry = std::find_if(preparedList.begin(), preparedList.end(),
                              [&](const PreparedEntry& e) { return e.sprite.lock() == sprite; });
    if (listed && entry != preparedList.end()) entry->tick = preparedTick;
    else preparedList.push_back({sprite, preparedTick});
}

int SpriteRaster::bands(const Sprite& sprite, float density) {
    if (!isVector(sprite) || !(sprite.width > 0 && sprite.height > 0) || !(density > 0)) return 1;
    double area = static_cast<double>(pixels(sprite.width, density)) * pixels(sprite.height, density);
    return std::clamp(static_cast<int>(std::ceil(area / BAND_PIXELS)), 1, 8);
}

bool SpriteRaster::prepareBand(const std::shared_ptr<Sprite>& sprite, float density, int band, int bands) {
    if (bands <= 1) return prepare(sprite, density);
    if (!sprite || band < 0 || band >= bands) return false;
    // What cannot be cut is drawn whole by the first band.
    auto whole = [&] { return band == 0 ? prepare(sprite, density) : true; };
    if (sprite->unreadable || !(density > 0) || !isVector(*sprite) || !(sprite->width > 0 && sprite->height > 0))
        return whole();
    {
        std::lock_guard<std::mutex> lock(preparedMutex);
        if (sprite->prepared && sprite->preparedDensity >= density) return true;
        if (density <= sprite->drawnDensity * REGROW && !assemblies.count(sprite.get())) return true;
    }
    std::string error;
    std::optional<std::string> text = readFileText(sprite->file, Assets::MAX_TEXT_BYTES, error);
    std::optional<SvgFrame> frame = text ? svgFrame(*text) : std::nullopt;
    if (!frame) return whole();
    // The whole picture's size and scale, worked out as the rasteriser does for the whole file.
    const int w = pixels(sprite->width, density), h = pixels(sprite->height, density);
    const float width = static_cast<float>(frame->width), height = static_cast<float>(frame->height);
    const float scale = std::min(static_cast<float>(w) / width, static_cast<float>(h) / height);
    const int wholeW = static_cast<int>(std::ceil(width * scale)), wholeH = static_cast<int>(std::ceil(height * scale));
    if (wholeW > MAX_SIDE || wholeH > MAX_SIDE) return whole();
    std::shared_ptr<Assembly> assembly, ours;  // ours: freed outside the lock when another band was first
    {
        std::lock_guard<std::mutex> lock(preparedMutex);
        if (auto it = assemblies.find(sprite.get()); it != assemblies.end()) assembly = it->second;
    }
    if (!assembly) {
        // The whole picture's pixels are cleared here, not under the lock the frame takes too.
        ours = std::make_shared<Assembly>();
        ours->density = density;
        ours->bands = bands;
        ours->whole = own(SDL_CreateRGBSurfaceWithFormat(0, wholeW, wholeH, 32, SDL_PIXELFORMAT_RGBA32));
        if (!ours->whole) return whole();
        std::lock_guard<std::mutex> lock(preparedMutex);
        auto& slot = assemblies[sprite.get()];
        if (!slot) slot = ours;
        assembly = slot;
    }
    if (assembly->density != density || assembly->bands != bands) return whole();  // cut otherwise by another load
    const int top = wholeH * band / bands, bottom = wholeH * (band + 1) / bands;
    bool ok = true, opaque = true;
    if (bottom > top) {
        std::string part = svgBand(*text, *frame, top / static_cast<double>(scale), (bottom - top) / static_cast<double>(scale));
        SDL_RWops* rw = SDL_RWFromConstMem(part.data(), static_cast<int>(part.size()));
        SDL_Surface* raw = rw ? IMG_LoadSizedSVG_RW(rw, w, bottom - top) : nullptr;
        if (rw) SDL_RWclose(rw);
        SDL_Surface* rgba = raw && raw->format->format != SDL_PIXELFORMAT_RGBA32
                                ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0)
                                : raw;
        ok = rgba != nullptr;
        if (ok) {
            opaque = isOpaque(rgba);
            SDL_Surface* into = assembly->whole.get();
            const int rows = std::min(bottom - top, rgba->h);
            const size_t bytes = static_cast<size_t>(std::min(wholeW, rgba->w)) * 4;
            for (int y = 0; y < rows; ++y)
                std::memcpy(static_cast<uint8_t*>(into->pixels) + static_cast<size_t>(top + y) * into->pitch,
                            static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch, bytes);
        }
        if (rgba != raw) SDL_FreeSurface(rgba);
        if (raw) SDL_FreeSurface(raw);
    }
    std::lock_guard<std::mutex> lock(preparedMutex);
    assembly->failed = assembly->failed || !ok;
    assembly->opaque = assembly->opaque && opaque;
    if (++assembly->done < assembly->bands) return ok;
    auto slot = assemblies.find(sprite.get());
    if (slot == assemblies.end() || slot->second != assembly) return ok;  // let go meanwhile
    assemblies.erase(slot);
    if (assembly->failed) return false;  // the draw rasterises it and says why
    float made = std::max(static_cast<float>(wholeW) / sprite->width, static_cast<float>(wholeH) / sprite->height);
    keepPrepared(sprite, std::move(assembly->whole), made, assembly->opaque);
    return ok;
}

void SpriteRaster::endBands(const Sprite& sprite) {
    std::shared_ptr<Assembly> unfinished;  // freed outside the lock
    std::lock_guard<std::mutex> lock(preparedMutex);
    auto it = assemblies.find(&sprite);
    if (it == assemblies.end()) return;
    unfinished = std::move(it->second);
    assemblies.erase(it);
}

size_t SpriteRaster::picturesInBands() {
    std::lock_guard<std::mutex> lock(preparedMutex);
    return assemblies.size();
}

void SpriteRaster::workerDone() {
    // A page without threads does the "worker's" work on its main thread.
    if constexpr (WORKER_THREADS) SDL_TLSCleanup();
}

bool SpriteRaster::wanted(const Sprite& sprite, float density) {
    if (sprite.unreadable) return false;
    if (!sprite.texture) return true;
    return isVector(sprite) && sprite.width > 0 && sprite.height > 0 &&
           std::min(density, densest(sprite)) > std::max(sprite.textureDensity, sprite.growDensity) * REGROW;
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
