// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <functional>
#include <memory>

#include "GameCommon.h"
#include "engine/assets/Sprite.h"

// A full-screen curtain for scene changes: it closes, survives the scene load behind it, opens
// in the new scene and removes itself. With isLocal it stays in its scene and waits, covered,
// until forceFadeIn.
class FadeTransition : public eng::Component {
public:
    TOYSHOP_COMPONENT(FadeTransition)
    static void describe(eng::Fields<FadeTransition>& f);
    using FadeOutCallback = std::function<void()>;

    std::shared_ptr<eng::Sprite> fadeOutTexture;
    float fadeSpeed = 0.8f;
    bool isLocal = false;

    bool BeginFade();
    void forceFadeIn();
    void onFadeOut(FadeOutCallback cb) { fadeOutCallback = std::move(cb); }
    void onFadeComplete(FadeOutCallback cb) { fadeCompleteCallback = std::move(cb); }

    float alpha = 0;
    int drawDepth = -1000;
    int fadeDir = 1;
    bool isActive = false;
    bool isComplete = false;
    FadeOutCallback fadeOutCallback;
    FadeOutCallback fadeCompleteCallback;

    void awake() override;
    void start() override;
    void onDrawPass() override;
    void onDestroy() override;

private:
    int sceneListener_ = 0;
};
