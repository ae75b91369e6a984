// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <functional>
#include <memory>

#include "GameCommon.h"
#include "engine/assets/Sprite.h"

// A full-screen curtain for changes within a scene: it closes, calls back while the screen is
// covered, and opens again by itself.
class FadeLocalTransition : public eng::Component {
public:
    TOYSHOP_COMPONENT(FadeLocalTransition)
    static void describe(eng::Fields<FadeLocalTransition>& f);
    using FadeOutCallback = std::function<void()>;

    std::shared_ptr<eng::Sprite> fadeOutTexture;
    float fadeSpeed = 0.8f;

    bool BeginFade();
    void forceFadeIn() { fadeDir = -1; }
    void onFadeOut(FadeOutCallback cb) { fadeOutCallback = std::move(cb); }
    void onFadeComplete(FadeOutCallback cb) { fadeCompleteCallback = std::move(cb); }
    bool isComplete() const { return isFadeComplete; }

    float alpha = 0;
    int drawDepth = -1000;
    int fadeDir = 1;
    bool isActive = false;
    bool isFullFade = false;
    bool isFadeComplete = true;
    FadeOutCallback fadeOutCallback;
    FadeOutCallback fadeCompleteCallback;

    void start() override;
    void onDrawPass() override;
};
