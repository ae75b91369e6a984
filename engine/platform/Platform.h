#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;

namespace eng {

class Settings;
class AudioDevice;

// A raw pointer event as the device reports it: pixels with the origin at the top-left.
struct RawPointerEvent {
    enum class Kind { FingerDown, FingerMove, FingerUp, FingerCancel, MouseDown, MouseMove, MouseUp };
    Kind kind;
    int64_t id = 0;  // device finger id; unused for the mouse
    float x = 0, y = 0;
};

struct PlatformEvents {
    bool quit = false;
    bool resized = false;
    std::vector<RawPointerEvent> pointer;
    std::vector<int> keysDown;  // SDL keycodes, for desktop conveniences (Escape, F11)
};

// The only door to the outside: window, input, drawing, audio, clock, language, data folder.
class Platform {
public:
    virtual ~Platform() = default;
    virtual bool isHeadless() const = 0;
    virtual void pollEvents(PlatformEvents& out) = 0;
    virtual int screenWidth() const = 0;  // drawable pixels
    virtual int screenHeight() const = 0;
    virtual float pixelDensity() const { return 1.0f; }  // drawable pixels per window point
    // Seconds this frame lasts: real time capped at 1/3 s, or the fixed headless step.
    virtual float frameDelta() = 0;
    // Where the frame is drawn; null when nothing is drawn (headless without capture).
    virtual SDL_Renderer* renderer() = 0;
    virtual void present() = 0;
    // ISO 639-1 code of the device language ("en", "es", "pt", ...).
    virtual std::string deviceLanguage() const = 0;
    virtual const std::string& dataDir() const = 0;
    virtual Settings& settings() = 0;
    virtual AudioDevice& audio() = 0;
    // Writes the last presented frame as PNG; false when nothing could be written.
    virtual bool screenshot(const std::string& pngPath) = 0;
    // Device services that a desktop lacks get a logging stand-in.
    virtual void vibrate(int milliseconds);
};

}  // namespace eng
