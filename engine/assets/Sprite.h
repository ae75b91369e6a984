// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Texture;
struct SDL_Surface;

namespace eng {

// A picture at design size (100 design pixels = 1 world unit), drawn around its pivot.
struct Sprite : std::enable_shared_from_this<Sprite> {
    std::string name;     // resource path as asked for
    std::string file;     // the file it came from
    float width = 0;      // design pixels
    float height = 0;
    Vec2 pivot{0.5f, 0.5f};  // fraction of the size, from the bottom-left
    // Rasterised pixels, made on first draw at the size the draw needs; owned by the renderer.
    std::shared_ptr<SDL_Texture> texture;
    float textureDensity = 0;   // texture pixels per design pixel
    uint64_t textureRenderer = 0;  // RendererTextures id of the renderer that made the texture
    int textureWidth = 0;
    int textureHeight = 0;
    int rasterCount = 0;         // how many times the picture was rasterised
    bool unreadable = false;     // rasterising failed once; logged, not retried every frame
    bool damaged = false;        // the file is not whole: said when it was loaded, drawn as far as it goes
    bool opaque = false;         // every rasterised pixel is opaque: it can be copied without blending
    // Pixels rasterised ahead of the first draw (a scene loading in the background), waiting to
    // be uploaded as the texture. Guarded by SpriteRaster's lock: any thread may fill them.
    std::shared_ptr<SDL_Surface> prepared;
    float preparedDensity = 0;
    bool preparedOpaque = false;
    // The texture's density, under the same lock, for threads that would prepare pixels a draw
    // has already made for itself.
    float drawnDensity = 0;
    // A larger texture being rasterised on a worker since frame growFrame (SpriteRaster's count
    // of frames), at growDensity; 0 when none is. Main thread only.
    float growDensity = 0;
    long long growFrame = 0;

    float worldWidth() const { return width / 100.0f; }
    float worldHeight() const { return height / 100.0f; }
};

}  // namespace eng
