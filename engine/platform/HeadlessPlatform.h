// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <deque>
#include <memory>

#include "engine/platform/AudioDevice.h"
#include "engine/platform/Controls.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"

namespace eng {

// No window and no sound: a fixed clock, scripted pointer events, and (when asked) software
// rendering into an image so scenarios can take screenshots.
class HeadlessPlatform : public Platform {
public:
    struct Options {
        int width = 1920;
        int height = 1080;
        float step = 1.0f / 60.0f;
        std::string dataDir;  // empty: settings live in memory only
        std::string language = "en";
        bool render = false;  // draw every frame into an image (else only the captured ones)
    };
    explicit HeadlessPlatform(Options o);
    ~HeadlessPlatform() override;

    bool isHeadless() const override { return true; }
    void pollEvents(PlatformEvents& out) override;
    int screenWidth() const override { return opt_.width; }
    int screenHeight() const override { return opt_.height; }
    float frameDelta() override { return opt_.step; }
    SDL_Renderer* renderer() override;
    bool drawsFrames() const override { return opt_.render && drawing_; }
    void present() override {}
    // The image keeps what was drawn into it; a partly drawn frame needs nothing more to show.
    bool keepsFrame() const override { return renderer_ != nullptr && keepsFrames_; }
    // Off, the image is taken as forgetting its frames, so every frame drawn is drawn whole (to
    // compare with drawing only what changed).
    void setKeepsFrames(bool on) { keepsFrames_ = on; }
    // Headless runs paint every frame they draw unless asked to rest like a window.
    bool mayRest() const override { return resting_ && keepsFrame(); }
    void setResting(bool on) { resting_ = on; }
    void presentChanged(const std::vector<PixelRect>& changed) override { (void)changed; }
    void prepareCapture() override;
    std::string deviceLanguage() const override { return opt_.language; }
    const std::string& dataDir() const override { return opt_.dataDir; }
    Settings& settings() override { return *settings_; }
    AudioDevice& audio() override { return *audio_; }
    bool screenshot(const std::string& pngPath) override;
    std::string rendererName() const override { return opt_.render ? "software (headless)" : "none (headless)"; }
    std::string audioDriverName() const override { return "headless"; }

    // Scripted input, delivered at the next poll.
    void push(RawPointerEvent e) { queue_.push_back(e); }
    // A turn of the mouse wheel at the next poll (pixels, origin top-left).
    void pushWheel(WheelEvent e) { wheel_.push_back(e); }
    // As if the window's close button (or Alt+F4) were pressed, at the next poll.
    void requestClose() { closeAsked_ = true; }
    // A game controller of SDL's virtual kind, plugged in at the first use; what its buttons and
    // stick do reaches the game through the same controller events as a real one's.
    Controllers* controllers() override { return &controllers_; }
    void setLanguage(const std::string& lang) { opt_.language = lang; }
    void resize(int w, int h);
    // As if the window were minimised (true) or back (false).
    void setSuspended(bool on) { suspended_ = on; }
    bool suspended() const override { return suspended_; }
    // Every frame from now on is drawn into the image.
    void enableRendering();
    // With rendering on, whether frames are drawn: off, the renderer is hidden and frames pass
    // undrawn (a long run that draws only now and then).
    void setDrawing(bool on) { drawing_ = on; }
    // The image frames are drawn into; null before anything was drawn.
    SDL_Surface* image() const { return surface_; }

private:
    void makeSurface();
    void destroySurface();

    Options opt_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<AudioDevice> audio_;
    std::deque<RawPointerEvent> queue_;
    Controllers controllers_;
    bool resized_ = false;
    bool closeAsked_ = false;
    std::vector<WheelEvent> wheel_;
    bool suspended_ = false;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool drawing_ = true;
    bool keepsFrames_ = true;
    bool resting_ = false;
};

}  // namespace eng
