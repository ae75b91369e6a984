// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/platform/SdlPlatform.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/RendererTextures.h"

namespace eng {

namespace {
constexpr float MAX_FRAME = 1.0f / 3.0f;
constexpr float FIRST_FRAME = 1.0f / 60.0f;
constexpr int SUSPENDED_WAIT_MS = 250;

// SDL talks to the desktop's session bus (screen saver, input methods). When there is none, the
// bus library would start one by running "dbus-launch" from wherever PATH leads, "." included.
// We never want a program run on our behalf: with no bus address and no bus at the standard
// place, the address is set to one that names no transport, so the connection just fails.
void keepOffTheSessionBusLauncher() {
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS")) return;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
        std::error_code ec;
        std::string bus = std::string(runtime) + "/bus";
        if (std::filesystem::exists(bus, ec)) {
            ::setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + bus).c_str(), 0);
            return;
        }
    }
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
}

// The game takes no typed text, only presses and a few keys. Opening the display, X's input
// method would read the locale's whole compose table (thousands of lines, well over half of the
// time SDL takes to start its video) only to compose characters nobody types here. A compose
// file the user named is kept.
void skipTheComposeTable() {
#if defined(__unix__) && !defined(__EMSCRIPTEN__) && !defined(__ANDROID__)
    ::setenv("XCOMPOSEFILE", "/dev/null", 0);
#endif
}
}  // namespace

// The pixels of the last frame drawn, read back just before it is shown: after presenting, a
// double-buffered renderer's back buffer holds nothing defined.
struct SdlPlatform::FrameCopy {
    SDL_Surface* surface = nullptr;
    bool wanted = false;
    ~FrameCopy() {
        if (surface) SDL_FreeSurface(surface);
    }
};

// GLX's copy of part of the back buffer to the window, where there is one.
struct SdlPlatform::SubBuffer {
    using Copy = void (*)(void* display, unsigned long drawable, int x, int y, int w, int h);
    void* display = nullptr;
    unsigned long drawable = 0;
    Copy copy = nullptr;
};

std::string SdlPlatform::userDataDir() {
    std::string dir;
    if (char* pref = SDL_GetPrefPath("toyshop", "toyshop")) {
        dir = pref;
        SDL_free(pref);
    } else {
        auto env = [](const char* name) {
            const char* v = std::getenv(name);
            return std::string(name) + (v ? "=" + std::string(v) : " unset");
        };
        Log::warning(std::string("settings: no per-user data folder (") + SDL_GetError() + "; tried " +
                     env("XDG_DATA_HOME") + ", " + env("HOME") +
                     "); settings last only until the game closes (--data-dir DIR keeps them)");
    }
    return dir;
}

std::unique_ptr<SdlPlatform> SdlPlatform::create(Options o) {
    std::unique_ptr<SdlPlatform> p(new SdlPlatform(std::move(o)));
    if (!p->open()) return nullptr;
    return p;
}

SdlPlatform::SdlPlatform(Options o) : opt_(std::move(o)), lastFrame_(std::make_unique<FrameCopy>()), subBuffer_(std::make_unique<SubBuffer>()) {
    if (opt_.width < opt_.height) std::swap(opt_.width, opt_.height);
    settings_ = opt_.dataDir.empty()
                    ? std::make_unique<Settings>()
                    : std::make_unique<Settings>((std::filesystem::path(opt_.dataDir) / "settings.txt").string());
}

