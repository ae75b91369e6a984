// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/platform/WebPlatform.h"

#ifdef __EMSCRIPTEN__

#include <emscripten.h>

#include "engine/core/Log.h"

namespace eng {

std::unique_ptr<WebPlatform> WebPlatform::create(Options o) {
    if (o.dataDir.empty()) o.dataDir = SETTINGS_DIR;
    // The display refresh paces the frames; a swap interval asked for before the loop runs only
    // draws a complaint in the console.
    o.vsync = false;
    // The canvas is always drawn through WebGL; the page has no window surface to draw into.
    o.renderer = Renderer::Gpu;
    std::unique_ptr<WebPlatform> p(new WebPlatform(std::move(o)));
    if (!p->open()) return nullptr;
    Log::info("browser: language " + p->deviceLanguage() + ", settings kept in " + p->dataDir());
    p->settings().setOnWritten([] {
        EM_ASM({
            if (Module.toyshopKeepSettings) Module.toyshopKeepSettings();
        });
    });
    return p;
}

void WebPlatform::present() {
    SdlPlatform::present();
    if (presented_) return;
    presented_ = true;
    EM_ASM({
        if (Module.onFirstFrame) Module.onFirstFrame();
    });
}

namespace {
std::function<bool()>* loopFrame = nullptr;

void loopStep() {
    if (!(*loopFrame)()) emscripten_cancel_main_loop();
}
}  // namespace

void WebPlatform::runLoop(std::function<bool()> frame) {
    // The browser owns the loop: this never comes back, and the caller's locals are never
    // destroyed, so the frame function is kept on the heap for as long as the page lives.
    loopFrame = new std::function<bool()>(std::move(frame));
    emscripten_set_main_loop(loopStep, 0, 1);
}

}  // namespace eng

#endif
