// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "scenes/SoundEffects.h"

#include "engine/scene/SortingLayers.h"

using eng::GameObject;

// Holds small components that tidy up after one-shot sounds and effects, and one that sets a
// renderer's sorting. The sound pieces share a pattern: playing sets a flag, and update destroys
// the object once the flag is set and the source has stopped. AutoDestroyAudio plays nothing
// itself but hands its clip to an AutoDestroyAudioObject on a new object. The particle piece needs
// no flag and watches its system from the first update.
TOYSHOP_REGISTER(SoundTransition)
TOYSHOP_REGISTER(AutoDestroyAudioObject)
TOYSHOP_REGISTER(AutoDestroyAudio)
TOYSHOP_REGISTER_AS(Helpers::AutoDestroyParticleSystem, AutoDestroyParticleSystem)
TOYSHOP_REGISTER(SetSortingLayer)

namespace {
// Adds a new source on each call, silent until play() is called; a null clip is passed on as it
// is.
eng::AudioSource* quietSource(GameObject* o, std::shared_ptr<eng::AudioClip> clip) {
    auto* s = o->addComponent<eng::AudioSource>();
    s->playOnAwake = false;
    s->setClip(std::move(clip));
    return s;
}
}  // namespace

// ---- SoundTransition ----------------------------------------------------------------------

void SoundTransition::describe(eng::Fields<SoundTransition>& f) {
    f("sound", &SoundTransition::sound);
    f.op("playSound", &SoundTransition::playSound);
}

void SoundTransition::awake() {
    isInit = false;
    if (sound) soundSource = quietSource(gameObject(), sound);
}

void SoundTransition::setSound(std::shared_ptr<eng::AudioClip> clip) {
    // The clip is copied here and moved only on the next line; the other way round the source
    // would get an empty pointer.
    soundSource = quietSource(gameObject(), clip);
    sound = std::move(clip);
}

void SoundTransition::playSound() {
    if (!sound || !soundSource) return;
    soundSource->play();
    // Without this mark update would destroy the object before its sound was ever played.
    isInit = true;
    world()->dontDestroyOnLoad(gameObject());
}

void SoundTransition::update() {
    // A source that has gone counts as finished, so the object does not linger.
    if (sound && isInit && (!soundSource || !soundSource->isPlaying())) world()->destroy(gameObject());
}

// ---- AutoDestroyAudio ---------------------------------------------------------------------

void AutoDestroyAudioObject::awake() {
    if (!audioSource) audioSource = quietSource(gameObject(), nullptr);
}

void AutoDestroyAudioObject::setAudioSource(std::shared_ptr<eng::AudioClip> audioClip) {
    // The clip may be set before awake has run. Calling it by hand is harmless, as it adds a
    // source only when there is none.
    if (!audioSource) awake();
    // The name has to be read before the clip is moved away below.
    gameObject()->setName(audioClip ? audioClip->name : "none");
    audioSource->setClip(std::move(audioClip));
}

void AutoDestroyAudioObject::Play() {
    if (audioSource) audioSource->play();
    // Set even without a source, so that update still removes the object.
    isPlay = true;
}

void AutoDestroyAudioObject::update() {
    if (isPlay && (!audioSource || !audioSource->isPlaying())) world()->destroy(gameObject());
}

void AutoDestroyAudio::describe(eng::Fields<AutoDestroyAudio>& f) {
    f("audioClip", &AutoDestroyAudio::audioClip);
    f.op("Play", &AutoDestroyAudio::Play);
    f.op("destroy", &AutoDestroyAudio::destroy);
}

void AutoDestroyAudio::start() {
    if (gameObjectAudio) return;  // played before its first frame
    GameObject* o = world()->createObject("none");
    gameObjectAudio = o;
    autoDestroyAudioObject = o->addComponent<AutoDestroyAudioObject>();
    autoDestroyAudioObject->setAudioSource(audioClip);
}

void AutoDestroyAudio::Play() {
    // Covers a Play before start, and one after the earlier sound object has removed itself: both
    // references are then empty and start makes a new object.
    if (!gameObjectAudio && !autoDestroyAudioObject) start();
    if (autoDestroyAudioObject) autoDestroyAudioObject->Play();
}

void AutoDestroyAudio::destroy() {
    if (gameObjectAudio) world()->destroy(gameObjectAudio.get());
}

// ---- AutoDestroyParticleSystem ------------------------------------------------------------

namespace Helpers {

void AutoDestroyParticleSystem::describe(eng::Fields<AutoDestroyParticleSystem>& f) {
    f("DestroyParent", &AutoDestroyParticleSystem::DestroyParent);
}

void AutoDestroyParticleSystem::start() { _particleSystem = getComponent<eng::ParticleSystem>(); }

void AutoDestroyParticleSystem::update() {
    // With no particle system on the object this test fails at once, and the object goes on its
    // first update.
    if (_particleSystem && _particleSystem->isPlaying()) return;
    GameObject* parent = gameObject()->parent();
    if (DestroyParent && parent) world()->destroy(parent);
    world()->destroy(gameObject());
}

}  // namespace Helpers

// ---- SetSortingLayer ----------------------------------------------------------------------

void SetSortingLayer::describe(eng::Fields<SetSortingLayer>& f) {
    f("MyRenderer", &SetSortingLayer::MyRenderer);
    f("MySortingLayer", &SetSortingLayer::MySortingLayer);
    f("MySortingOrderInLayer", &SetSortingLayer::MySortingOrderInLayer);
    f.op("SetLayer", &SetSortingLayer::SetLayer);
}

void SetSortingLayer::awake() { SetLayer(); }

void SetSortingLayer::SetLayer() {
    // A renderer set in the scene wins; the one on this object is only the fallback.
    if (!MyRenderer) MyRenderer = getComponent<eng::Renderable>();
    if (!MyRenderer) {
        eng::Log::error(gameObject()->path() + ": SetSortingLayer finds no renderer on its object");
        return;
    }
    auto id = eng::SortingLayers::id(MySortingLayer);
    if (!id) {
        eng::Log::error(gameObject()->path() + ": SetSortingLayer: no sorting layer named " + MySortingLayer);
        return;
    }
    // Written only after the layer name was found, so a wrong name leaves both layer and order
    // untouched.
    MyRenderer->sortingLayer = *id;
    MyRenderer->sortingOrder = MySortingOrderInLayer;
}
