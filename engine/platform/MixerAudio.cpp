// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/platform/AudioDevice.h"

namespace eng {

namespace {
constexpr int FREQUENCY = 44100;
constexpr int CHANNELS = 32;  // every touch answers with sound; several overlap
// Decoded samples kept for the short clips: about 24 s of sound, a few minutes of play's worth of
// voices and effects, so the clips of the moment are decoded once.
constexpr size_t DECODED_BUDGET = 4u << 20;

// Headroom: every sound plays at this share of its volume, so a beep, a spoken price and the
// music at once stay below full scale (-7 dB).
constexpr float MASTER_GAIN = 0.45f;
// Above the knee the output bends smoothly towards full scale and never reaches it: what the
// headroom does not hold is rounded off instead of clipped.
constexpr float LIMITER_KNEE = 0.7f;

int mixVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MASTER_GAIN * MIX_MAX_VOLUME));
}

void softLimit(void*, Uint8* stream, int bytes) {
    auto* samples = reinterpret_cast<Sint16*>(stream);
    const int count = bytes / static_cast<int>(sizeof(Sint16));
    constexpr float range = 1.0f - LIMITER_KNEE;
    for (int i = 0; i < count; ++i) {
        float x = static_cast<float>(samples[i]) / 32768.0f;
        float a = std::fabs(x);
        if (a <= LIMITER_KNEE) continue;
        float y = LIMITER_KNEE + range * std::tanh((a - LIMITER_KNEE) / range);
        samples[i] = static_cast<Sint16>(std::lround(std::copysign(y, x) * 32767.0f));
    }
}

// Voices are SDL_mixer channels; a voice id stays valid only while its channel still plays it,
// so a finished voice never stops or turns down whatever the channel plays next. A long clip
// (the music) plays on SDL_mixer's one music stream, decoded a little at a time as it plays, so
// a minute of music costs a file handle and a decoder instead of ten megabytes of samples; a
// second long clip started takes the stream over.
class MixerAudio : public AudioDevice {
public:
    MixerAudio() : owners_(CHANNELS, 0) {
        Mix_AllocateChannels(CHANNELS);
        Mix_QuerySpec(&frequency_, &format_, &channels_);
        if (format_ == AUDIO_S16SYS) Mix_SetPostMix(softLimit, nullptr);
        else Log::warning("sound: the device mixes in another format than 16 bits; no limiter on the output");
    }
    ~MixerAudio() override {
        if (ClipDecoder::active() == this) ClipDecoder::setActive(nullptr);
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        cache_.clear();
        Mix_SetPostMix(nullptr, nullptr);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // A short clip whose length the headers gave is decoded when it first plays; one without a
    // length is decoded now, which also tells whether it can be read at all.
    bool prepare(AudioClip& clip) override {
        if (clip.data) return true;
        if (clip.file.empty()) return false;
        if (clip.isLong()) return openStream(clip);
        return clip.length > 0 || decoded(clip);
    }

    int play(AudioClip& clip, bool loop, float volume) override {
        if (!prepare(clip)) return 0;
        if (clip.streamed) return playStream(clip, loop, volume);
        Mix_Chunk* chunk = decoded(clip);
        if (!chunk) return 0;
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
        if (voice > 0 && voice == streamVoice_) {
            Mix_HaltMusic();
            streamVoice_ = 0;
        }
        if (int ch = channelOf(voice); ch >= 0) {
            Mix_HaltChannel(ch);
            owners_[static_cast<size_t>(ch)] = 0;
        }
    }
    bool isPlaying(int voice) const override {
        if (voice > 0 && voice == streamVoice_) return Mix_PlayingMusic();
        int ch = channelOf(voice);
        return ch >= 0 && Mix_Playing(ch);
    }
    void setVolume(int voice, float volume) override {
        if (voice > 0 && voice == streamVoice_) Mix_VolumeMusic(mixVolume(volume));
        if (int ch = channelOf(voice); ch >= 0) Mix_Volume(ch, mixVolume(volume));
    }
    float voiceVolume(int voice) const override {
        if (voice > 0 && voice == streamVoice_)
            return Mix_PlayingMusic()
                       ? std::min(1.0f, static_cast<float>(Mix_VolumeMusic(-1)) / (MASTER_GAIN * MIX_MAX_VOLUME))
                       : 0.0f;
        int ch = channelOf(voice);
        if (ch < 0 || !Mix_Playing(ch)) return 0.0f;
        return std::min(1.0f, static_cast<float>(Mix_Volume(ch, -1)) / (MASTER_GAIN * MIX_MAX_VOLUME));
    }

private:
    struct Decoded {
        std::string file;
        std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk;
    };

    // The clip's samples, decoded on first use and kept while the decoded clips fit the budget;
    // past it the clips played longest ago (and not playing now) are let go. Null when the file
    // cannot be decoded (logged each time it is asked for, as the clip asks only when played).
    Mix_Chunk* decoded(AudioClip& clip) {
        for (auto it = cache_.begin(); it != cache_.end(); ++it)
            if (it->file == clip.file) {
                cache_.splice(cache_.begin(), cache_, it);
                return cache_.front().chunk.get();
            }
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(clip.file.c_str(), "rb"), 1);
        if (!chunk) {
            Log::warning("clip " + clip.name + ": " + clip.file + ": cannot be decoded: " + Mix_GetError());
            return nullptr;
        }
        int bytesPerSample = SDL_AUDIO_BITSIZE(format_) / 8;
        double perSecond = static_cast<double>(frequency_) * channels_ * bytesPerSample;
        if (perSecond > 0) clip.length = static_cast<float>(chunk->alen / perSecond);
        cache_.push_front({clip.file, {chunk, Mix_FreeChunk}});
        cachedBytes_ += chunk->alen;
        trimCache();
        return chunk;
    }
    void trimCache() {
        for (auto it = std::prev(cache_.end()); cachedBytes_ > DECODED_BUDGET && it != cache_.begin();) {
            auto here = it--;
            if (playingAnywhere(here->chunk.get())) continue;
            cachedBytes_ -= here->chunk->alen;
            cache_.erase(here);
        }
    }
    bool playingAnywhere(Mix_Chunk* chunk) const {
        for (int ch = 0; ch < CHANNELS; ++ch)
            if (Mix_Playing(ch) && Mix_GetChunk(ch) == chunk) return true;
        return false;
    }

    bool openStream(AudioClip& clip) {
        Mix_Music* music = Mix_LoadMUS(clip.file.c_str());
        if (!music) {
            Log::warning("clip " + clip.name + ": " + clip.file + ": cannot be streamed: " + Mix_GetError());
            return false;
        }
        clip.data = std::shared_ptr<void>(music, [](void* m) { Mix_FreeMusic(static_cast<Mix_Music*>(m)); });
        clip.streamed = true;
        return true;
    }
    int playStream(AudioClip& clip, bool loop, float volume) {
        if (Mix_PlayMusic(static_cast<Mix_Music*>(clip.data.get()), loop ? -1 : 1) != 0) {
            Log::warning("clip " + clip.name + ": cannot play: " + Mix_GetError());
            return 0;
        }
        Mix_VolumeMusic(mixVolume(volume));
        streamVoice_ = next_++;
        return streamVoice_;
    }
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

    std::list<Decoded> cache_;  // most recently played first
    size_t cachedBytes_ = 0;
    std::vector<int> owners_;  // voice id playing on each channel
    int streamVoice_ = 0;      // voice id of the music stream while it is ours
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
