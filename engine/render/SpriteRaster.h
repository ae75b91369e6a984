// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

struct SDL_Surface;

namespace eng {

struct Sprite;

// Turns a sprite's file into a texture of the size a draw needs. SVG is rasterised at that exact
// size (never an upscaled bitmap); the largest size asked for is kept and the picture is drawn
// again only when a draw needs noticeably more pixels. PNG is loaded once at its own size.
//
// A picture that outgrows its texture during a frame of the frame loop (a toy growing, a spark
// swelling) goes on drawing the texture it has, scaled up, for GROW_FRAMES frames while a worker
// rasterises it at the size asked for; the first draw after them takes the new texture, waiting
// for the worker if it has not finished (so a run on the fixed clock swaps at the same frame every
// time), and every draw of one frame uses the same texture. A screenshot's redraw, or a draw
// outside a frame, draws what the frame showed, and rasterises at once what it needs larger still.
//
// A picture may also be rasterised ahead, on any thread (prepare): the first draw that needs no
// more pixels than that then only uploads it. Pixels prepared and not drawn within a while are
// let go (dropUnusedPrepared), so a scene's unused pictures do not stay in memory.
class SpriteRaster {
public:
    // How much larger than the kept texture a draw may be before the picture is rasterised again.
    static constexpr float REGROW = 1.25f;

    // How many frames a picture that outgrew its texture is drawn from it while the larger one is
    // made.
    static constexpr int GROW_FRAMES = 2;

    // The texture for drawing `sprite` about pixelWidth x pixelHeight pixels; null when the file
    // cannot be read (logged once per sprite).
    static SDL_Texture* texture(Sprite& sprite, SDL_Renderer* renderer, float pixelWidth, float pixelHeight);
    // How many textures draws have made (rasterised or uploaded) in this process, for benchmarks.
    static uint64_t texturesMade();

    // Rasterises the picture at `density` texture pixels per design pixel, ready for its first
    // draw; safe on any thread. Does nothing when pixels at least that dense are already kept or
    // prepared. False when the file cannot be rasterised (the draw then says why).
    static bool prepare(const std::shared_ptr<Sprite>& sprite, float density);
    // A big picture is rasterised ahead in horizontal bands of about this many pixels, so that
    // several threads share it instead of one drawing it all while the others wait.
    static constexpr int BAND_PIXELS = 384 * 1024;
    // How many bands prepareBand cuts the picture into at `density` (1 for a small one).
    static int bands(const Sprite& sprite, float density);
    // Rasterises band `band` of `bands` (any thread, each band once); the thread finishing the
    // last band hands the whole picture to the sprite, as prepare does. A picture whose file
    // cannot be cut (no plain width, height and viewBox of the same proportions) is drawn whole
    // by band 0. False when the file cannot be rasterised.
    static bool prepareBand(const std::shared_ptr<Sprite>& sprite, float density, int band, int bands);
    // Every band of the picture has run or will not run (a load given up on): lets go of what
    // its bands made of a picture they did not finish.
    static void endBands(const Sprite& sprite);
    // Pictures some bands of which are made and others not yet.
    static size_t picturesInBands();
    // Frees what the picture libraries keep for the calling thread; a worker thread that
    // prepared pictures calls it once as it ends (never the main thread).
    static void workerDone();
    // Whether a draw at `density` would rasterise the picture again (main thread).
    static bool wanted(const Sprite& sprite, float density);
    // Counts one tick (a frame) and lets go of the prepared pixels no draw has taken within the
    // last `keepTicks` ticks. Returns how many were dropped.
    static size_t dropUnusedPrepared(int keepTicks);
    // Prepared pictures waiting for their first draw, over every sprite.
    static size_t preparedCount();
    // Pictures drawn from a smaller texture while a worker makes their larger one.
    static size_t growing();

private:
    static bool isVector(const Sprite& sprite);
    static bool rasterise(Sprite& sprite, SDL_Renderer* renderer, float density);
    static bool upload(Sprite& sprite, SDL_Renderer* renderer, SDL_Surface* surface, bool opaque);
    static bool takePrepared(Sprite& sprite, SDL_Renderer* renderer, float density);
    static void make(Sprite& sprite, SDL_Renderer* renderer, float density);
    static bool growLater(Sprite& sprite, float density, long long frame);
    static void takeGrown(Sprite& sprite, SDL_Renderer* renderer);
    static bool isOpaque(SDL_Surface* surface);
    static void keepPrepared(const std::shared_ptr<Sprite>& sprite, std::shared_ptr<SDL_Surface> surface, float made,
                             bool opaque);
};

}  // namespace eng
