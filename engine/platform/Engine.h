// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <memory>

#include "engine/core/World.h"
#include "engine/platform/Platform.h"

namespace eng {

// The main loop: poll the platform, run one frame of the world, present.
class Engine {
public:
    explicit Engine(Platform& platform);
    World& world() { return world_; }
    Platform& platform() { return platform_; }

    // One frame; false once the platform asked to quit. While the platform is suspended nothing
    // runs: the game clock, sequences, tweens and sound stand still until it is back.
    bool frame();
    void quit() { quit_ = true; }
    // A pointer event delivered with the next frame, after what the platform reported.
    void inject(RawPointerEvent e) { injected_.push_back(e); }
    // A control press delivered with the next frame, after what the platform reported.
    void inject(ControlPress c) { injectedControls_.push_back(c); }
    bool quitting() const { return quit_; }
    // Draws the current state and writes it as PNG; false when nothing could be written.
    bool screenshot(const std::string& pngPath);

private:
    Platform& platform_;
    World world_;
    bool quit_ = false;
    bool suspended_ = false;
    std::vector<RawPointerEvent> injected_;
    std::vector<ControlPress> injectedControls_;
    std::vector<RawPointerEvent> heldBack_;  // reported while the game was away
};

}  // namespace eng
