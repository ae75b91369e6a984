// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/audio/AudioSource.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/AudioDevice.h"
#include "engine/platform/Platform.h"

namespace eng {

// Plays a component's clip as one voice on the platform's audio device and logs each start. voice_
// ties the two together: play() stores the number the device returns, stop() hands it back and
// zeroes it, and the volume and mute setters reach the device only while it is non-zero. Without a
// platform device() is null, so a play is logged but makes no sound.
TOYSHOP_REGISTER(AudioSource)

void AudioSource::describe(Fields<AudioSource>& f) {
    f("clip", &AudioSource::clip_);
    f("loop", &AudioSource::loop);
    f("volume", &AudioSource::volume_);
    f("mute", &AudioSource::mute_);
    f("playOnAwake", &AudioSource::playOnAwake);
    f("music", &AudioSource::music);
}

AudioDevice* AudioSource::device() const {
    Platform* p = world()->platform();
    return p ? &p->audio() : nullptr;
}

void AudioSource::setClip(std::shared_ptr<AudioClip> c) {
    stop();
    clip_ = std::move(c);
}

void AudioSource::play() {
    // Comes before the checks, so a refused play still silences the earlier clip.
    stop();
    if (!clip_ || !enabled() || !gameObject()->activeInHierarchy() || gameObject()->destroyPending()) return;
    AudioDevice* d = device();
    if (d && !music && !d->soundsOn()) return;
    AudioLog::record(clip_->name, gameObject()->path(), world()->time());
    if (d) voice_ = d->play(*clip_, loop, effectiveVolume());
}

void AudioSource::stop() {
    if (voice_ == 0) return;
    if (AudioDevice* d = device()) d->stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const {
    AudioDevice* d = voice_ ? device() : nullptr;
    return d && d->isPlaying(voice_);
}

void AudioSource::setVolume(float v) {
    volume_ = v < 0 ? 0 : (v > 1 ? 1 : v);
    if (AudioDevice* d = voice_ ? device() : nullptr) d->setVolume(voice_, effectiveVolume());
}

void AudioSource::setMute(bool m) {
    mute_ = m;
    if (AudioDevice* d = voice_ ? device() : nullptr) d->setVolume(voice_, effectiveVolume());
}

void AudioSource::awake() {}

void AudioSource::onEnable() {
    // Disabling and enabling again does not replay the clip: playOnAwake counts for the first
    // enable only.
    if (everEnabled_) return;
    everEnabled_ = true;
    if (playOnAwake) play();
}

void AudioSource::onDisable() { stop(); }
void AudioSource::onDestroy() { stop(); }

namespace {
std::vector<AudioPlay>& playList() {
    static std::vector<AudioPlay> p;
    return p;
}
}  // namespace

void AudioLog::record(const std::string& clip, const std::string& source, double time) {
    auto& plays = playList();
    // With 2048 entries kept, the oldest 1024 go and this push makes 1025; dropping them in bulk
    // avoids shifting the whole list on every record.
    if (plays.size() >= MAX_KEPT) plays.erase(plays.begin(), plays.begin() + MAX_KEPT / 2);
    plays.push_back({clip, source, time});
}
const std::vector<AudioPlay>& AudioLog::plays() { return playList(); }

bool AudioLog::played(const std::string& clipFragment) {
    for (auto& p : playList())
        if (p.clip.find(clipFragment) != std::string::npos) return true;
    return false;
}

void AudioLog::clear() { playList().clear(); }

}  // namespace eng
