// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <vector>

#include "GameCommon.h"
#include "engine/scene/SceneEvent.h"
#include "engine/ui/UIImage.h"

class ChangeScene;

class LoadScreen : public eng::Component {
public:
    TOYSHOP_COMPONENT(LoadScreen)
    static void describe(eng::Fields<LoadScreen>& f);  // onHide
    eng::Color logoColor;
    eng::Ref<eng::UIImage> image;
    eng::SceneEvent onHide;
    std::vector<eng::Ref<eng::UIImage>> imageChilds;
    eng::Ref<ChangeScene> changeScene;

    void start() override;
    bool wantsUpdate() const override { return false; }
    // The logo and every image below it at this opacity, each keeping its own colour.
    void fade(float alpha);

private:
    eng::Sequence hide();
};
