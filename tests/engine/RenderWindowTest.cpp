// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/SdlPlatform.h"

using namespace eng;
using Kind = RawPointerEvent::Kind;

namespace {
// The window backend on SDL's offscreen dummy driver: nothing is shown, events are pushed by hand.
struct RenderWindowTest : ::testing::Test {
    std::unique_ptr<SdlPlatform> p;
    void SetUp() override {
        Log::setEcho(false);
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        SdlPlatform::Options o;
        o.width = 600;  // portrait asked for: turned to landscape
        o.height = 800;
        p = SdlPlatform::create(o);
        if (!p) GTEST_SKIP() << "no dummy video driver";
        PlatformEvents drain;
        p->pollEvents(drain);
    }
    void TearDown() override {
        p.reset();
        Log::setEcho(true);
    }
    void push(SDL_Event e) { SDL_PushEvent(&e); }
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event button(Uint32 type, Uint8 which, Uint32 mouse, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = which;
        e.button.which = mouse;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event keyDown(SDL_Keycode k) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k;
        return e;
    }
    static SDL_Event windowEvent(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        return e;
    }
    // Pushes one event and polls it.
    void deliver(SDL_Event e) {
        push(e);
        PlatformEvents ev;
        p->pollEvents(ev);
    }
    static SDL_Event motion(Uint32 mouse, int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.which = mouse;
        e.motion.x = x;
        e.motion.y = y;
        return e;
    }
};
}  // namespace

TEST_F(RenderWindowTest, OpensInLandscapeWithARenderer) {
    EXPECT_EQ(p->screenWidth(), 800);
    EXPECT_EQ(p->screenHeight(), 600);
    EXPECT_FLOAT_EQ(p->pixelDensity(), 1.0f);
    EXPECT_NE(p->renderer(), nullptr);
    EXPECT_FALSE(p->isHeadless());
    EXPECT_GT(p->frameDelta(), 0.0f);
    EXPECT_LE(p->frameDelta(), 1.0f / 3.0f);
}

TEST_F(RenderWindowTest, TouchesAndTheLeftMouseButtonBecomePointerEventsInPixels) {
    push(finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
    push(finger(SDL_FINGERMOTION, 7, 0.75f, 0.5f));
    push(finger(SDL_FINGERUP, 7, 1.0f, 1.0f));
    push(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID, 1, 1));  // made up from a touch
    push(motion(0, 5, 5));                                                     // no button held
    push(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 0, 2, 2));
    push(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 10, 20));
    push(motion(0, 30, 40));
    push(motion(SDL_TOUCH_MOUSEID, 50, 50));
    push(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 0, 30, 40));
    push(keyDown(SDLK_F11));
    PlatformEvents ev;
    p->pollEvents(ev);
    struct Want {
        Kind kind;
        int64_t id;
        float x, y;
    };
    const Want want[] = {{Kind::FingerDown, 7, 400, 150}, {Kind::FingerMove, 7, 600, 300}, {Kind::FingerUp, 7, 800, 600},
                         {Kind::MouseDown, 0, 10, 20},    {Kind::MouseMove, 0, 30, 40},    {Kind::MouseUp, 0, 30, 40}};
    ASSERT_EQ(ev.pointer.size(), std::size(want));
    for (size_t i = 0; i < ev.pointer.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ev.pointer[i].kind, want[i].kind);
        EXPECT_EQ(ev.pointer[i].id, want[i].id);
        EXPECT_FLOAT_EQ(ev.pointer[i].x, want[i].x);
        EXPECT_FLOAT_EQ(ev.pointer[i].y, want[i].y);
    }
    EXPECT_EQ(ev.keysDown, std::vector<int>{SDLK_F11});
    EXPECT_FALSE(ev.quit);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    p->pollEvents(ev);
    EXPECT_TRUE(ev.quit);
    EXPECT_TRUE(ev.pointer.empty());
}

