// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <memory>
#include <vector>

#include "GameCommon.h"
#include "engine/audio/AudioSource.h"

namespace Model {

// The background music of the whole game: one looping audio source that survives scene changes,
// fades in and out, switches tracks and remembers whether music is switched on.
class MusicManager : public eng::Component {
public:
    TOYSHOP_COMPONENT(MusicManager)
    static void describe(eng::Fields<MusicManager>& f);

    static inline eng::Ref<MusicManager> instance;
    std::vector<std::shared_ptr<eng::AudioClip>> tracks;
    std::shared_ptr<eng::AudioClip> defaultTrack;
    eng::Ref<eng::AudioSource> sound;
    bool initStop = false;
    float volume = 1.0f;

    static constexpr const char* MUSIC_KEY = "music_model_config";

    static void resetForTests() { instance.reset(); }

    void Play(float fadeDuration);
    void Stop(float fadeDuration);
    void setVolume(float newVolume);
    void playDefaultTrack(float fadeDuration);
    // Throws std::out_of_range for a negative index; an index past the tracks plays the default.
    void playTrack(int index, float fadeDuration);
    int totalTracks() const { return static_cast<int>(tracks.size()) + 1; }
    void mute(bool active);
    using eng::Component::enabled;
    // Stored in the settings: music stays off (or on) at the next start.
    void enabled(bool isEnabled);
    bool isEnabled() const;

    void awake() override;
    bool wantsUpdate() const override { return false; }

protected:
    virtual eng::Sequence fadeStop(float duration);
    virtual eng::Sequence fadePlay(float duration);

private:
    void adopt();
    bool storedOn() const;
};

}  // namespace Model
