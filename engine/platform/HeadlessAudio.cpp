// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <map>

#include "engine/assets/AudioClip.h"
#include "engine/assets/AudioFileInfo.h"
#include "engine/core/Log.h"
#include "engine/platform/AudioDevice.h"

namespace eng {

namespace {
// Plays nothing but keeps time: a voice lasts its clip's length on the device clock, which the
// engine advances by each frame's time. A silent stand-in when no sound card opens.
class HeadlessAudio : public AudioDevice {
public:
    bool prepare(AudioClip& clip) override {
        if (clip.file.empty()) return false;
        // A known length is kept, so the file's headers are read once per clip.
        if (clip.length > 0) return true;
        std::string error;
        auto length = AudioFileInfo::length(clip.file, error);
        if (!length) {
            Log::warning("clip " + clip.name + ": " + clip.file + ": " + error);
            return false;
        }
        clip.length = *length;
        return true;
    }
    int play(AudioClip& clip, bool loop, float volume) override {
        // The result is ignored on purpose of timing alone: a clip of length 0 still gets a voice,
        // which the next advance() removes unless it loops.
        prepare(clip);
        int id = next_++;
        voices_[id] = {clip.length, clip.length, loop, volume};
        return id;
    }
    void stop(int voice) override { voices_.erase(voice); }
    bool isPlaying(int voice) const override { return voices_.count(voice) > 0; }
    void setVolume(int voice, float volume) override {
        if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
    }
    float voiceVolume(int voice) const override {
        auto it = voices_.find(voice);
        return it == voices_.end() ? 0.0f : it->second.volume;
    }
    void advance(float dt) override {
        for (auto it = voices_.begin(); it != voices_.end();) {
            Voice& v = it->second;
            v.left -= dt;
            // A long frame may span several rounds: with length 2 and 0.5 left, a step of 3 gives
            // -2.5, then -0.5, then 1.5. Length 0 is kept out because adding it would never end
            // the loop.
            if (v.left <= 0 && v.loop && v.length > 0) {
                while (v.left <= 0) v.left += v.length;
            }
            if (v.left <= 0 && !v.loop) it = voices_.erase(it);
            else ++it;
        }
    }

private:
    struct Voice {
        float left;
        float length;
        bool loop;
        float volume;
    };
    std::map<int, Voice> voices_;
    int next_ = 1;
};
}  // namespace

std::unique_ptr<AudioDevice> makeHeadlessAudio() { return std::make_unique<HeadlessAudio>(); }

}  // namespace eng
