// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "Model/MusicManager.h"

#include <stdexcept>

#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"

using eng::Sequence;

// Keeps one music source going across scenes and fades it in and out. The first object to awake
// claims instance, and adopt takes over its audio source, default clip, volume and stored on/off
// switch. Play and Stop act at once for a duration of zero and otherwise start a sequence that
// changes the source's volume frame by frame. The volume field holds the level a fade returns to,
// apart from the passing level of the source.
TOYSHOP_REGISTER_AS(Model::MusicManager, MusicManager)

namespace Model {

void MusicManager::describe(eng::Fields<MusicManager>& f) {
    f("tracks", &MusicManager::tracks);
    f.op("Play", &MusicManager::Play);
    f.op("Stop", &MusicManager::Stop);
    f.op("playDefaultTrack", &MusicManager::playDefaultTrack);
    f.op("mute", &MusicManager::mute);
    f.op("enabled", static_cast<void (MusicManager::*)(bool)>(&MusicManager::enabled));
}

void MusicManager::awake() {
    if (instance && instance.get() != this) {
        // A later scene's own music object: the first one keeps playing, this one is never heard.
        if (auto* own = getComponent<eng::AudioSource>()) own->setEnabled(false);
        world()->destroy(gameObject());
        return;
    }
    instance = this;
    world()->dontDestroyOnLoad(gameObject());
    adopt();
}

void MusicManager::adopt() {
    sound = getComponent<eng::AudioSource>();
    if (!sound) {
        eng::Log::error("Require a AudioSource component");
        return;
    }
    // Kept before playTrack can replace the clip on the source, so that playDefaultTrack can bring
    // it back.
    defaultTrack = sound->clip();
    sound->loop = true;
    sound->music = true;  // it keeps playing while sounds and voices are off
    if (sound->playOnAwake && !sound->isPlaying()) sound->play();
    volume = sound->volume();
    sound->setEnabled(storedOn());
}

bool MusicManager::storedOn() const {
    eng::Platform* p = world()->platform();
    // Music counts as on without a platform or a stored value; a stored value other than 1 means
    // off.
    return !p || p->settings().get(MUSIC_KEY, 1) == 1;
}

void MusicManager::Play(float fadeDuration) {
    if (!sound || sound->isPlaying()) return;
    if (fadeDuration == 0)
        sound->play();
    else
        startSequence("fadePlay", fadePlay(fadeDuration));
}

void MusicManager::Stop(float fadeDuration) {
    if (!sound || !sound->isPlaying()) return;
    if (fadeDuration == 0)
        sound->stop();
    else
        startSequence("fadeStop", fadeStop(fadeDuration));
}

void MusicManager::setVolume(float newVolume) {
    if (sound) sound->setVolume(newVolume);
    // During a fade the next step overwrites the level just set on the source, but the fade still
    // ends on this remembered one.
    volume = newVolume;
}

void MusicManager::playDefaultTrack(float fadeDuration) {
    if (sound) sound->setClip(defaultTrack);
    // Play returns early while the source is playing, so in that case only the clip is changed
    // here.
    Play(fadeDuration);
}

void MusicManager::playTrack(int index, float fadeDuration) {
    if (index < 0) throw std::out_of_range("MusicManager: no track " + std::to_string(index));
    // An index equal to the track count is the default track, which is why totalTracks adds one:
    // with 3 tracks, 0 to 2 pick from the list and 3 is the default.
    if (index >= static_cast<int>(tracks.size())) {
        playDefaultTrack(fadeDuration);
        return;
    }
    if (sound) sound->setClip(tracks[static_cast<size_t>(index)]);
    Play(fadeDuration);
}

void MusicManager::mute(bool active) {
    if (sound) sound->setMute(active);
}

void MusicManager::enabled(bool isEnabled) {
    // Stored before the source is checked, so the choice is kept even when there is no source to
    // switch.
    if (eng::Platform* p = world()->platform()) p->settings().set(MUSIC_KEY, isEnabled ? 1 : 0);
    if (!sound) return;
    sound->setEnabled(isEnabled);
    if (isEnabled) sound->play();
}

bool MusicManager::isEnabled() const { return sound && sound->enabled(); }

// The volume is linear in the time elapsed; the last step may overshoot by a frame before the
// remembered volume is restored.
Sequence MusicManager::fadeStop(float duration) {
    float t = 0;
    float start = sound->volume();
    while (duration > t) {
        t += world()->deltaTime();
        // From a start of 0.8 over 2 seconds, the level after 0.5 seconds is 0.8 - 0.8 * 0.5 / 2 =
        // 0.6.
        sound->setVolume(start - start * t / duration);
        co_await eng::nextFrame();
        // The source may have been destroyed while the sequence was waiting for the next frame.
        if (!sound) co_return;
    }
    // Stopping comes first; restoring the volume before it would bring the music back to full
    // level at the end of the fade.
    sound->stop();
    sound->setVolume(volume);
}

Sequence MusicManager::fadePlay(float duration) {
    float t = 0;
    float target = sound->volume();
    sound->play();
    while (duration > t) {
        t += world()->deltaTime();
        // Rises from near zero: with a target of 0.8 and 2 seconds, 0.5 seconds give 0.2.
        sound->setVolume(target * t / duration);
        co_await eng::nextFrame();
        if (!sound) co_return;
    }
    sound->setVolume(volume);
}

}  // namespace Model
