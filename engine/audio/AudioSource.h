// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/scene/Registry.h"

namespace eng {

class AudioDevice;

// Plays one clip at a time. Replacing the clip stops what played.
class AudioSource : public Component {
public:
    TOYSHOP_COMPONENT(AudioSource)
    static void describe(Fields<AudioSource>& f);  // clip, loop, volume, mute, playOnAwake, music

    std::shared_ptr<AudioClip> clip() const { return clip_; }
    void setClip(std::shared_ptr<AudioClip> c);
    // From the start; a disabled source, one on an inactive object, or one that is not music
    // while sounds are off (AudioDevice::soundsOn) plays nothing.
    void play();
    void stop();
    bool isPlaying() const;
    bool loop = false;
    bool playOnAwake = false;
    // The background music: it plays while sounds and voices are switched off.
    bool music = false;
    float volume() const { return volume_; }
    void setVolume(float v);
    bool mute() const { return mute_; }
    void setMute(bool m);
    int voice() const { return voice_; }  // the device voice of the last play, 0 when none

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    bool wantsUpdate() const override { return false; }

    // Designer-set fields (the scene file names them).
    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    bool mute_ = false;

private:
    AudioDevice* device() const;
    float effectiveVolume() const { return mute_ ? 0.0f : volume_; }

    int voice_ = 0;
    bool everEnabled_ = false;
};

// The clips started, in order, with the path of the object whose source played it. Tests and
// the scenario runner read it. A game played for hours starts sounds without end, so only the
// latest are kept: past MAX_KEPT the older half goes (about ten rounds of play stay).
struct AudioPlay {
    std::string clip;
    std::string source;
    double time;
};
class AudioLog {
public:
    static constexpr size_t MAX_KEPT = 2048;
    static void record(const std::string& clip, const std::string& source, double time);
    static const std::vector<AudioPlay>& plays();
    static bool played(const std::string& clipFragment);
    static void clear();
};

}  // namespace eng