SdlPlatform::~SdlPlatform() {
    audio_.reset();
    lastFrame_.reset();
    if (frame_) SDL_DestroyTexture(frame_);
    RendererTextures::destroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool SdlPlatform::open() {
    keepOffTheSessionBusLauncher();
    skipTheComposeTable();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::error(std::string("window: SDL video does not start: ") + SDL_GetError());
        return false;
    }
    // Without a display SDL falls back to drawing off screen, and the game would run unseen.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        Log::error("window: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set or not "
                   "reachable); run with --headless to play without one");
        return false;
    }
    // Touches are what the game reads; the mouse events SDL makes up from them would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Closing the window is a request the game answers itself (a kiosk ignores it); SDL_QUIT is
    // then left to the system's own ways of ending the game (signals, the session ending).
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // Full screen comes once the window is open (setFullscreen): made full screen by SDL alone, an
    // X server without a window manager keeps the window at its first size.
    const bool fullscreen = opt_.fullscreen;
    opt_.fullscreen = false;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window_ = SDL_CreateWindow(opt_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, opt_.width,
                               opt_.height, flags);
    if (!window_) {
        Log::error(std::string("window: cannot open a window: ") + SDL_GetError());
        return false;
    }
    if (!createRenderer()) return false;
    updateSizes();
    if (fullscreen) setFullscreen(true);
    audio_ = makeMixerAudio();
    if (audio_) ClipDecoder::setActive(audio_.get());
    else audio_ = makeHeadlessAudio();
    return true;
}

bool SdlPlatform::hasGpu(const std::string& devDir) {
#if defined(__linux__) && !defined(__EMSCRIPTEN__) && !defined(__ANDROID__)
    std::error_code ec;
    for (std::filesystem::directory_iterator it(devDir, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().rfind("renderD", 0) == 0) return true;
    return false;
#else
    (void)devDir;
    return true;
#endif
}

SdlPlatform::RendererChoice SdlPlatform::chooseRenderer(Renderer asked, bool gpu) {
    switch (asked) {
        case Renderer::Software: return {true, "asked for with --renderer software"};
        case Renderer::Gpu: return {false, "asked for with --renderer gpu"};
        case Renderer::Auto: break;
    }
    if (gpu) return {false, "the machine has a GPU"};
    return {true, "the machine has no GPU (no render node /dev/dri/renderD*)"};
}

bool SdlPlatform::createRenderer() {
    RendererChoice choice = chooseRenderer(opt_.renderer, opt_.renderer != Renderer::Auto || hasGpu());
#ifdef __EMSCRIPTEN__
    choice.reason = "a page draws through WebGL";
#endif
    // In software the renderer draws straight into the window surface. SDL would otherwise build
    // that surface on a GL texture, bringing up the whole GL driver (on a machine without a GPU
    // an emulated one, tens of milliseconds and of megabytes) only to copy pixels.
    auto software = [this] {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        software_ = renderer_ != nullptr;
    };
    if (choice.software) {
        software();
    } else {
        Uint32 accelerated = SDL_RENDERER_ACCELERATED | (opt_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        renderer_ = SDL_CreateRenderer(window_, -1, accelerated);
        if (!renderer_) {
            Log::warning(std::string("window: no GPU renderer (") + SDL_GetError() + "); drawing in software");
            choice.reason = "the GPU renderer did not start";
            software();
        }
    }
    if (!renderer_) {
        Log::error(std::string("window: cannot create a renderer: ") + SDL_GetError());
        return false;
    }
    bool kept = !software_ && makeFrameTarget();
    if (kept) findSubBuffer();
    Log::info("window: drawing " +
              std::string(software_ ? "in software into the window surface"
                                    : "on the GPU (" + rendererName() + ")" +
                                          (kept ? subBuffer_->copy ? " into a kept frame, shown in part"
                                                                   : " into a kept frame"
                                                : ", every frame whole")) +
              ": " + choice.reason);
    return true;
}

// A swap chain keeps nothing from one frame to the next, so on the GPU the frames are drawn into
// a texture that does: a frame paints only what changed into it, and showing it copies the
// texture to the screen. SDL hands back the screen's viewport and clip when the target is let go,
// and each frame sets its own clips.
bool SdlPlatform::makeFrameTarget() {
    if (frame_) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_DestroyTexture(frame_);
        frame_ = nullptr;
    }
    if (!SDL_RenderTargetSupported(renderer_)) {
        Log::warning("window: the GPU renderer has no render targets; every frame is drawn whole");
        return false;
    }
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (frame_) {
        SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(frame_, SDL_ScaleModeNearest);
        if (SDL_SetRenderTarget(renderer_, frame_) == 0) return true;
        SDL_DestroyTexture(frame_);
        frame_ = nullptr;
    }
    Log::warning(std::string("window: no texture to keep the frame in (") + SDL_GetError() +
                 "); every frame is drawn whole");
    return false;
}

// Under X11, GL can copy part of the window's back buffer to the screen
// (GLX_MESA_copy_sub_buffer, which Mesa offers on every driver): a frame that changed a few
// rectangles then copies only those from the kept frame, and sends only those to the screen.
// Elsewhere (Wayland, the browser, another GL) each frame shown is the whole kept frame.
void SdlPlatform::findSubBuffer() {
#if defined(__unix__) && !defined(__EMSCRIPTEN__) && !defined(__ANDROID__)
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string(driver) != "x11" || rendererName() != "opengl") return;
    using CurrentDisplay = void* (*)();
    using CurrentDrawable = unsigned long (*)();
    using Extensions = const char* (*)(void*, int);
    auto display = reinterpret_cast<CurrentDisplay>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
    auto drawable = reinterpret_cast<CurrentDrawable>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
    auto extensions = reinterpret_cast<Extensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    auto copy = reinterpret_cast<SubBuffer::Copy>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    if (!display || !drawable || !extensions || !copy) return;
    SDL_RenderFlush(renderer_);  // makes the renderer's context current
    void* d = display();
    unsigned long w = drawable();
    const char* names = d ? extensions(d, 0) : nullptr;
    if (!w || !names || !std::strstr(names, "GLX_MESA_copy_sub_buffer")) return;
    subBuffer_->display = d;
    subBuffer_->drawable = w;
    subBuffer_->copy = copy;
#endif
}

