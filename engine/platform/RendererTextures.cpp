// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/platform/RendererTextures.h"

#include <SDL.h>

#include <algorithm>
#include <unordered_map>

namespace eng {

namespace {
// Keeps per-renderer bookkeeping so that textures can be freed, measured and painted without
// touching a renderer that is gone. One registry, keyed by renderer address, is shared by all the
// functions here. fromSurface makes a texture, tags it through its user data and notes its
// coverage; adopt wraps a texture in a handle that checks the registry before freeing; coverageOf
// and opaqueOver answer from what was noted. canvasOf decides which of two texture forms
// fromSurface makes. destroyRenderer must be the way a renderer ends, or its entries would outlive
// it.
struct Registry {
    std::unordered_map<SDL_Renderer*, uint64_t> ids;
    // Starts at 1, since idOf gives 0 for null, and only grows, so no number is given twice.
    uint64_t next = 1;
    std::unordered_map<SDL_Renderer*, SDL_Surface*> canvases;
    std::unordered_map<SDL_Renderer*, bool> software;  // by renderer, while it lives
    // The coverage of each premultiplied texture, by renderer, while texture and renderer live.
    std::unordered_map<SDL_Renderer*, std::unordered_map<SDL_Texture*, RendererTextures::Coverage>> coverage;
};
Registry& registry() {
    static Registry r;
    return r;
}
// The address alone is not enough: a new renderer may be allocated where a destroyed one lay. If
// the old one was 3 and the new one is 4, a handle holding 3 fails here.
bool alive(SDL_Renderer* renderer, uint64_t id) {
    auto& ids = registry().ids;
    auto it = ids.find(renderer);
    return it != ids.end() && it->second == id;
}
}  // namespace

uint64_t RendererTextures::idOf(SDL_Renderer* renderer) {
    if (!renderer) return 0;
    auto& r = registry();
    auto [it, added] = r.ids.try_emplace(renderer, r.next);
    if (added) ++r.next;
    return it->second;
}

std::shared_ptr<SDL_Texture> RendererTextures::adopt(SDL_Renderer* renderer, SDL_Texture* texture) {
    if (!texture) return nullptr;
    uint64_t id = idOf(renderer);
    return std::shared_ptr<SDL_Texture>(texture, [renderer, id](SDL_Texture* t) {
        // SDL already freed the texture along with its renderer, so destroying it again would
        // touch freed memory.
        if (!alive(renderer, id)) return;
        auto& coverage = registry().coverage;
        // The entry goes before the texture does, as a later texture may get the same address.
        if (auto it = coverage.find(renderer); it != coverage.end()) it->second.erase(t);
        SDL_DestroyTexture(t);
    });
}

void RendererTextures::destroyRenderer(SDL_Renderer* renderer) {
    if (!renderer) return;
    // With the id gone, handles still held elsewhere do nothing when they are released.
    registry().ids.erase(renderer);
    registry().canvases.erase(renderer);
    registry().software.erase(renderer);
    registry().coverage.erase(renderer);
    SDL_DestroyRenderer(renderer);
}

namespace {
// Marks the textures fromSurface premultiplied (their user data points here).
char premultipliedTag;
// Marks the textures fromSurface made for a GPU renderer with their coverage noted.
char coveredTag;

[[maybe_unused]] bool paintable(const SDL_Surface* s) {  // unused where the engine paints nothing itself
    if (!s || !s->pixels || s->w <= 0 || s->h <= 0) return false;
    switch (s->format->format) {
        case SDL_PIXELFORMAT_ARGB8888:
        case SDL_PIXELFORMAT_RGB888:
        case SDL_PIXELFORMAT_ABGR8888:
        // A surface that needs locking has valid pixels only between lock and unlock, and the
        // painting takes them directly.
        case SDL_PIXELFORMAT_BGR888: return !SDL_MUSTLOCK(s);
        default: return false;
    }
}

// Each row's and column's first and last texel that is not clear, of premultiplied 32-bit pixels.
[[maybe_unused]] RendererTextures::Coverage coverageOfPixels(const SDL_Surface* s) {
    RendererTextures::Coverage c;
    // Each span starts inverted, so a line where no texel is found keeps first > last and reads as
    // clear.
    c.rows.assign(static_cast<size_t>(s->h), {s->w, -1});
    c.columns.assign(static_cast<size_t>(s->w), {s->h, -1});
    constexpr int TILE = RendererTextures::Coverage::OPAQUE_TILE;
    // Rounds up: a width of 40 gives (40 + 15) / 16 = 3 tiles, the last one 8 texels wide.
    c.tileColumns = (s->w + TILE - 1) / TILE;
    c.tileRows = (s->h + TILE - 1) / TILE;
    c.opaqueTiles.assign(static_cast<size_t>(c.tileColumns) * static_cast<size_t>(c.tileRows), 1);
    for (int y = 0; y < s->h; ++y) {
        // The pitch counts bytes and may exceed 4 * w, so the row is found in bytes before the
        // cast.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        RendererTextures::Span& r = c.rows[static_cast<size_t>(y)];
        uint8_t* tiles = &c.opaqueTiles[static_cast<size_t>(y / TILE) * static_cast<size_t>(c.tileColumns)];
        for (int x = 0; x < s->w; ++x) {
            // Alpha is the top byte, so a value below 0xFF000000 has alpha under 255; one such
            // texel spoils its whole tile.
            if (row[x] < 0xFF000000u) tiles[x / TILE] = 0;
            if (row[x] == 0) continue;
            if (r.first > x) r.first = x;
            r.last = x;
            RendererTextures::Span& col = c.columns[static_cast<size_t>(x)];
            if (col.first > y) col.first = y;
            col.last = y;
        }
    }
    c.left = s->w;
    c.top = s->h;
    for (int y = 0; y < s->h; ++y) {
        const RendererTextures::Span& r = c.rows[static_cast<size_t>(y)];
        if (r.first > r.last) continue;
        c.left = std::min(c.left, r.first);
        // The right edge is exclusive: a row whose span is 3 to 9 gives left 3 and right 10.
        c.right = std::max(c.right, r.last + 1);
        c.top = std::min(c.top, y);
        c.bottom = y + 1;
    }
    // With no texel found, left is still the width and right still 0; the box becomes the empty
    // one.
    if (c.right <= c.left) c.left = c.top = c.right = c.bottom = 0;
    return c;
}
}  // namespace

// Answers by whole tiles, so true is certain, but false may come from a texel outside the
// rectangle that shares a tile with it.
bool RendererTextures::Coverage::opaqueOver(int x, int y, int w, int h) const {
    if (w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > OPAQUE_TILE * tileColumns || y + h > OPAQUE_TILE * tileRows ||
        x + w > static_cast<int>(columns.size()) || y + h > static_cast<int>(rows.size()))
        return false;
    // The -1 keeps an edge on a tile border out of the next tile: y = 8, h = 8 ends at 15 / 16 =
    // 0, one row of tiles.
    for (int ty = y / OPAQUE_TILE; ty <= (y + h - 1) / OPAQUE_TILE; ++ty)
        for (int tx = x / OPAQUE_TILE; tx <= (x + w - 1) / OPAQUE_TILE; ++tx)
            if (!opaqueTiles[static_cast<size_t>(ty) * static_cast<size_t>(tileColumns) + static_cast<size_t>(tx)]) return false;
    return true;
}

// Only the pointer is kept: the surface stays the caller's and must live until it is replaced,
// cleared with null or the renderer is destroyed.
void RendererTextures::setCanvas(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (!renderer) return;
    if (surface) registry().canvases[renderer] = surface;
    else registry().canvases.erase(renderer);
}

SDL_Surface* RendererTextures::canvasOf(SDL_Renderer* renderer) {
#ifdef TOYSHOP_SOFT_CANVAS
    if (!renderer) return nullptr;
    auto& r = registry();
    // A registered canvas settles the matter: if it cannot be painted the answer is null, with no
    // fallback to a window surface.
    if (auto it = r.canvases.find(renderer); it != r.canvases.end()) return paintable(it->second) ? it->second : nullptr;
    // Whether this is a window's software renderer is asked once and remembered until
    // destroyRenderer.
    auto [it, added] = r.software.try_emplace(renderer, false);
    if (added) {
        SDL_RendererInfo info;
        it->second = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) &&
                     SDL_RenderGetWindow(renderer) != nullptr;
    }
    if (!it->second) return nullptr;
    // The window's surface is made again when the window changes size; ask each time.
    SDL_Surface* s = SDL_GetWindowSurface(SDL_RenderGetWindow(renderer));
    return paintable(s) ? s : nullptr;
#else
    (void)renderer;
    return nullptr;
#endif
}

