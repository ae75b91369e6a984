// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include "GameCommon.h"
#include "engine/render/TextLabel.h"

// Loads the scene numbered `scene` in the background while LoadingText shows moving dots. Both run
// as sequences begun from start, so no per-frame update is wanted.
class LoadIntro : public eng::Component {
public:
    TOYSHOP_COMPONENT(LoadIntro)
    static void describe(eng::Fields<LoadIntro>& f);  // scene, LoadingText
    int scene = 0;
    eng::Ref<eng::TextLabel> LoadingText;

    void start() override;
    bool wantsUpdate() const override { return false; }

private:
    eng::Sequence LoadNewScene();
    eng::Sequence LoadingAnimation();
};