void SdlPlatform::showFrameTarget() {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    SDL_SetRenderTarget(renderer_, frame_);
}

void SdlPlatform::showFrameTargetPart(const std::vector<SDL_Rect>& rects) {
    SDL_SetRenderTarget(renderer_, nullptr);
    for (const SDL_Rect& r : rects) SDL_RenderCopy(renderer_, frame_, &r, &r);
    SDL_RenderFlush(renderer_);
    // GL counts rows from the bottom.
    for (const SDL_Rect& r : rects)
        subBuffer_->copy(subBuffer_->display, subBuffer_->drawable, r.x, drawableH_ - r.y - r.h, r.w, r.h);
    SDL_SetRenderTarget(renderer_, frame_);
}

// The icon is read from its picture once the first frame is on the screen, not before it.
void SdlPlatform::shown() {
    if (iconSet_) return;
    iconSet_ = true;
    setIcon();
    controllers_.start();
}

void SdlPlatform::setIcon() {
    if (opt_.iconFile.empty()) return;
    SDL_Surface* icon = IMG_Load(opt_.iconFile.c_str());
    if (!icon) {
        Log::warning("window: " + opt_.iconFile + ": the icon does not load: " + IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

void SdlPlatform::updateSizes() {
    SDL_GetWindowSize(window_, &windowW_, &windowH_);
    // Drawing into the kept frame, the renderer gives the texture's size: the screen's is asked
    // without it, and a frame of another size is made again (the engine then paints it whole).
    if (frame_) SDL_SetRenderTarget(renderer_, nullptr);
    if (SDL_GetRendererOutputSize(renderer_, &drawableW_, &drawableH_) != 0) {
        drawableW_ = windowW_;
        drawableH_ = windowH_;
    }
    if (frame_) {
        int w = 0, h = 0;
        SDL_QueryTexture(frame_, nullptr, nullptr, &w, &h);
        if (w != drawableW_ || h != drawableH_) makeFrameTarget();
        else SDL_SetRenderTarget(renderer_, frame_);
    }
    density_ = windowW_ > 0 ? static_cast<float>(drawableW_) / static_cast<float>(windowW_) : 1.0f;
}

void SdlPlatform::pollEvents(PlatformEvents& out) {
    out = PlatformEvents{};
    SDL_Event e;
    // Away, the game draws nothing: wait for the window to come back instead of spinning.
    if (suspended_ && SDL_WaitEventTimeout(&e, SUSPENDED_WAIT_MS)) translate(e, out);
    while (SDL_PollEvent(&e)) translate(e, out);
}

void SdlPlatform::translate(const SDL_Event& e, PlatformEvents& out) {
    using Kind = RawPointerEvent::Kind;
    switch (e.type) {
        case SDL_QUIT: out.quit = true; break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                out.closeRequested = true;
                if (kiosk_) Log::info("kiosk: the window's close request is ignored; the parents' Quit ends the game");
            }
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                e.window.event == SDL_WINDOWEVENT_RESTORED)
                out.exposed = true;
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) {
                updateSizes();
                out.resized = true;
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                endPresses(out);
            } else if (e.window.event == SDL_WINDOWEVENT_HIDDEN || e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                endPresses(out);
                setSuspended(true);
            } else if (e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED ||
                       e.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
                setSuspended(false);
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            endPresses(out);
            setSuspended(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND: setSuspended(false); break;
        // The kept frame's pixels are gone (the targets were reset), or the texture itself with
        // the device: the next frame is painted whole, into a new texture where it was lost.
        case SDL_RENDER_TARGETS_RESET: out.exposed = true; break;
        case SDL_RENDER_DEVICE_RESET:
            if (!software_) makeFrameTarget();
            out.exposed = true;
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            Kind k = e.type == SDL_FINGERDOWN ? Kind::FingerDown : e.type == SDL_FINGERUP ? Kind::FingerUp : Kind::FingerMove;
            auto id = static_cast<int64_t>(e.tfinger.fingerId);
            float x = e.tfinger.x * drawableW_, y = e.tfinger.y * drawableH_;
            auto held = std::find_if(fingers_.begin(), fingers_.end(), [id](const HeldFinger& f) { return f.id == id; });
            if (k == Kind::FingerUp) {
                if (held != fingers_.end()) fingers_.erase(held);
            } else if (held != fingers_.end()) {
                held->x = x;
                held->y = y;
            } else if (k == Kind::FingerDown) {
                fingers_.push_back({id, x, y});
            }
            out.pointer.push_back({k, id, x, y});
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            leftDown_ = e.type == SDL_MOUSEBUTTONDOWN;
            // While the button is down the window keeps the mouse, so a release outside it still
            // arrives here.
            SDL_CaptureMouse(leftDown_ ? SDL_TRUE : SDL_FALSE);
            mouseX_ = e.button.x * density_;
            mouseY_ = e.button.y * density_;
            out.pointer.push_back({leftDown_ ? Kind::MouseDown : Kind::MouseUp, 0, mouseX_, mouseY_});
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !leftDown_) break;
            mouseX_ = e.motion.x * density_;
            mouseY_ = e.motion.y * density_;
            out.pointer.push_back({Kind::MouseMove, 0, mouseX_, mouseY_});
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            float notches = e.wheel.preciseY;
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            if (notches != 0) out.wheel.push_back({e.wheel.mouseX * density_, e.wheel.mouseY * density_, notches});
            break;
        }
        case SDL_KEYDOWN:
            if (e.key.repeat) break;
            out.keysDown.push_back(e.key.keysym.sym);
            if (auto c = controlForKey(e.key.keysym.sym, (e.key.keysym.mod & KMOD_SHIFT) != 0))
                out.controls.push_back({*c, ControlPress::Device::Keyboard});
            // The desktop's conventions: Escape leaves full screen, F11 goes in and out; a kiosk
            // stays where it is.
            if (kiosk_) break;
            if (e.key.keysym.sym == SDLK_ESCAPE && opt_.fullscreen && !escapeTaken()) setFullscreen(false);
            else if (e.key.keysym.sym == SDLK_F11) setFullscreen(!opt_.fullscreen);
            break;
        default: controllers_.handle(e, out); break;
    }
}