// A press that is still down when the window loses the focus (or is hidden) ends where it was
// last seen: nothing can stay held because its release went to another window.
TEST_F(RenderWindowTest, LosingTheFocusEndsEveryPressStillDown) {
    for (Uint8 event : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED}) {
        SCOPED_TRACE(static_cast<int>(event));
        push(finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
        push(finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f));
        push(finger(SDL_FINGERUP, 8, 0.1f, 0.1f));
        push(finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f));
        push(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 10, 20));
        push(motion(0, -30, 700));  // dragged out of the window
        SDL_Event lost = windowEvent(event);
        push(lost);
        PlatformEvents ev;
        p->pollEvents(ev);
        ASSERT_GE(ev.pointer.size(), 2u);
        std::vector<RawPointerEvent> ends(ev.pointer.end() - 2, ev.pointer.end());
        EXPECT_EQ(ends[0].kind, Kind::MouseUp);
        EXPECT_FLOAT_EQ(ends[0].x, -30);
        EXPECT_FLOAT_EQ(ends[0].y, 700);
        EXPECT_EQ(ends[1].kind, Kind::FingerUp);
        EXPECT_EQ(ends[1].id, 7);
        EXPECT_FLOAT_EQ(ends[1].x, 200);
        EXPECT_FLOAT_EQ(ends[1].y, 300);
        // Nothing is left to end: a second loss reports nothing.
        push(lost);
        p->pollEvents(ev);
        EXPECT_TRUE(ev.pointer.empty());
    }
}

// F11 goes full screen at the display's size and back; Escape only leaves full screen.
TEST_F(RenderWindowTest, F11TogglesFullScreenAndEscapeLeavesIt) {
    SDL_Rect display{};
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);
    auto key = [&](SDL_Keycode k) { deliver(keyDown(k)); };
    key(SDLK_ESCAPE);  // in a window Escape changes nothing
    EXPECT_FALSE(p->fullscreen());
    EXPECT_EQ(p->screenWidth(), 800);
    for (SDL_Keycode leave : {SDLK_F11, SDLK_ESCAPE}) {
        key(SDLK_F11);
        EXPECT_TRUE(p->fullscreen());
        EXPECT_EQ(p->screenWidth(), display.w);
        EXPECT_EQ(p->screenHeight(), display.h);
        key(leave);
        EXPECT_FALSE(p->fullscreen());
        EXPECT_EQ(p->screenWidth(), 800);
        EXPECT_EQ(p->screenHeight(), 600);
    }
}

// A kiosk is full screen and stays so: F11 and Escape do nothing, and the window's close request
// (its button, Alt+F4) is reported as such, never as the system's quit. Leaving the kiosk gives
// the window back and the keys their use.
TEST_F(RenderWindowTest, AKioskIgnoresF11EscapeAndTheCloseRequest) {
    auto poll = [&](SDL_Event e) {
        push(e);
        PlatformEvents ev;
        p->pollEvents(ev);
        return ev;
    };
    PlatformEvents closing = poll(windowEvent(SDL_WINDOWEVENT_CLOSE));
    EXPECT_TRUE(closing.closeRequested);
    EXPECT_FALSE(closing.quit);
    p->setKiosk(true);
    EXPECT_TRUE(p->kiosk());
    EXPECT_TRUE(p->fullscreen());
    for (SDL_Keycode k : {SDLK_F11, SDLK_ESCAPE, SDLK_F11}) {
        PlatformEvents ev = poll(keyDown(k));
        EXPECT_TRUE(p->fullscreen()) << k;
        EXPECT_EQ(ev.keysDown, std::vector<int>{k}) << "the key still reaches the game";
    }
    closing = poll(windowEvent(SDL_WINDOWEVENT_CLOSE));
    EXPECT_TRUE(closing.closeRequested);
    EXPECT_FALSE(closing.quit);
    EXPECT_TRUE(p->fullscreen());
    p->setKiosk(false);
    EXPECT_FALSE(p->fullscreen());
    poll(keyDown(SDLK_F11));
    EXPECT_TRUE(p->fullscreen());
}

// A turn of the mouse wheel comes with where the mouse is, in pixels, and its notches signed so
// that turning it away from the user is positive, also on a flipped wheel.
TEST_F(RenderWindowTest, TheMouseWheelGivesItsNotchesAndWhereItIs) {
    auto wheel = [](float y, Uint32 direction) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.preciseY = y;
        e.wheel.y = static_cast<Sint32>(y);
        e.wheel.direction = direction;
        e.wheel.mouseX = 120;
        e.wheel.mouseY = 80;
        return e;
    };
    push(wheel(-1, SDL_MOUSEWHEEL_NORMAL));
    push(wheel(2, SDL_MOUSEWHEEL_FLIPPED));
    PlatformEvents ev;
    p->pollEvents(ev);
    ASSERT_EQ(ev.wheel.size(), 2u);
    EXPECT_FLOAT_EQ(ev.wheel[0].notches, -1);
    EXPECT_FLOAT_EQ(ev.wheel[1].notches, -2);
    EXPECT_FLOAT_EQ(ev.wheel[0].x, 120);
    EXPECT_FLOAT_EQ(ev.wheel[0].y, 80);
    EXPECT_TRUE(ev.pointer.empty());
}

