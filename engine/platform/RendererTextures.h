// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace eng {

// Textures belong to the renderer that made them and die with it, while sprites and text caches
// outlive renderers (a resized headless frame, a second test world). Every renderer the engine
// destroys goes through here, so a texture handle only frees its texture while its renderer lives.
class RendererTextures {
public:
    // A number naming this renderer for as long as it lives; 0 for null.
    static uint64_t idOf(SDL_Renderer* renderer);
    // Wraps a texture of `renderer`; the handle frees it only if the renderer still lives.
    static std::shared_ptr<SDL_Texture> adopt(SDL_Renderer* renderer, SDL_Texture* texture);
    // Forgets the renderer, then destroys it (and with it every texture it made).
    static void destroyRenderer(SDL_Renderer* renderer);

    // A software renderer drawing into `surface` (made with SDL_CreateSoftwareRenderer) says so
    // here, so the engine can paint into its pixels itself; a window's software renderer is found
    // without it.
    static void setCanvas(SDL_Renderer* renderer, SDL_Surface* surface);
    // The 32-bit pixels a software renderer draws into, when the engine paints them itself
    // (render/SoftCanvas); null for a GPU renderer, or where that painting is not built.
    static SDL_Surface* canvasOf(SDL_Renderer* renderer);
    // A texture of the surface's picture, with its coverage noted. For a renderer with a canvas it
    // is premultiplied 32-bit ARGB, readable through SDL_LockTexture, and only the engine's own
    // painting may draw it; for a GPU renderer it is SDL's own texture of the surface.
    static SDL_Texture* fromSurface(SDL_Renderer* renderer, SDL_Surface* surface);
    // Whether the texture was made premultiplied by fromSurface.
    static bool premultiplied(SDL_Texture* texture);

    // What a turned or scaled pixel finds in the 2 x 2 texels it weighs, for every block of them:
    // the block whose top-left texel is (i, j) is `map[(j + 1) * w + i + 1]`, for i in -1 .. tw - 1
    // and j in -1 .. th - 1 (texels beyond the texture are clear): CLEAR when all four texels are
    // clear, MIXED when they differ, else 1 + the index in `colours` of their one colour. Flat art
    // has few colours; past the first 254 a block of one colour counts as mixed.
    struct TexelBlocks {
        static constexpr uint8_t CLEAR = 0, MIXED = 255;
        int w = 0, h = 0;
        std::vector<uint8_t> map;
        std::vector<uint32_t> colours;
    };
    // Where a premultiplied texture holds anything: for each row (and each column), the first and
    // last texel that is not wholly clear; first > last where the line is clear. Found once when
    // the texture is made, so painting can pass over the clear margins of balloons and flags.
    struct Span {
        int first, last;
    };
    struct Coverage {
        std::vector<Span> rows, columns;
        // The box of every texel that is not clear ([left, right) x [top, bottom); empty when
        // the texture is wholly clear).
        int left = 0, top = 0, right = 0, bottom = 0;
        // Which tiles of OPAQUE_TILE x OPAQUE_TILE texels (fewer at the right and bottom edges)
        // are wholly opaque, row by row: what a picture hides of the pictures below it.
        static constexpr int OPAQUE_TILE = 16;
        int tileColumns = 0, tileRows = 0;
        std::vector<uint8_t> opaqueTiles;
        // Whether every texel of the rectangle (in texels, within the texture) is opaque.
        bool opaqueOver(int x, int y, int w, int h) const;
        // What the turned and scaled painting keeps of the texture (render/SoftCanvas), made on the
        // texture's first such draw; null until then.
        mutable std::shared_ptr<const TexelBlocks> blocks;
    };
    // Null for a texture not made by fromSurface for this renderer.
    static const Coverage* coverageOf(SDL_Renderer* renderer, SDL_Texture* texture);
};

}  // namespace eng
