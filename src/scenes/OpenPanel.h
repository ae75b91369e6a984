// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <memory>

#include "GameCommon.h"
#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/UIButton.h"

// Activates `panel` and plays `sound` when its button is clicked. `button` and `audio` are filled
// in by start, and `audio` stays empty without a sound; ShowPanel copes with a missing panel or
// sound.
class OpenPanel : public eng::Component {
public:
    TOYSHOP_COMPONENT(OpenPanel)
    static void describe(eng::Fields<OpenPanel>& f);  // panel, sound; operation ShowPanel
    eng::Ref<eng::GameObject> panel;
    std::shared_ptr<eng::AudioClip> sound;
    eng::Ref<eng::AudioSource> audio;
    eng::Ref<eng::UIButton> button;

    void ShowPanel();
    void start() override;
    bool wantsUpdate() const override { return false; }
};
