// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <memory>

#include "GameCommon.h"
#include "engine/audio/AudioSource.h"

// Base of every minigame controller. The host calls Init when the minigame is selected and Exit
// when another one is: after Exit the controller's object is inactive, after Init it is active
// and the minigame starts over.
class MinigameBaseController : public eng::Component {
public:
    eng::Ref<eng::GameObject> minigamePanel;

protected:
    eng::Ref<eng::AudioSource> audioSource;

public:
    virtual void Init() = 0;
    virtual void Restart() = 0;
    virtual void Exit() = 0;

    // Plays the clip from the start on the controller's own audio source; its length in seconds.
    float playAudioClip(std::shared_ptr<eng::AudioClip> audioClip);

    // Derived controllers call this first from their own describe.
    template <class C>
    static void describe(eng::Fields<C>& f) {
        f("minigamePanel", &MinigameBaseController::minigamePanel);
        f.op("Init", &MinigameBaseController::Init);
        f.op("Restart", &MinigameBaseController::Restart);
        f.op("Exit", &MinigameBaseController::Exit);
    }

    void start() override;

protected:
    void setActive(bool active);
    // Hands over to the minigame after this one on its host (the rack to the checkout, the
    // checkout to the table), whether the screen is hosted by Game or by GameModel.
    void selectNextMinigame();
    // Stops every particle effect below the controller and drops its particles, so a minigame
    // shown again starts without the sparkles and confetti of its last visit. Exit calls it.
    void clearEffects();
};