// The caller owns the bare texture returned, and the surface is left unchanged because
// premultiplying is done on a converted copy.
SDL_Texture* RendererTextures::fromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (!renderer || !surface) return nullptr;
    if (!canvasOf(renderer)) {
        // The GPU draws the picture as it is; its coverage is read from a premultiplied copy, so
        // a clear texel is 0 whatever colour it carries, as on the software path.
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface);
        SDL_Surface* argb = t ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        // If the copy or the premultiplying fails, the texture is still returned, only untagged,
        // and coverageOf gives null for it.
        if (argb && SDL_PremultiplyAlpha(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch,
                                         SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch) == 0) {
            SDL_SetTextureUserData(t, &coveredTag);
            registry().coverage[renderer][t] = coverageOfPixels(argb);
        }
        if (argb) SDL_FreeSurface(argb);
        return t;
    }
#ifdef TOYSHOP_SOFT_CANVAS
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return nullptr;
    SDL_Texture* t = nullptr;
    if (SDL_PremultiplyAlpha(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch,
                             SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch) == 0)
        t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, argb->w, argb->h);
    // A texture that could not be filled is dropped rather than returned with undefined pixels.
    if (t && SDL_UpdateTexture(t, nullptr, argb->pixels, argb->pitch) != 0) {
        SDL_DestroyTexture(t);
        t = nullptr;
    }
    if (t) {
        SDL_SetTextureUserData(t, &premultipliedTag);
        // A texture made again where an old one lay replaces its entry.
        registry().coverage[renderer][t] = coverageOfPixels(argb);
    }
    SDL_FreeSurface(argb);
    return t;
#else
    return nullptr;
#endif
}

bool RendererTextures::premultiplied(SDL_Texture* texture) {
    return texture && SDL_GetTextureUserData(texture) == &premultipliedTag;
}

// The result points into the registry and holds until the texture's handle frees it or its
// renderer is destroyed; other textures being added do not move it.
const RendererTextures::Coverage* RendererTextures::coverageOf(SDL_Renderer* renderer, SDL_Texture* texture) {
    // The tag is checked first, so an entry left at a reused address is not taken for that of an
    // untagged texture.
    if (!texture || (!premultiplied(texture) && SDL_GetTextureUserData(texture) != &coveredTag)) return nullptr;
    auto& coverage = registry().coverage;
    auto byRenderer = coverage.find(renderer);
    if (byRenderer == coverage.end()) return nullptr;
    auto it = byRenderer->second.find(texture);
    return it == byRenderer->second.end() ? nullptr : &it->second;
}

}  // namespace eng
