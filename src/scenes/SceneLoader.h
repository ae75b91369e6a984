// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include "GameCommon.h"
#include "engine/render/SpriteRenderer.h"

class SceneLoader : public eng::Component {
public:
    TOYSHOP_COMPONENT(SceneLoader)
    static void describe(eng::Fields<SceneLoader>& f);  // scene, loadingText
    bool loadScene = true;
    int scene = 0;
    eng::Ref<eng::SpriteRenderer> loadingText;

    // The pulse at t seconds: 0 at even seconds, 1 at odd ones.
    static float pulse(double t);

    void start() override;
    void update() override;

private:
    eng::Sequence LoadNewScene();
};
