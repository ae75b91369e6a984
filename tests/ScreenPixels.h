// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
// The headless frame on the screen as pixels a test can read, y counted from the bottom as the
// UI counts it.
#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <filesystem>
#include <string>

#include "engine/platform/HeadlessPlatform.h"

class ScreenPixels {
public:
    explicit ScreenPixels(eng::HeadlessPlatform& platform, const std::string& name = "screen_pixels") {
        std::string png = (std::filesystem::temp_directory_path() / (name + ".png")).string();
        if (!platform.screenshot(png)) return;
        if (SDL_Surface* raw = IMG_Load(png.c_str())) {
            image_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(raw);
        }
        std::filesystem::remove(png);
    }
    ~ScreenPixels() {
        if (image_) SDL_FreeSurface(image_);
    }
    ScreenPixels(const ScreenPixels&) = delete;
    ScreenPixels& operator=(const ScreenPixels&) = delete;

    bool ok() const { return image_ != nullptr; }
    std::array<int, 3> rgb(int x, int y) const {
        // pitch counts bytes, so a quarter of it is the row length in pixels. In an image 600
        // high, y 0 reads row 599, the bottom one.
        Uint32 v = static_cast<Uint32*>(image_->pixels)[(image_->h - 1 - y) * (image_->pitch / 4) + x];
        Uint8 r, g, b;
        SDL_GetRGB(v, image_->format, &r, &g, &b);
        return {r, g, b};
    }

private:
    SDL_Surface* image_ = nullptr;
};
