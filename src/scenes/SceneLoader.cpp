// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "scenes/SceneLoader.h"

#include <cmath>

#include "engine/scene/SceneManager.h"
#include "scenes/Intro.h"

using eng::Color;
using eng::Sequence;

// Makes loadingText pulse in update while a sequence begun in start waits 1.5 s (none with
// Intro::skipWaits) and then loads the scene numbered `scene` in the background.
TOYSHOP_REGISTER(SceneLoader)

void SceneLoader::describe(eng::Fields<SceneLoader>& f) {
    f("scene", &SceneLoader::scene);
    f("loadingText", &SceneLoader::loadingText);
}

float SceneLoader::pulse(double t) { return static_cast<float>(1.0 - std::abs(std::fmod(t, 2.0) - 1.0)); }

void SceneLoader::start() {
    loadScene = true;
    startSequence("LoadNewScene", &SceneLoader::LoadNewScene);
}

void SceneLoader::update() {
    if (!loadScene || !loadingText) return;
    Color c = loadingText->color;
    c.a = pulse(world()->time());
    loadingText->color = c;
}

Sequence SceneLoader::LoadNewScene() {
    co_await eng::wait(Intro::waitOf(1.5f));
    eng::Operation op = eng::SceneManager::of(*world()).loadSceneAsync(scene);
    while (!op->done) co_await eng::nextFrame();
}