void SdlPlatform::setSuspended(bool on) {
    // The time away is no game time: the first frame back is an ordinary one.
    if (suspended_ && !on) lastCounter_ = 0;
    suspended_ = on;
}

void SdlPlatform::endPresses(PlatformEvents& out) {
    if (leftDown_) {
        leftDown_ = false;
        SDL_CaptureMouse(SDL_FALSE);
        out.pointer.push_back({RawPointerEvent::Kind::MouseUp, 0, mouseX_, mouseY_});
    }
    for (const HeldFinger& f : fingers_) out.pointer.push_back({RawPointerEvent::Kind::FingerUp, f.id, f.x, f.y});
    fingers_.clear();
}

float SdlPlatform::frameDelta() {
    uint64_t now = SDL_GetPerformanceCounter();
    if (opt_.fixedStep) {
        // Wait out what is left of the step, so the game never runs ahead of real time.
        auto step = static_cast<uint64_t>(static_cast<double>(SDL_GetPerformanceFrequency()) * FIXED_STEP);
        if (lastCounter_ != 0 && now < lastCounter_ + step) {
            SDL_Delay(static_cast<Uint32>((lastCounter_ + step - now) * 1000 / SDL_GetPerformanceFrequency()));
            lastCounter_ += step;  // on schedule, so the rounding of the delay does not add up
        } else {
            lastCounter_ = now;  // late: go on from here, no hurry to catch up
        }
        return FIXED_STEP;
    }
    float dt = FIRST_FRAME;
    if (lastCounter_ != 0)
        dt = static_cast<float>(static_cast<double>(now - lastCounter_) / static_cast<double>(SDL_GetPerformanceFrequency()));
    lastCounter_ = now;
    return std::clamp(dt, 0.0f, MAX_FRAME);
}

