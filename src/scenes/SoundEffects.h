// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
// Small pieces a scene puts on its objects so one-shot sounds and effects clean up after
// themselves, a sound can outlive the scene change it accompanies, and a renderer takes its
// sorting layer from the scene.
#include <memory>
#include <string>

#include "GameCommon.h"
#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderable.h"

// A sound that goes on playing through the scene change it accompanies, then removes its object.
class SoundTransition : public eng::Component {
public:
    TOYSHOP_COMPONENT(SoundTransition)
    static void describe(eng::Fields<SoundTransition>& f);  // sound; operations playSound, setSound

    std::shared_ptr<eng::AudioClip> sound;
    eng::Ref<eng::AudioSource> soundSource;
    bool isInit = false;

    // A new source for the clip on this object; only the newest one is played and watched.
    void setSound(std::shared_ptr<eng::AudioClip> clip);
    // Plays the clip and keeps the object through the next scene loads until it has finished.
    void playSound();

    void awake() override;
    void update() override;
};

// The separate object that plays an AutoDestroyAudio's clip, and removes itself once it is done.
class AutoDestroyAudioObject : public eng::Component {
public:
    TOYSHOP_COMPONENT(AutoDestroyAudioObject)
    eng::Ref<eng::AudioSource> audioSource;
    bool isPlay = false;

    // Gives the source the clip and names the object after it ("none" without one).
    void setAudioSource(std::shared_ptr<eng::AudioClip> audioClip);
    void Play();

    void awake() override;
    void update() override;
};

// A sound that plays on when the object that started it goes away: it plays on its own object at
// the top of the scene, which ends with the scene.
class AutoDestroyAudio : public eng::Component {
public:
    TOYSHOP_COMPONENT(AutoDestroyAudio)
    static void describe(eng::Fields<AutoDestroyAudio>& f);  // audioClip; operations Play, destroy

    std::shared_ptr<eng::AudioClip> audioClip;
    eng::Ref<eng::GameObject> gameObjectAudio;
    eng::Ref<AutoDestroyAudioObject> autoDestroyAudioObject;

    void Play();
    // Removes the sound object if it is still there.
    void destroy();

    void start() override;
    bool wantsUpdate() const override { return false; }
};

namespace Helpers {

// A one-shot effect: once its particle system has stopped playing, its object goes (and its
// parent with it when DestroyParent is set).
class AutoDestroyParticleSystem : public eng::Component {
public:
    TOYSHOP_COMPONENT(AutoDestroyParticleSystem)
    static void describe(eng::Fields<AutoDestroyParticleSystem>& f);  // DestroyParent

    bool DestroyParent = false;

    void start() override;
    void update() override;

protected:
    eng::Ref<eng::ParticleSystem> _particleSystem;
};

}  // namespace Helpers

// Gives a renderer the sorting layer and order named in the scene.
class SetSortingLayer : public eng::Component {
public:
    TOYSHOP_COMPONENT(SetSortingLayer)
    // MyRenderer, MySortingLayer, MySortingOrderInLayer; operation SetLayer
    static void describe(eng::Fields<SetSortingLayer>& f);

    eng::Ref<eng::Renderable> MyRenderer;
    std::string MySortingLayer = "Default";
    int MySortingOrderInLayer = 0;

    void SetLayer();
    void awake() override;
    bool wantsUpdate() const override { return false; }
};
