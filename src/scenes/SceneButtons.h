// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
// What the scene-changing and panel-opening buttons share: the button on their object and the
// source of their click.
#include <memory>

#include "GameCommon.h"
#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/UIButton.h"

namespace scenes {

inline eng::UIButton* buttonOf(eng::GameObject* o, bool addIfMissing) {
    auto* b = o->getComponent<eng::UIButton>();
    if (!b && addIfMissing) b = o->addComponent<eng::UIButton>();
    return b;
}

inline eng::AudioSource* clickSource(eng::GameObject* o, const std::shared_ptr<eng::AudioClip>& clip) {
    auto* s = o->addComponent<eng::AudioSource>();
    s->playOnAwake = false;
    s->setClip(clip);
    return s;
}

}  // namespace scenes