// Minimised or hidden, the window is away until it is restored or shown again.
TEST_F(RenderWindowTest, MinimisedOrHiddenTheWindowIsAwayUntilItComesBack) {
    auto window = [&](Uint8 event) { deliver(windowEvent(event)); };
    EXPECT_FALSE(p->suspended());
    const std::pair<Uint8, Uint8> cases[] = {{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
                                             {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN}};
    for (auto [away, back] : cases) {
        window(away);
        EXPECT_TRUE(p->suspended());
        window(SDL_WINDOWEVENT_FOCUS_GAINED);
        EXPECT_TRUE(p->suspended());
        window(back);
        EXPECT_FALSE(p->suspended());
        EXPECT_LE(p->frameDelta(), 1.0f / 30.0f);  // the time away is not the next frame's
    }
}

TEST(RenderWindowLanguage, FirstTwoLettersLowercasedElseEnglish) {
    const std::pair<const char*, const char*> cases[] = {
        {"es", "es"}, {"PT", "pt"}, {"en_GB", "en"}, {"e", "en"}, {"", "en"}, {nullptr, "en"}, {"1x", "en"}};
    for (auto [in, out] : cases) EXPECT_EQ(SdlPlatform::languageOf(in), out) << (in ? in : "null");
}

namespace {
// Sets or clears environment variables for one test and puts them back afterwards.
struct EnvScope {
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
    void set(const std::string& name, const char* value) {
        const char* old = std::getenv(name.c_str());
        saved.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        if (value) ::setenv(name.c_str(), value, 1);
        else ::unsetenv(name.c_str());
    }
    // A window SDL opens without a display, and silent sound.
    void offscreen() {
        set("SDL_VIDEODRIVER", "dummy");
        set("SDL_AUDIODRIVER", "dummy");
    }
    ~EnvScope() {
        for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
            if (it->second) ::setenv(it->first.c_str(), it->second->c_str(), 1);
            else ::unsetenv(it->first.c_str());
        }
    }
};
}  // namespace

TEST(RenderWindowStart, WithoutADisplayTheWindowSaysSoInsteadOfRunningUnseen) {
    EnvScope env;
    env.set("SDL_VIDEODRIVER", nullptr);
    env.set("DISPLAY", nullptr);
    env.set("WAYLAND_DISPLAY", nullptr);
    env.set("SDL_AUDIODRIVER", "dummy");
    Log::setEcho(false);
    Log::clear();
    auto p = SdlPlatform::create({});
    if (p && std::string(SDL_GetCurrentVideoDriver()) != "offscreen") GTEST_SKIP() << "a real display is here";
    EXPECT_EQ(p, nullptr);
    EXPECT_TRUE(Log::contains("window: no display to open a window on", LogLevel::Error));
    Log::setEcho(true);
}

TEST(RenderWindowStart, WithNoSessionBusNothingIsLaunchedToMakeOne) {
    // The bus library would otherwise run "dbus-launch" from every folder of PATH.
    namespace fs = std::filesystem;
    fs::path runtime = fs::temp_directory_path() / ("toyshop-runtime-" + std::to_string(::getpid()));
    fs::create_directories(runtime);
    EnvScope env;
    env.offscreen();
    env.set("XDG_RUNTIME_DIR", runtime.c_str());
    env.set("DBUS_SESSION_BUS_ADDRESS", nullptr);
    Log::setEcho(false);
    auto p = SdlPlatform::create({});
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), "disabled:");
    p.reset();

    std::ofstream(runtime / "bus") << "";  // the user's bus at its standard place is used as it is
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    p = SdlPlatform::create({});
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(std::string(std::getenv("DBUS_SESSION_BUS_ADDRESS")), "unix:path=" + (runtime / "bus").string());
    p.reset();
    Log::setEcho(true);
    fs::remove_all(runtime);
}

