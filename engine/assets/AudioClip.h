// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <memory>
#include <string>

namespace eng {

// A decoded sound; the backend keeps its own data behind `data`. A long clip (music) is not
// decoded at all: `data` then holds an open stream that is decoded while it plays.
struct AudioClip {
    // Clips longer than this are streamed from their file instead of decoded whole.
    static constexpr float STREAM_SECONDS = 20.0f;

    std::string name;  // resource path as asked for
    std::string file;
    float length = 0;  // seconds
    std::shared_ptr<void> data;
    bool streamed = false;

    bool isLong() const { return length > STREAM_SECONDS; }
};

// Decodes clips as the assets load them: the real sound device registers itself while it is
// open, so the first touch does not wait for decoding. Without one, clips only get their length,
// which the loader reads from the file's headers.
class ClipDecoder {
public:
    virtual ~ClipDecoder() = default;
    virtual bool prepare(AudioClip& clip) = 0;

    static ClipDecoder* active();
    static void setActive(ClipDecoder* decoder);
};

}  // namespace eng
