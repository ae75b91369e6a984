// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "scenes/FadeLocalTransition.h"

#include "scenes/Curtain.h"

// Runs a fade as a small state machine stepped once per draw pass: BeginFade() activates the
// object, alpha climbs to 1, the fade-out callback runs, and alpha falls to 0, where the object
// deactivates itself.
TOYSHOP_REGISTER(FadeLocalTransition)

void FadeLocalTransition::describe(eng::Fields<FadeLocalTransition>& f) {
    f("fadeOutTexture", &FadeLocalTransition::fadeOutTexture);
    f("fadeSpeed", &FadeLocalTransition::fadeSpeed);
}

void FadeLocalTransition::start() {
    if (isActive) return;  // a fade begun before the first frame goes on
    gameObject()->setActive(false);
    isActive = false;
    isFadeComplete = true;
}

bool FadeLocalTransition::BeginFade() {
    if (isActive) return false;
    gameObject()->setActive(true);
    isActive = true;
    isFullFade = false;
    fadeDir = 1;
    // Starting above 0 keeps a first pass with zero delta time from meeting the end test at alpha
    // 0.
    alpha = 0.1f;
    isFadeComplete = false;
    return true;
}

void FadeLocalTransition::onDrawPass() {
    alpha = Curtain::ramp(alpha, fadeSpeed, fadeDir, world()->deltaTime());
    Curtain::draw(*world(), fadeOutTexture, alpha, drawDepth);
    // The ramp clamps, so alpha reaches exactly 1 and the comparison holds; isFullFade keeps later
    // passes at 1 from calling back again.
    if (alpha == 1.0f && !isFullFade) {
        if (fadeOutCallback) fadeOutCallback();
        isFullFade = true;
        fadeDir = -1;
    } else if (alpha == 1.0f) {
        return;
    }
    if (alpha == 0.0f && isActive) {
        // State is cleared before the callback, so the callback can begin a new fade.
        isActive = false;
        gameObject()->setActive(false);
        isFadeComplete = true;
        if (fadeCompleteCallback) fadeCompleteCallback();
    }
}
