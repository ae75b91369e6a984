// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <memory>

#include "engine/platform/SdlPlatform.h"

namespace eng {

// The window backend inside a browser page: the canvas follows the page's size, frames come from
// the browser's display refresh, settings live in a folder the page keeps in its IndexedDB
// storage and copies there after each write, and the page hears of the first frame drawn.
class WebPlatform : public SdlPlatform {
public:
    // The folder the page keeps (mounted by the page's script before the game starts).
    static constexpr const char* SETTINGS_DIR = "/settings";

    static std::unique_ptr<WebPlatform> create(Options o);

    void present() override;
    // The browser's display refresh paces the frames: a frame with nothing new waits for nothing
    // (a wait here would hold the page's only thread).
    void idle() override {}
    void runLoop(std::function<bool()> frame) override;

private:
    explicit WebPlatform(Options o) : SdlPlatform(std::move(o)) {}
    bool presented_ = false;
};

}  // namespace eng
