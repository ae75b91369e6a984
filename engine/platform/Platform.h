// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FrameEvents.h"
#include "engine/core/PixelRect.h"
#include "engine/platform/Config.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace eng {

class Settings;
class AudioDevice;
class HttpClient;
class AnalyticsSink;
class Controllers;

// The folder of the running executable, as the system knows it; empty when unknown.
std::string executableDir();

// Where a session writes its log: toyshop.log in the data folder the command line named, else
// in $XDG_STATE_HOME/toyshop (~/.local/state/toyshop); empty in a page, whose log is the console.
std::string sessionLogPath(const std::string& dataDir);

// The only door to the outside: window, input, drawing, audio, clock, language, data folder.
class Platform {
public:
    Platform();
    virtual ~Platform();
    virtual bool isHeadless() const = 0;
    virtual void pollEvents(PlatformEvents& out) = 0;
    virtual int screenWidth() const = 0;  // drawable pixels
    virtual int screenHeight() const = 0;
    virtual float pixelDensity() const { return 1.0f; }  // drawable pixels per window point
    // Seconds this frame lasts: real time capped at 1/3 s, or the fixed headless step.
    virtual float frameDelta() = 0;
    // Where the frame is drawn; null when nothing is drawn (headless without capture).
    virtual SDL_Renderer* renderer() = 0;
    // Whether every frame is drawn (a window); headless runs draw only the frames they capture.
    virtual bool drawsFrames() const { return true; }
    virtual void present() = 0;
    // Whether what the last present showed stays in the drawing target until drawn over, so a
    // frame may draw only what changed (a window drawn in software, a headless image). A GPU
    // swap chain keeps nothing.
    virtual bool keepsFrame() const { return false; }
    // Whether the frames may slow to the resting pace once nobody touches the game
    // (World::RESTING_AFTER_SECONDS): where the target keeps its frame, so that a frame left out
    // costs nothing and the next compares against what is on the screen.
    virtual bool mayRest() const { return keepsFrame(); }
    // Shows a frame that drew only these rectangles over the last one; the rest of the screen
    // keeps what it showed. Where that cannot be shown in part, the whole frame is shown.
    virtual void presentChanged(const std::vector<PixelRect>& changed) {
        (void)changed;
        present();
    }
    // A frame that changed nothing on the screen ends here instead of in present(): the window
    // waits out the rest of the frame's time, so the loop keeps its rate without drawing.
    virtual void idle() {}
    // The next frame drawn will be saved by screenshot(); a headless backend makes its image.
    virtual void prepareCapture() {}
    // ISO 639-1 code of the device language ("en", "es", "pt", ...).
    virtual std::string deviceLanguage() const = 0;
    virtual const std::string& dataDir() const = 0;
    virtual Settings& settings() = 0;
    virtual AudioDevice& audio() = 0;
    // Writes the last presented frame as PNG; false when nothing could be written.
    virtual bool screenshot(const std::string& pngPath) = 0;
    // Whether the game is away (its window minimised or hidden, the app in the background): the
    // engine then holds the game still.
    virtual bool suspended() const { return false; }
    // The name of the drawing back end ("opengl", "software", ...) and of the sound driver, for
    // the diagnostics screen; "none" where there is none.
    virtual std::string rendererName() const { return "none"; }
    virtual std::string audioDriverName() const { return "none"; }

    // The game controllers, where the platform reads any (scenarios plug in a virtual one).
    virtual Controllers* controllers() { return nullptr; }
    // While the focus ring holds something, Escape puts it back and leaves no full screen.
    void setEscapeTaken(bool on) { escapeTaken_ = on; }
    bool escapeTaken() const { return escapeTaken_; }

    // Vibration: a rumbling game controller on the desktop, nothing (a log line) without one.
    virtual void vibrate(int64_t milliseconds);
    // Alternating pauses and vibrations; repeat is the index to loop back to, -1 for once.
    virtual void vibratePattern(const std::vector<int64_t>& pattern, int repeat);
    virtual void cancelVibration();

    // Whether an application with this id is installed: on the desktop, an "ID.desktop" entry
    // under the XDG data folders' applications/ (freedesktop rules).
    virtual bool isApplicationInstalled(const std::string& id) const { return desktopApplicationInstalled(id); }
    static bool desktopApplicationInstalled(const std::string& id);

    // Plain GETs for the game's few downloads; the desktop uses libcurl.
    virtual HttpClient& http();
    // Usage analytics: one JSON line per event in the data folder; nothing leaves the machine.
    virtual AnalyticsSink& analytics();
    // Text settings of the maker and of tests ("config.txt" in the data folder), read once.
    Config& config();

    // Kiosk: full screen that the keyboard cannot leave; F11 and Escape do nothing and the
    // window's close request (its close button, Alt+F4) is ignored, so only the game's own quit
    // ends it. Where there is no window it is only remembered.
    virtual void setKiosk(bool on) { kiosk_ = on; }
    bool kiosk() const { return kiosk_; }

    // Asks the main loop to end after this frame (the parents' quit button).
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_ || quitSignal() != 0; }

    // SIGTERM, SIGINT and SIGHUP ask the main loop to end as the quit button does (a second one
    // ends the process at once); SDL is told to leave them alone. Called once, before the
    // platform starts. quitSignal() says which came (0: none); clearQuitSignal is for tests.
    static void quitOnSignals();
    static int quitSignal();
    static void clearQuitSignal();

    // Calls frame until it returns false. A browser calls it once per display refresh instead and
    // this returns at once, leaving the caller's stack behind: what frame uses must outlive it.
    virtual void runLoop(std::function<bool()> frame);

private:
    std::unique_ptr<AnalyticsSink> analytics_;
    std::unique_ptr<Config> config_;
    bool quitRequested_ = false;
    bool escapeTaken_ = false;

protected:
    bool kiosk_ = false;
};

}  // namespace eng
