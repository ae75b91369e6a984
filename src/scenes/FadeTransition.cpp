// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "scenes/FadeTransition.h"

#include "engine/scene/SceneManager.h"
#include "scenes/Curtain.h"

using eng::Ref;

// Draws a full-screen curtain whose opacity runs up and back down in onDrawPass. BeginFade starts
// the closing; when alpha reaches 1 the fade-out callback runs once, and isComplete keeps it from
// running again. What reverses fadeDir depends on isLocal: a loaded scene for the curtain that
// travels, forceFadeIn for the local one. At alpha 0 the first destroys its object, while the
// second only hides and can be begun again.
TOYSHOP_REGISTER(FadeTransition)

void FadeTransition::describe(eng::Fields<FadeTransition>& f) {
    f("fadeOutTexture", &FadeTransition::fadeOutTexture);
    f("fadeSpeed", &FadeTransition::fadeSpeed);
    f("isLocal", &FadeTransition::isLocal);
}

void FadeTransition::awake() {
    // A scene-change curtain opens again in the scene loaded behind it.
    Ref<FadeTransition> self(this);
    // The lambda holds a Ref and tests it, since the listener sits in the SceneManager and not in
    // this component.
    sceneListener_ = eng::SceneManager::of(*world()).addLoadedListener([self](const std::string&) {
        if (self && !self->isLocal) self->fadeDir = -1;
    });
}

void FadeTransition::onDestroy() {
    if (sceneListener_) eng::SceneManager::of(*world()).removeLoadedListener(sceneListener_);
}

void FadeTransition::start() {
    if (!isActive) gameObject()->setActive(false);  // hidden until BeginFade; a fade begun already goes on
}

bool FadeTransition::BeginFade() {
    if (isActive) return false;
    gameObject()->setActive(true);
    isActive = true;
    // onDrawPass takes alpha 0 with isActive set for a finished opening, so the fade starts just
    // above it.
    alpha = 0.01f;
    // Only a local curtain is used twice, so only it needs the marks of its last run cleared.
    if (isLocal) {
        isComplete = false;
        fadeDir = 1;
    }
    return true;
}

void FadeTransition::forceFadeIn() {
    if (isLocal) fadeDir = -1;
}

void FadeTransition::onDrawPass() {
    alpha = Curtain::ramp(alpha, fadeSpeed, fadeDir, world()->deltaTime());
    Curtain::draw(*world(), fadeOutTexture, alpha, drawDepth);
    if (alpha == 1.0f && !isComplete) {
        // Must come before the callback, which may load a scene and would otherwise take the
        // curtain down with the old one.
        if (!isLocal) world()->dontDestroyOnLoad(gameObject());
        if (fadeOutCallback) fadeOutCallback();
        isComplete = true;
    } else if (alpha == 1.0f) {
        return;
    }
    if (alpha == 0.0f && isActive) {
        if (!isLocal) {
            world()->destroy(gameObject());
            return;
        }
        // Cleared before the callback, so fadeCompleteCallback may call BeginFade again at once.
        isActive = false;
        gameObject()->setActive(false);
        if (fadeCompleteCallback) fadeCompleteCallback();
    }
}
