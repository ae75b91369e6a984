// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <memory>
#include <string>

#include "GameCommon.h"
#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneEvent.h"
#include "engine/ui/UIButton.h"
#include "scenes/FadeTransition.h"

// A button that changes scene: behind a copy of a fade curtain and with a click sound when the
// scene says so, on its own click or when asked.
class ChangeScene : public eng::Component {
public:
    TOYSHOP_COMPONENT(ChangeScene)
    // sceneName, runOnClick, hasFadeTransition, fade, beforeChange, sound; operation load
    static void describe(eng::Fields<ChangeScene>& f);

    std::string sceneName;
    bool runOnClick = true;
    bool hasFadeTransition = false;
    // The curtain template in the scene; at start it points at this button's own copy.
    eng::Ref<eng::GameObject> fade;
    eng::SceneEvent beforeChange;
    std::shared_ptr<eng::AudioClip> sound;
    eng::Ref<eng::AudioSource> audio;
    eng::Ref<eng::UIButton> button;

    void load(const std::string& name);
    // Behind the curtain when there is one (the scene loads once it covers the screen), else now.
    void load();

    void start() override;
    bool wantsUpdate() const override { return false; }

    static constexpr const char* NO_CURTAIN = "Add FadeTransition obj, or unselect hasFadeTransition";

private:
    void LoadScene();
    void playClick();
    eng::Ref<FadeTransition> curtain_;
    bool broken_ = false;
};
