#pragma once
#include <memory>
#include <string>

namespace eng {

// A decoded sound; the backend keeps its own data behind `data`.
struct AudioClip {
    std::string name;  // resource path as asked for
    std::string file;
    float length = 0;  // seconds
    std::shared_ptr<void> data;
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
