// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/platform/HeadlessPlatform.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/RendererTextures.h"

namespace eng {

// Runs the game without a window: scripted input waits in members until the next poll, and drawing
// goes into an SDL surface in memory. The surface and its software renderer are made as a pair, at
// construction if rendering is on, otherwise when rendering is enabled or a capture is prepared. A
// resize replaces both.
HeadlessPlatform::HeadlessPlatform(Options o) : opt_(std::move(o)), audio_(makeHeadlessAudio()) {
    settings_ = opt_.dataDir.empty() ? std::make_unique<Settings>()
                                     : std::make_unique<Settings>((std::filesystem::path(opt_.dataDir) / "settings.txt").string());
    if (opt_.render) enableRendering();
}

HeadlessPlatform::~HeadlessPlatform() { destroySurface(); }

void HeadlessPlatform::destroySurface() {
    // The software renderer draws into the surface, so it has to go first.
    RendererTextures::destroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = nullptr;
}

void HeadlessPlatform::enableRendering() {
    opt_.render = true;
    makeSurface();
}

void HeadlessPlatform::prepareCapture() { makeSurface(); }

void HeadlessPlatform::makeSurface() {
    // Repeated calls, such as one before each capture, keep the existing image.
    if (renderer_) return;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, opt_.width, opt_.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        Log::error(std::string("headless: cannot create a frame image: ") + SDL_GetError());
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    RendererTextures::setCanvas(renderer_, surface_);
    if (!renderer_) Log::error(std::string("headless: cannot create the software renderer: ") + SDL_GetError());
}

SDL_Renderer* HeadlessPlatform::renderer() { return drawing_ ? renderer_ : nullptr; }

void HeadlessPlatform::resize(int w, int h) {
    opt_.width = w;
    opt_.height = h;
    resized_ = true;
    // With no renderer yet, the new size simply waits in the options for makeSurface.
    if (renderer_) {
        destroySurface();
        makeSurface();
    }
}

void HeadlessPlatform::pollEvents(PlatformEvents& out) {
    // Clears whatever the caller's record still holds from the previous frame; it also means the
    // swap below leaves wheel_ empty.
    out = PlatformEvents{};
    out.resized = resized_;
    resized_ = false;
    out.closeRequested = closeAsked_;
    closeAsked_ = false;
    out.wheel.swap(wheel_);
    while (!queue_.empty()) {
        out.pointer.push_back(queue_.front());
        queue_.pop_front();
    }
    controllers_.poll(out);
}

bool HeadlessPlatform::screenshot(const std::string& pngPath) {
    // No image exists until rendering is enabled or a capture is prepared; that case returns false
    // without a log line.
    if (!surface_) return false;
    if (IMG_SavePNG(surface_, pngPath.c_str()) != 0) {
        Log::error("screenshot " + pngPath + ": " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace eng
