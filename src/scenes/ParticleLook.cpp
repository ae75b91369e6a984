// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "scenes/ParticleLook.h"

#include "engine/particles/ParticlePresets.h"
#include "engine/particles/ParticleSystem.h"

// Applies the look named by `preset` to the particle system beside it, once, in awake. Names must
// match exactly; an unknown one is logged and leaves the system as it was.
TOYSHOP_REGISTER(ParticleLook)

void ParticleLook::awake() {
    auto* ps = getComponent<eng::ParticleSystem>();
    if (!ps) {
        eng::Log::error(gameObject()->path() + ": ParticleLook needs a ParticleSystem on its object");
        return;
    }
    if (preset == "sparkles") eng::ParticlePresets::sparkles(*ps);
    else if (preset == "confetti") eng::ParticlePresets::confetti(*ps);
    else eng::Log::error(gameObject()->path() + ": ParticleLook: unknown preset \"" + preset + "\"");
}
