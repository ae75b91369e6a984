// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "Model/ParentsSettings.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/platform/AudioDevice.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"

namespace Model {

// Keeps the sounds and kiosk switches in the platform's settings and carries each change to the
// running platform in the same call. Without a platform nothing is stored, and the getters answer
// sounds on and kiosk off. The stored values reach the audio device and the window through apply,
// which has to run once the platform exists.
bool ParentsSettings::soundsOn(eng::World& world) {
    eng::Platform* p = world.platform();
    return !p || p->settings().get(SOUNDS_KEY, 1) == 1;
}

void ParentsSettings::setSounds(eng::World& world, bool on) {
    eng::Platform* p = world.platform();
    if (!p) return;
    p->settings().set(SOUNDS_KEY, on ? 1 : 0);
    p->audio().setSoundsOn(on);
    // Switching on has nothing to stop; switching off also silences the clips already playing,
    // music excepted.
    if (on) return;
    for (auto* source : world.findObjectsOfType<eng::AudioSource>())
        if (!source->music) source->stop();
}

bool ParentsSettings::kioskOn(eng::World& world) {
    eng::Platform* p = world.platform();
    // Asks the platform, not the stored key, so a kiosk run that was never stored still reads as
    // on.
    return p && p->kiosk();
}

void ParentsSettings::setKiosk(eng::World& world, bool on) {
    eng::Platform* p = world.platform();
    if (!p) return;
    p->settings().set(KIOSK_KEY, on ? 1 : 0);
    p->setKiosk(on);
}

void ParentsSettings::apply(eng::World& world) {
    eng::Platform* p = world.platform();
    if (!p) return;
    p->audio().setSoundsOn(soundsOn(world));
    // Only ever switched on here: `--kiosk` may have switched it on already.
    if (p->settings().get(KIOSK_KEY, 0) == 1) p->setKiosk(true);
}

}  // namespace Model
