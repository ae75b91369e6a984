// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "scenes/LoadScreen.h"

#include "scenes/ChangeScene.h"
#include "scenes/Intro.h"

using eng::Color;
using eng::Sequence;

// Collects the logo image, the images below it and the ChangeScene from its own object, then after
// half a second (no wait with Intro::skipWaits) asks that ChangeScene to load.
TOYSHOP_REGISTER(LoadScreen)

void LoadScreen::describe(eng::Fields<LoadScreen>& f) { f("onHide", &LoadScreen::onHide); }

void LoadScreen::start() {
    image = getComponent<eng::UIImage>();
    changeScene = getComponent<ChangeScene>();
    // fade rebuilds the logo's colour from this copy, so a later change to image->color lasts only
    // until the next fade.
    if (image) logoColor = image->color;
    std::vector<eng::UIImage*> all;
    gameObject()->getComponentsInChildren<eng::UIImage>(all, true);
    imageChilds.assign(all.begin(), all.end());
    startSequence("hide", &LoadScreen::hide);
}

void LoadScreen::fade(float alpha) {
    if (image) image->color = Color{logoColor.r, logoColor.g, logoColor.b, alpha};
    for (auto& i : imageChilds)
        if (i) i->color.a = alpha;
}

Sequence LoadScreen::hide() {
    co_await eng::wait(Intro::waitOf(0.5f));
    if (changeScene) changeScene->load();
    else eng::Log::error(gameObject()->path() + ": LoadScreen needs a ChangeScene on its object");
    // Raised right after load() returns, and also when no ChangeScene was found.
    onHide.invoke();
}
