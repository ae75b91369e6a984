// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "scenes/Intro.h"

#include "engine/scene/SceneManager.h"

using eng::Sequence;

// Runs one sequence from start: it waits ANIM_DURATION (5.9 s, or no time when skipWaits is on),
// then has the SceneManager load the scene numbered 1.
TOYSHOP_REGISTER(Intro)

void Intro::describe(eng::Fields<Intro>& f) { f("loadingSprite", &Intro::loadingSprite); }

void Intro::start() { startSequence("changeScene", &Intro::changeScene); }

void Intro::showLoading() {
    if (loadingSprite) loadingSprite->setActive(true);
}

Sequence Intro::changeScene() {
    co_await eng::wait(waitOf(ANIM_DURATION));
    eng::SceneManager::of(*world()).loadScene(1);
}
