// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <memory>
#include <string>

#include "engine/assets/AudioClip.h"

namespace eng {

// Sound output: voices that play clips. The headless device plays nothing but keeps time with
// the fixed clock, so "is playing" answers the same on every run.
class AudioDevice : public ClipDecoder {
public:
    // Decodes the clip's file if needed and fills its length; false when it cannot be read.
    bool prepare(AudioClip& clip) override = 0;
    // Starts a clip; returns a voice id (> 0), or 0 when nothing plays.
    virtual int play(AudioClip& clip, bool loop, float volume) = 0;
    virtual void stop(int voice) = 0;
    virtual bool isPlaying(int voice) const = 0;
    virtual void setVolume(int voice, float volume) = 0;
    // The volume a voice plays at now, 0..1; 0 when it does not play.
    virtual float voiceVolume(int voice) const = 0;
    // Advances the device clock (headless only).
    virtual void advance(float /*dt*/) {}
    // Holds every voice where it is (the window is away) or lets them go on; a held voice still
    // counts as playing.
    virtual void setPaused(bool on) { paused_ = on; }
    bool paused() const { return paused_; }
    // Sounds and voices on or off: off, a source that is not music starts nothing (the music
    // has its own switch).
    void setSoundsOn(bool on) { soundsOn_ = on; }
    bool soundsOn() const { return soundsOn_; }

protected:
    bool paused_ = false;
    bool soundsOn_ = true;
};

std::unique_ptr<AudioDevice> makeHeadlessAudio();
// SDL_mixer output at 44.1 kHz stereo; null (and one warning) when no sound device opens.
std::unique_ptr<AudioDevice> makeMixerAudio();

}  // namespace eng
