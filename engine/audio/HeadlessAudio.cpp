/*
 * Acts as an audio device without making sound: play stores a countdown for a new voice, advance
 * runs the countdowns down, and a voice counts as playing while its entry exists.
 */
#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

namespace eng {

namespace {
class HeadlessAudio : public AudioDevice {
public:
    bool prepare(AudioClip& clip) override { return !clip.file.empty(); }
    int play(AudioClip& clip, bool loop, float) override {
        // Ids start at 1 because AudioSource takes 0 as no voice.
        int id = next_++;
        voices_[id] = {clip.length, loop};
        return id;
    }
    void stop(int voice) override { voices_.erase(voice); }
    bool isPlaying(int voice) const override { return voices_.count(voice) > 0; }
    void setVolume(int, float) override {}
    void advance(float dt) override {
        for (auto it = voices_.begin(); it != voices_.end();) {
            it->second.left -= dt;
            // A 0.5 second clip stepped by 0.2 goes 0.3, 0.1, -0.1 and ends on the third step; a
            // looping one stays until stopped.
            if (it->second.left <= 0 && !it->second.loop) it = voices_.erase(it);
            else ++it;
        }
    }

private:
    struct Voice {
        float left;
        bool loop;
    };
    std::map<int, Voice> voices_;
    int next_ = 1;
};
}  // namespace

std::unique_ptr<AudioDevice> makeHeadlessAudio() { return std::make_unique<HeadlessAudio>(); }

}  // namespace eng