TEST(RenderWindowStart, AScriptedWindowStepsTheFixedClockWhateverTheMachineDoes) {
    // table.txt once passed in the window and then failed twice, at different lines, on a busy
    // machine: the window ran on real time. On the fixed step every frame is 1/60 s of game time.
    EnvScope env;
    env.offscreen();
    Log::setEcho(false);
    SdlPlatform::Options o;
    o.fixedStep = true;
    auto p = SdlPlatform::create(o);
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 4; ++i) {
        if (i == 2) SDL_Delay(120);  // a stall: a screenshot, another program
        EXPECT_EQ(p->frameDelta(), SdlPlatform::FIXED_STEP) << i;
    }
    Log::setEcho(true);
}

TEST(RenderWindowRenderer, SoftwareWhereThereIsNoGpuUnlessAskedOtherwise) {
    namespace fs = std::filesystem;
    fs::path dev = fs::temp_directory_path() / ("toyshop-dri-" + std::to_string(::getpid()));
    fs::create_directories(dev);
    std::ofstream(dev / "card0") << "";  // a display controller alone draws nothing
    bool linux = false;
#if defined(__linux__)
    linux = true;
#endif
    EXPECT_EQ(SdlPlatform::hasGpu(dev.string()), !linux);
    std::ofstream(dev / "renderD128") << "";
    EXPECT_TRUE(SdlPlatform::hasGpu(dev.string()));
    EXPECT_EQ(SdlPlatform::hasGpu((dev / "missing").string()), !linux);
    fs::remove_all(dev);

    using R = SdlPlatform::Renderer;
    const struct {
        R asked;
        bool gpu, software;
    } cases[] = {{R::Auto, false, true},      {R::Auto, true, false},     {R::Software, true, true},
                 {R::Software, false, true}, {R::Gpu, false, false},     {R::Gpu, true, false}};
    for (auto c : cases) {
        auto choice = SdlPlatform::chooseRenderer(c.asked, c.gpu);
        EXPECT_EQ(choice.software, c.software) << static_cast<int>(c.asked) << " gpu " << c.gpu;
        EXPECT_FALSE(choice.reason.empty());
    }
}

namespace {
// The screenshot of the last frame kept, as 0xRRGGBB pixels, with its size.
struct Shot {
    int w = 0, h = 0;
    std::vector<Uint32> px;
    Uint32 at(int x, int y) const { return px[static_cast<size_t>(y * w + x)] & 0xFFFFFF; }
};
std::optional<Shot> shoot(SdlPlatform& p, const std::string& png) {
    if (!p.screenshot(png)) return std::nullopt;
    SDL_Surface* loaded = IMG_Load(png.c_str());
    std::remove(png.c_str());
    if (!loaded) return std::nullopt;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!s) return std::nullopt;
    Shot shot{s->w, s->h, {}};
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        shot.px.insert(shot.px.end(), row, row + s->w);
    }
    SDL_FreeSurface(s);
    return shot;
}
void fill(SDL_Renderer* r, Uint8 red, Uint8 green, Uint8 blue, const SDL_Rect* area = nullptr) {
    SDL_SetRenderDrawColor(r, red, green, blue, 255);
    if (area) SDL_RenderFillRect(r, area);
    else SDL_RenderClear(r);
}
// Resizes the window to 1000 x 700 and shows a whole green frame, which must come out at the new
// size from corner to corner.
void resizeAndShowGreen(SdlPlatform& p, const std::string& png) {
    SDL_SetWindowSize(p.window(), 1000, 700);
    PlatformEvents ev;
    p.pollEvents(ev);
    EXPECT_TRUE(ev.resized);
    ASSERT_EQ(p.screenWidth(), 1000);
    ASSERT_EQ(p.screenHeight(), 700);
    fill(p.renderer(), 0, 255, 0);
    p.prepareCapture();
    p.present();
    auto shot = shoot(p, png);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->w, 1000);
    EXPECT_EQ(shot->h, 700);
    EXPECT_EQ(shot->at(999, 699), 0x00FF00u);
    EXPECT_EQ(shot->at(0, 0), 0x00FF00u);
}
}  // namespace

