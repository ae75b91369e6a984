// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <SDL.h>

#include <cstdint>

#include "engine/render/Affine2.h"

namespace eng {

// Paints pictures and shapes straight into the pixels of a software renderer (the headless frame,
// a window drawn without a GPU), with pixman: turned, flipped and scaled pictures are filtered
// smoothly in one pass, with no temporary images, and shapes get soft edges. SDL's own queued
// drawing (clears, backgrounds) is flushed first, so everything lands in the order it was asked
// for; the renderer's clip rectangle holds as it does for SDL.
//
// Textures drawn here are the premultiplied ones RendererTextures::fromSurface makes for such a
// renderer; `paints` says whether a renderer is one of these (never a GPU renderer).
class SoftCanvas {
public:
    static bool paints(SDL_Renderer* renderer);

    // Draws the texture through `toScreen`, which takes its pixels (x right, y down, from its
    // top-left corner) to screen pixels (the same axes). `opaque`: every pixel of it is opaque.
    static void drawTexture(SDL_Renderer* renderer, SDL_Texture* texture, const Affine2& toScreen, SDL_Color tint,
                            bool opaque = false);
    // Blends `color` over the triangles (screen pixels, y down), edges smoothed.
    static void fillTriangles(SDL_Renderer* renderer, const SDL_FPoint* points, int count, const int* indices,
                              int indexCount, SDL_Color color);
    // Blends `color` over the screen pixels whose centres lie in the rectangle; null: everything.
    static void fillRect(SDL_Renderer* renderer, const SDL_FRect* rect, SDL_Color color);

    // Whether turned and scaled pictures take their shortcuts (on by default): passing over the
    // pixels whose texels are all clear without looking at them, and putting down the pixels
    // whose four texels are one opaque colour (untinted) without weighing or blending them. Off
    // weighs every pixel of the picture's box the long way, which paints the same, only slower:
    // for tests and benchmarks that compare the two.
    static void setShortcuts(bool on);

    // What the painting has done since the last reset, for benchmarks: pictures drawn, screen
    // pixels the turned and scaled loop looked at, pixels copied or filled by pixman.
    struct Counters {
        uint64_t pictures = 0;
        uint64_t turnedPixels = 0;
        uint64_t copiedPixels = 0;
        uint64_t shapes = 0;
    };
    static const Counters& counters();
    static void resetCounters();
};

}  // namespace eng