void SdlPlatform::keepFrame() {
    if (!lastFrame_->wanted) return;
    if (!lastFrame_->surface || lastFrame_->surface->w != drawableW_ || lastFrame_->surface->h != drawableH_) {
        if (lastFrame_->surface) SDL_FreeSurface(lastFrame_->surface);
        lastFrame_->surface = SDL_CreateRGBSurfaceWithFormat(0, drawableW_, drawableH_, 32, SDL_PIXELFORMAT_ARGB8888);
    }
    if (lastFrame_->surface)
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, lastFrame_->surface->pixels,
                             lastFrame_->surface->pitch);
}

void SdlPlatform::present() {
    keepFrame();
    lastFrame_->wanted = false;
    if (frame_) showFrameTarget();
    else SDL_RenderPresent(renderer_);
    shown();
    // A window surface is shown at once, with no wait for the display, and a GPU emulated in
    // software (an X server without one) returns from a synchronised present at once too: without
    // the wait the loop would draw frames nobody sees as fast as it can. Where the present did
    // wait for the display, the frame's time is already spent and this waits no more.
#ifndef __EMSCRIPTEN__
    waitOutFrame();
#endif
}

void SdlPlatform::presentChanged(const std::vector<PixelRect>& changed) {
    // On the GPU the kept frame is shown whole unless the window system can show a part of it.
    if (!software_ && !(frame_ && subBuffer_->copy)) {
        present();
        return;
    }
    keepFrame();
    lastFrame_->wanted = false;
    SDL_RenderFlush(renderer_);
    // The screen is as big as the drawable; what lies outside it is not sent.
    std::vector<SDL_Rect> rects;
    rects.reserve(changed.size());
    for (const PixelRect& r : changed) {
        int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
        int x1 = std::min(r.x + r.w, drawableW_), y1 = std::min(r.y + r.h, drawableH_);
        if (x1 > x0 && y1 > y0) rects.push_back({x0, y0, x1 - x0, y1 - y0});
    }
    if (!software_) showFrameTargetPart(rects);
    else if (!rects.empty() && SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size())) != 0)
        SDL_RenderPresent(renderer_);  // the surface went away (a resize): show what there is
    shown();
    waitOutFrame();
}

