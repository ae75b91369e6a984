// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "scenes/LoadIntro.h"

#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "scenes/Intro.h"

using eng::Color;
using eng::Sequence;

// Start runs LoadNewScene, which waits 4 s (none with Intro::skipWaits), sets the text animation
// going and then polls the background load every 0.1 s until it is done.
TOYSHOP_REGISTER(LoadIntro)

void LoadIntro::describe(eng::Fields<LoadIntro>& f) {
    f("scene", &LoadIntro::scene);
    f("LoadingText", &LoadIntro::LoadingText);
}

void LoadIntro::start() { startSequence("LoadNewScene", &LoadIntro::LoadNewScene); }

Sequence LoadIntro::LoadNewScene() {
    co_await eng::wait(Intro::waitOf(4.0f));
    // Started beside this sequence and not awaited: LoadingAnimation loops forever, so the load
    // below would never begin.
    startSequence("LoadingAnimation", &LoadIntro::LoadingAnimation);
    eng::Operation op = eng::SceneManager::of(*world()).loadSceneAsync(scene);
    while (!op->done) co_await eng::wait(0.1f);
}

Sequence LoadIntro::LoadingAnimation() {
    if (LoadingText) eng::Tweens::of(*world()).color(LoadingText.get(), Color{0, 0, 0, 1}, 1.0f);
    if (LoadingText) LoadingText->setText("Loading");
    co_await eng::wait(0.2f);
    // One round takes 0.8 s: four texts of 0.2 s each. LoadingText is tested again after every
    // wait.
    for (;;) {
        for (const char* t : {"Loading.", "Loading..", "Loading...", "Loading"}) {
            if (LoadingText) LoadingText->setText(t);
            co_await eng::wait(0.2f);
        }
    }
}
