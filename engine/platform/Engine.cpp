// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/platform/Engine.h"

#include "engine/platform/AudioDevice.h"

namespace eng {

// Drives the game one frame at a time. frame() has the platform fill the world's own event record,
// settles quitting and suspension, merges held and injected input into that record, steps the
// world, then presents according to what was painted. The merging has to come before the step,
// which runs on that record.
Engine::Engine(Platform& platform) : platform_(platform), world_(&platform) {}

bool Engine::frame() {
    PlatformEvents& ev = world_.frameEvents();
    platform_.pollEvents(ev);
    if (ev.quit || platform_.quitRequested()) quit_ = true;
    if (ev.closeRequested && !platform_.kiosk()) quit_ = true;
    const bool away = platform_.suspended();
    if (away != suspended_) {
        suspended_ = away;
        platform_.audio().setPaused(away);
        if (!away) world_.invalidate();
    }
    if (away) {
        // The presses the platform ended as the window went away are played on return.
        heldBack_.insert(heldBack_.end(), ev.pointer.begin(), ev.pointer.end());
        // Injected input is left in its queues here and waits for the first frame after the
        // return.
        return !quit_;
    }
    // Held presses are older than this frame's, so they go in front to keep the order.
    ev.pointer.insert(ev.pointer.begin(), heldBack_.begin(), heldBack_.end());
    heldBack_.clear();
    ev.pointer.insert(ev.pointer.end(), injected_.begin(), injected_.end());
    injected_.clear();
    ev.controls.insert(ev.controls.end(), injectedControls_.begin(), injectedControls_.end());
    injectedControls_.clear();
    if (ev.resized || ev.exposed) world_.invalidate();
    float dt = platform_.frameDelta();
    platform_.audio().advance(dt);
    world_.setMayRest(platform_.mayRest());
    world_.step(dt, platform_.drawsFrames());
    const FrameRegion& painted = world_.paintedRegion();
    if (painted.empty()) platform_.idle();
    else if (painted.all) platform_.present();
    else platform_.presentChanged(painted.rects);
    // Asked again because the platform may have been told to quit during the step.
    if (platform_.quitRequested()) quit_ = true;
    return !quit_;
}

bool Engine::screenshot(const std::string& pngPath) {
    platform_.prepareCapture();
    world_.redraw();
    platform_.present();
    return platform_.screenshot(pngPath);
}

}  // namespace eng
