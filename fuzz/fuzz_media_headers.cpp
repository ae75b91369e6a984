// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

// The headers we read ourselves from sound and picture files: the length of a WAV or Ogg clip, and
// the size of an SVG or PNG sprite. The same bytes go in as each kind of file.
#include <cmath>
#include <cstdlib>

#include "FuzzSupport.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/AudioFileInfo.h"
#include "engine/assets/Sprite.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::ScratchResources resources({});
    fuzz::quietLog();
    std::string bytes = fuzz::text(data, size);
    std::string error;
    auto checked = [&](std::optional<float> seconds) {
        // A length is a number of seconds a sequence can wait for, or nothing with the reason.
        if (seconds ? !std::isfinite(*seconds) || *seconds < 0 : error.empty()) std::abort();
        error.clear();
    };
    checked(eng::AudioFileInfo::wavLength(bytes, error));
    checked(eng::AudioFileInfo::wavLength(bytes, error, size + 1000));
    checked(eng::AudioFileInfo::oggLength(bytes, bytes, error));

    auto& assets = eng::Assets::instance();
    for (const char* ext : {"wav", "ogg"}) {
        resources.write(std::string("Model/fuzz.") + ext, data, size);
        auto clip = assets.clip("Model/fuzz");
        if (clip && (!std::isfinite(clip->length) || clip->length < 0)) std::abort();
        std::remove(resources.path(std::string("Model/fuzz.") + ext).c_str());
    }
    for (const char* ext : {"svg", "png"}) {
        resources.write(std::string("Model/fuzz.") + ext, data, size);
        auto sprite = assets.sprite("Model/fuzz");
        if (sprite && (!std::isfinite(sprite->width) || !std::isfinite(sprite->height))) std::abort();
        std::remove(resources.path(std::string("Model/fuzz.") + ext).c_str());
    }
    return 0;
}
