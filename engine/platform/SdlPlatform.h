// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/AudioDevice.h"
#include "engine/platform/Controls.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"

struct SDL_Window;
struct SDL_Texture;
struct SDL_Rect;
struct _SDL_GameController;
union SDL_Event;

namespace eng {

// The real backend: a landscape window drawn by the GPU, or in software straight into the
// window's pixels where the machine has no GPU; touches and the mouse, real time, sound through
// SDL_mixer (silent when no device opens).
class SdlPlatform : public Platform {
public:
    // How the window is drawn. Auto: in software where the machine has no GPU (a GPU emulated on
    // the processor costs more than drawing in software, and much more memory), on the GPU
    // where it has one.
    enum class Renderer { Auto, Software, Gpu };
    struct Options {
        int width = 1280;  // window points; a portrait size is turned to landscape
        int height = 720;
        bool fullscreen = false;
        bool vsync = true;
        std::string title = "Toy shop";
        std::string dataDir;  // empty: settings live in memory only
        std::string iconFile;  // a picture SDL_image reads (SVG or PNG); empty: the desktop's default
        // Every frame lasts 1/60 s of game time, paced to real time (a frame that took longer just
        // comes late): a scripted run then steps the same clock as headless and repeats exactly.
        bool fixedStep = false;
        Renderer renderer = Renderer::Auto;
    };
    static constexpr float FIXED_STEP = 1.0f / 60.0f;
    // The window, or null (with an error in the log) when it cannot open.
    static std::unique_ptr<SdlPlatform> create(Options o);
    // The per-user data folder of the game; empty when the system offers none.
    static std::string userDataDir();
    ~SdlPlatform() override;

    bool isHeadless() const override { return false; }
    bool suspended() const override { return suspended_; }
    void pollEvents(PlatformEvents& out) override;
    int screenWidth() const override { return drawableW_; }
    int screenHeight() const override { return drawableH_; }
    float pixelDensity() const override { return density_; }
    float frameDelta() override;
    SDL_Renderer* renderer() override { return renderer_; }
    void present() override;
    void idle() override;
    void prepareCapture() override;
    std::string deviceLanguage() const override;
    const std::string& dataDir() const override { return opt_.dataDir; }
    Settings& settings() override { return *settings_; }
    AudioDevice& audio() override { return *audio_; }
    bool screenshot(const std::string& pngPath) override;
    std::string rendererName() const override;
    std::string audioDriverName() const override;
    // Rumble on the first game controller that can; nothing when none is plugged in.
    Controllers* controllers() override { return &controllers_; }
    void vibrate(int64_t milliseconds) override;
    void vibratePattern(const std::vector<int64_t>& pattern, int repeat) override;
    void cancelVibration() override;

    // Full screen at the desktop's size, or back to the window as it was; Escape and F11 do it,
    // except in a kiosk.
    void setFullscreen(bool on);
    // A kiosk goes full screen and stays there; leaving it gives the window back.
    void setKiosk(bool on) override;
    bool fullscreen() const { return opt_.fullscreen; }
    SDL_Window* window() const { return window_; }

    // The first two letters of a locale name, lowercased; "en" when there are none.
    static std::string languageOf(const char* locale);
    // Whether the machine has a GPU to draw with: on Linux a DRM render node (renderD*) in
    // devDir; elsewhere taken for granted.
    static bool hasGpu(const std::string& devDir = "/dev/dri");
    // The renderer to draw with and why, for the log line at start.
    struct RendererChoice {
        bool software = false;
        std::string reason;
    };
    static RendererChoice chooseRenderer(Renderer asked, bool gpu);

    // Drawn in software, the window surface keeps the last frame: a frame may draw only what
    // changed and show only that. On the GPU the frame is drawn into a texture that keeps it
    // (frame_), and each frame shown is that texture copied to the screen; without one (the
    // renderer has no render targets, or making it failed) every frame is drawn whole.
    bool keepsFrame() const override { return software_ || frame_ != nullptr; }
    // Whether the GPU draws into a kept frame (for tests and the log).
    bool drawsIntoKeptFrame() const { return frame_ != nullptr; }
    void presentChanged(const std::vector<PixelRect>& changed) override;

protected:
    explicit SdlPlatform(Options o);
    bool open();

private:
    void setIcon();
    void shown();  // after each present
    void updateSizes();
    void translate(const SDL_Event& e, PlatformEvents& out);
    void keepFrame();
    bool createRenderer();
    // On the GPU: makes the texture the frames are drawn into, at the drawable's size, and draws
    // into it; false (every frame drawn whole) where there can be none.
    bool makeFrameTarget();
    // Shows the kept frame: the texture copied to the screen, then drawn into again.
    void showFrameTarget();
    // Shows only these rectangles of it (subBuffer_).
    void showFrameTargetPart(const std::vector<SDL_Rect>& rects);
    void findSubBuffer();
    // Sleeps out what is left of the display's frame time since the frame began.
    void waitOutFrame();
    // Ends every press that is still down (the window lost the focus or went away), at the place
    // it was last seen, so nothing in the game stays held.
    void endPresses(PlatformEvents& out);
    void setSuspended(bool on);

    Options opt_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;  // drawn by the processor into the window surface
    SDL_Texture* frame_ = nullptr;  // on the GPU, the frame kept between presents
    bool iconSet_ = false;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<AudioDevice> audio_;
    int drawableW_ = 0, drawableH_ = 0;
    int windowW_ = 0, windowH_ = 0;
    float density_ = 1.0f;
    struct {
        int x = 0, y = 0, w = 0, h = 0;
    } windowed_;  // the window's place and size before it went full screen
    uint64_t lastCounter_ = 0;
    bool leftDown_ = false;
    bool suspended_ = false;  // minimised, hidden or in the background
    float mouseX_ = 0, mouseY_ = 0;  // drawable pixels, last seen while the button was down
    struct HeldFinger {
        int64_t id;
        float x, y;
    };
    std::vector<HeldFinger> fingers_;
    struct FrameCopy;
    std::unique_ptr<FrameCopy> lastFrame_;
    struct SubBuffer;
    std::unique_ptr<SubBuffer> subBuffer_;
    // Started once the first frame is shown, so start-up pays nothing for them; a controller
    // plugged in before that arrives then.
    Controllers controllers_;
};

}  // namespace eng
