// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace eng {

// Reads a sound file's length from its headers, without decoding and without a sound device, so
// the headless backend knows how long every clip lasts. WAV: data size over the byte rate. Ogg
// Vorbis or Opus: the last page's granule position over the sample rate of the first header.
class AudioFileInfo {
public:
    // Seconds, or nothing with `error` saying what is wrong and where. A file that plays only in
    // part (cut short, or a header that claims more than the file holds) gives the seconds it
    // holds and `error` says what is missing.
    static std::optional<float> length(const std::string& file, std::string& error);
    // `bytes` is the start of the file (all its chunk headers); fileSize 0: bytes is the whole file.
    static std::optional<float> wavLength(const std::string& bytes, std::string& error, uint64_t fileSize = 0);
    // `first` is the start of the file, `last` its end (any size that holds the last page), found
    // at lastOffset in the file.
    static std::optional<float> oggLength(const std::string& first, const std::string& last, std::string& error,
                                          uint64_t lastOffset = 0);
};

}  // namespace eng