// Nothing new to show: sleep out the frame as a presented frame would wait for the display.
void SdlPlatform::idle() { waitOutFrame(); }

void SdlPlatform::waitOutFrame() {
    if (lastCounter_ == 0) return;
    int hz = 60;
    SDL_DisplayMode mode;
    if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0) hz = mode.refresh_rate;
    double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - lastCounter_) / freq;
    double left = 1.0 / hz - elapsed;
    if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000.0));
}

void SdlPlatform::prepareCapture() { lastFrame_->wanted = true; }

// Writes the frame kept by the last present after prepareCapture().
bool SdlPlatform::screenshot(const std::string& pngPath) {
    if (!lastFrame_->surface) return false;
    if (IMG_SavePNG(lastFrame_->surface, pngPath.c_str()) != 0) {
        Log::error("screenshot " + pngPath + ": " + IMG_GetError());
        return false;
    }
    return true;
}

void SdlPlatform::setKiosk(bool on) {
    if (on == kiosk_) return;
    kiosk_ = on;
    Log::info(on ? "kiosk: full screen, and only the parents' Quit ends the game" : "kiosk: off");
    setFullscreen(on);
}

// Full screen is the desktop's size: the window is first moved and sized to cover its display,
// so it covers the screen also where no window manager does it, then marked full screen. Leaving
// gives the window back its place and size.
void SdlPlatform::setFullscreen(bool on) {
    if (!window_ || on == opt_.fullscreen) return;
    if (on) {
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
        SDL_Rect display{};
        int index = SDL_GetWindowDisplayIndex(window_);
        if (SDL_GetDisplayBounds(index < 0 ? 0 : index, &display) == 0 && display.w > 0 && display.h > 0) {
            SDL_SetWindowPosition(window_, display.x, display.y);
            SDL_SetWindowSize(window_, display.w, display.h);
        }
    }
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::warning(std::string("window: cannot change full screen: ") + SDL_GetError());
        if (on && windowed_.w > 0) SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        updateSizes();
        return;
    }
    if (!on && windowed_.w > 0) {
        SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    }
    opt_.fullscreen = on;
    updateSizes();
}

std::string SdlPlatform::languageOf(const char* locale) {
    if (!locale || !std::isalpha(static_cast<unsigned char>(locale[0])) ||
        !std::isalpha(static_cast<unsigned char>(locale[1])))
        return "en";
    return {static_cast<char>(std::tolower(static_cast<unsigned char>(locale[0]))),
            static_cast<char>(std::tolower(static_cast<unsigned char>(locale[1])))};
}

std::string SdlPlatform::deviceLanguage() const {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string lang = languageOf(locales ? locales[0].language : nullptr);
    SDL_free(locales);
    return lang;
}

std::string SdlPlatform::rendererName() const {
    SDL_RendererInfo info;
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && info.name) return info.name;
    return "none";
}

std::string SdlPlatform::audioDriverName() const {
    const char* driver = SDL_GetCurrentAudioDriver();
    return driver ? driver : "none";
}

void SdlPlatform::vibrate(int64_t milliseconds) {
    SDL_GameController* rumble = controllers_.rumbler();
    if (milliseconds <= 0 || !rumble) return;
    Uint32 ms = static_cast<Uint32>(std::min<int64_t>(milliseconds, 60000));
    SDL_GameControllerRumble(rumble, 0xC000, 0xC000, ms);
}

// A controller has no pattern of its own: the whole pattern's vibrating time, once.
void SdlPlatform::vibratePattern(const std::vector<int64_t>& pattern, int /*repeat*/) {
    int64_t on = 0;
    for (size_t i = 1; i < pattern.size(); i += 2) on += std::max<int64_t>(0, pattern[i]);
    vibrate(on);
}

void SdlPlatform::cancelVibration() {
    if (SDL_GameController* rumble = controllers_.rumbler()) SDL_GameControllerRumble(rumble, 0, 0, 0);
}

}  // namespace eng
