// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "minigames/MinigameBaseController.h"

#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "minigames/MinigameHost.h"

// Shared services for minigame controllers: sound, visibility, effect cleanup and the handover to
// the next sibling minigame, whose order is the child order under the host.
void MinigameBaseController::start() { audioSource = getComponent<eng::AudioSource>(); }

float MinigameBaseController::playAudioClip(std::shared_ptr<eng::AudioClip> audioClip) {
    // Controllers with a start step of their own never set audioSource there.
    if (!audioSource) audioSource = getComponent<eng::AudioSource>();
    if (!audioSource) {
        eng::Log::warning(gameObject()->path() + ": " + typeName() + ": no audio source to play " +
                          (audioClip ? audioClip->name : std::string("an empty clip")));
        // A zero length also stands for nothing played, so a caller that waits for the clip
        // doesn't wait.
        return 0;
    }
    audioSource->setClip(std::move(audioClip));
    audioSource->play();
    // The parameter was moved from above, so the clip is read back from the source.
    auto clip = audioSource->clip();
    return clip ? clip->length : 0;
}

void MinigameBaseController::setActive(bool active) {
    gameObject()->setActive(active);
    if (minigamePanel) minigamePanel->setActive(active);
}

void MinigameBaseController::clearEffects() {
    std::vector<eng::ParticleSystem*> effects;
    gameObject()->getComponentsInChildren<eng::ParticleSystem>(effects, true);
    for (auto* effect : effects) {
        // Stopped before it is emptied, so that it does not go on emitting afterwards.
        effect->stop();
        effect->clear();
    }
}

void MinigameBaseController::selectNextMinigame() {
    eng::GameObject* host = gameObject()->parent();
    if (!host) return;
    int next = 0;
    while (next < host->childCount() && host->child(next) != gameObject()) ++next;
    // The loop stopped at this object's own index: a controller at child 2 asks for 3. The last
    // child asks for an index equal to childCount, which selectGame receives unchecked.
    ++next;
    if (auto* hosting = host->getComponent<MinigameHost>()) hosting->selectGame(next);
    else eng::Log::warning(gameObject()->path() + ": " + typeName() + ": no minigame host above to hand over to");
}
