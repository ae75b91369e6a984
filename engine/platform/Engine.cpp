#include "engine/platform/Engine.h"

#include "engine/platform/AudioDevice.h"

namespace eng {

Engine::Engine(Platform& platform) : platform_(platform), world_(&platform) {}

bool Engine::frame() {
    PlatformEvents& ev = world_.frameEvents();
    platform_.pollEvents(ev);
    if (ev.quit) quit_ = true;
    const bool away = platform_.suspended();
    if (away != suspended_) {
        suspended_ = away;
        platform_.audio().setPaused(away);
    }
    if (away) {
        // The presses the platform ended as the window went away are played on return.
        heldBack_.insert(heldBack_.end(), ev.pointer.begin(), ev.pointer.end());
        return !quit_;
    }
    ev.pointer.insert(ev.pointer.begin(), heldBack_.begin(), heldBack_.end());
    heldBack_.clear();
    ev.pointer.insert(ev.pointer.end(), injected_.begin(), injected_.end());
    injected_.clear();
    float dt = platform_.frameDelta();
    platform_.audio().advance(dt);
    world_.step(dt);
    platform_.present();
    if (platform_.quitRequested()) quit_ = true;
    return !quit_;
}

}  // namespace eng