TEST(RenderWindowRenderer, InSoftwareAFrameShowsInPartAndAResizedWindowDrawsWhole) {
    EnvScope env;
    env.offscreen();
    Log::setEcho(false);
    SdlPlatform::Options o;
    o.width = 800;
    o.height = 600;
    o.renderer = SdlPlatform::Renderer::Software;
    auto p = SdlPlatform::create(o);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->keepsFrame());
    EXPECT_EQ(p->rendererName(), "software");
    std::string png = (std::filesystem::temp_directory_path() / ("toyshop-sw-" + std::to_string(::getpid()) + ".png")).string();

    // A whole red frame, then a blue square shown alone, with rectangles partly or wholly off
    // the screen beside it: the screenshot holds both, the red kept from the frame before.
    fill(p->renderer(), 255, 0, 0);
    p->present();
    SDL_Rect square{10, 10, 20, 20};
    fill(p->renderer(), 0, 0, 255, &square);
    p->prepareCapture();
    p->presentChanged({{10, 10, 20, 20}, {-50, -50, 10, 10}, {790, 590, 100, 100}, {0, 0, 0, 0}});
    auto shot = shoot(*p, png);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->at(0, 0), 0xFF0000u);
    EXPECT_EQ(shot->at(15, 15), 0x0000FFu);
    EXPECT_EQ(shot->at(799, 599), 0xFF0000u);

    // Resized, the window surface is made again: the next frame is drawn and kept at the new size.
    resizeAndShowGreen(*p, png);
    if (HasFatalFailure()) return;
    Log::setEcho(true);
}

// On the GPU the frame is drawn into a texture that keeps it: a frame that draws only a square
// shows the frame before around it, a resize makes the texture again at the new size, and a lost
// target (or device) asks for the next frame whole.
TEST(RenderWindowRenderer, OnTheGpuTheKeptFrameShowsInPartAndWhatLosesItDrawsWhole) {
    EnvScope env;
    env.offscreen();
    env.set("SDL_VIDEODRIVER", "offscreen");  // GL through EGL, where Mesa or a GPU gives it
    Log::setEcho(false);
    SdlPlatform::Options o;
    o.width = 800;
    o.height = 600;
    o.vsync = false;
    o.renderer = SdlPlatform::Renderer::Gpu;
    auto p = SdlPlatform::create(o);
    if (!p || !p->drawsIntoKeptFrame()) {
        Log::setEcho(true);
        GTEST_SKIP() << "no GL with render targets here";
    }
    EXPECT_TRUE(p->keepsFrame());
    EXPECT_TRUE(p->mayRest());
    std::string png = (std::filesystem::temp_directory_path() / ("toyshop-gpu-" + std::to_string(::getpid()) + ".png")).string();

    fill(p->renderer(), 255, 0, 0);
    p->present();
    SDL_Rect square{10, 10, 20, 20};
    fill(p->renderer(), 0, 0, 255, &square);
    p->prepareCapture();
    p->presentChanged({{10, 10, 20, 20}, {790, 590, 100, 100}});
    auto shot = shoot(*p, png);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->at(0, 0), 0xFF0000u);
    EXPECT_EQ(shot->at(15, 15), 0x0000FFu);
    EXPECT_EQ(shot->at(799, 599), 0xFF0000u);
    // A frame with nothing new shows nothing and keeps the frame.
    p->idle();
    fill(p->renderer(), 0, 255, 0, &square);
    p->prepareCapture();
    p->presentChanged({{10, 10, 20, 20}});
    shot = shoot(*p, png);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->at(15, 15), 0x00FF00u);
    EXPECT_EQ(shot->at(400, 300), 0xFF0000u);

    resizeAndShowGreen(*p, png);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(p->drawsIntoKeptFrame());
    PlatformEvents ev;

    for (Uint32 lost : {SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET}) {
        SDL_Event e{};
        e.type = lost;
        SDL_PushEvent(&e);
        p->pollEvents(ev);
        EXPECT_TRUE(ev.exposed) << lost;
        EXPECT_TRUE(p->drawsIntoKeptFrame()) << lost;
        EXPECT_EQ(p->screenWidth(), 1000);
    }
    fill(p->renderer(), 0, 0, 255);
    p->prepareCapture();
    p->present();
    shot = shoot(*p, png);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->w, 1000);
    EXPECT_EQ(shot->at(500, 350), 0x0000FFu);
    Log::setEcho(true);
}
