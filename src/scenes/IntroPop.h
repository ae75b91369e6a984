// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <string>

#include "GameCommon.h"
#include "engine/scene/SceneEvent.h"

#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"

// A piece of the intro's title animation: hidden at first, it pops to its own size after `delay`
// seconds with the given ease (raising onPop), then, when `bob` is set, bobs gently up and down.
// Once there, a press on its collider pops it again, with `tapSparkles` and `tapSound`.
class IntroPop : public eng::Component {
public:
    TOYSHOP_COMPONENT(IntroPop)
    // delay, duration, ease, bob, show, onPop, tapSparkles, tapSound
    static void describe(eng::Fields<IntroPop>& f);

    static constexpr float TAP_SWELL = 0.2f;
    static constexpr float TAP_SECONDS = 0.35f;

    float delay = 0;
    float duration = 0.6f;
    std::string ease = "OutElastic";
    float bob = 0;  // world units up and down, once a second
    eng::Ref<eng::GameObject> show;   // shown as it starts to pop (a burst of sparkles)
    eng::SceneEvent onPop;  // raised as it starts to pop (a jingle, a sound)
    eng::Ref<eng::ParticleSystem> tapSparkles;
    eng::Ref<eng::AudioSource> tapSound;

    void start() override;
    void onPointerDown() override;
    bool wantsUpdate() const override { return false; }
    bool hasPopped() const { return popped_; }

private:
    eng::Vec3 size_{1, 1, 1};
    bool popped_ = false;
};
