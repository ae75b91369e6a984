/*
 * Runs one frame: events go straight into the world's own record, then audio, world and screen
 * advance in that order.
 */
#include "engine/core/Engine.h"

#include "engine/audio/AudioDevice.h"

namespace eng {

Engine::Engine(Platform& platform) : platform_(platform), world_(&platform) {}

bool Engine::frame() {
    PlatformEvents& ev = world_.frameEvents();
    platform_.pollEvents(ev);
    // Once set it stays set; the quitting frame is still stepped and presented.
    if (ev.quit) quit_ = true;
    float dt = platform_.frameDelta();
    platform_.audio().advance(dt);
    world_.step(dt);
    platform_.present();
    return !quit_;
}

}  // namespace eng
