#include "engine/platform/Engine.h"

#include "engine/platform/AudioDevice.h"

namespace eng {

Engine::Engine(Platform& platform) : platform_(platform), world_(&platform) {}

bool Engine::frame() {
    PlatformEvents& ev = world_.frameEvents();
    platform_.pollEvents(ev);
    if (ev.quit) quit_ = true;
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
