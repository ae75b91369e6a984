#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/platform/AudioDevice.h"

namespace eng {

namespace {
constexpr int FREQUENCY = 44100;
constexpr int CHANNELS = 32;  // every touch answers with sound; several overlap

int mixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// Voices are SDL_mixer channels; a voice id stays valid only while its channel still plays it,
// so a finished voice never stops or turns down whatever the channel plays next.
class MixerAudio : public AudioDevice {
public:
    MixerAudio() : owners_(CHANNELS, 0) {
        Mix_AllocateChannels(CHANNELS);
        Mix_QuerySpec(&frequency_, &format_, &channels_);
    }
    ~MixerAudio() override {
        if (ClipDecoder::active() == this) ClipDecoder::setActive(nullptr);
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool prepare(AudioClip& clip) override {
        if (clip.data) return true;
        if (clip.file.empty()) return false;
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(clip.file.c_str(), "rb"), 1);
        if (!chunk) {
            Log::warning("clip " + clip.name + ": " + clip.file + ": cannot be decoded: " + Mix_GetError());
            return false;
        }
        clip.data = std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
        int bytesPerSample = SDL_AUDIO_BITSIZE(format_) / 8;
        double perSecond = static_cast<double>(frequency_) * channels_ * bytesPerSample;
        if (perSecond > 0) clip.length = static_cast<float>(chunk->alen / perSecond);
        return true;
    }

    int play(AudioClip& clip, bool loop, float volume) override {
        if (!prepare(clip)) return 0;
        auto* chunk = static_cast<Mix_Chunk*>(clip.data.get());
        int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0) channel = stealOldest(chunk, loop);
        if (channel < 0 || channel >= CHANNELS) return 0;
        Mix_Volume(channel, mixVolume(volume));
        int id = next_++;
        owners_[static_cast<size_t>(channel)] = id;
        return id;
    }

    void setPaused(bool on) override {
        AudioDevice::setPaused(on);
        if (on) {
            Mix_Pause(-1);
            Mix_PauseMusic();
        } else {
            Mix_Resume(-1);
            Mix_ResumeMusic();
        }
    }
    void stop(int voice) override {
        if (int ch = channelOf(voice); ch >= 0) {
            Mix_HaltChannel(ch);
            owners_[static_cast<size_t>(ch)] = 0;
        }
    }
    bool isPlaying(int voice) const override {
        int ch = channelOf(voice);
        return ch >= 0 && Mix_Playing(ch);
    }
    void setVolume(int voice, float volume) override {
        if (int ch = channelOf(voice); ch >= 0) Mix_Volume(ch, mixVolume(volume));
    }
    float voiceVolume(int voice) const override {
        int ch = channelOf(voice);
        return ch >= 0 && Mix_Playing(ch) ? static_cast<float>(Mix_Volume(ch, -1)) / MIX_MAX_VOLUME : 0.0f;
    }

private:
    int channelOf(int voice) const {
        if (voice <= 0) return -1;
        auto it = std::find(owners_.begin(), owners_.end(), voice);
        return it == owners_.end() ? -1 : static_cast<int>(it - owners_.begin());
    }
    // Every channel busy: the sound started longest ago gives way to the new one.
    int stealOldest(Mix_Chunk* chunk, bool loop) {
        auto oldest = std::min_element(owners_.begin(), owners_.end());
        int ch = static_cast<int>(oldest - owners_.begin());
        Mix_HaltChannel(ch);
        return Mix_PlayChannel(ch, chunk, loop ? -1 : 0);
    }

    std::vector<int> owners_;  // voice id playing on each channel
    int next_ = 1;
    int frequency_ = FREQUENCY;
    Uint16 format_ = AUDIO_S16SYS;
    int channels_ = 2;
};
}  // namespace

std::unique_ptr<AudioDevice> makeMixerAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warning(std::string("sound: no audio device (") + SDL_GetError() + "); playing silently");
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_OPUS);
    if (Mix_OpenAudio(FREQUENCY, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::warning(std::string("sound: the audio device does not open (") + Mix_GetError() + "); playing silently");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::make_unique<MixerAudio>();
}

}  // namespace eng
