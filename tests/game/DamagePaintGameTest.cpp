// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <functional>
#include <memory>
#include <sstream>
#include <vector>

#include "TestWorld.h"
#include "app/ScenarioRunner.h"
#include "engine/focus/Focus.h"
#include "engine/input/Input.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/GameTestSetup.h"

namespace {

// After every frame painted only in part, paints the same state again whole and compares the
// pixels: what the frame left alone and what it painted must both be what a whole frame shows.
// It compares as soon as the frame is painted, before the frame's destroys change the state.
class DamageChecker : public eng::WorldService {
public:
    explicit DamageChecker(eng::World& w) : world_(w) {}
    // Reads the frame as it stands into 32-bit pixels, rows of `pitch` pixels; false when it cannot.
    std::function<bool(std::vector<uint32_t>&)> read;
    int w = 0, h = 0, pitch = 0;
    int partial = 0, whole = 0, wrong = 0, rested = 0;
    int64_t paintedArea = 0;
    std::string firstWrong;

    void onEndOfFrame() override { rested += world_.rested(); }
    void onFrameShown() override {
        if (checking_) return;
        const eng::FrameRegion region = world_.paintedRegion();
        if (region.empty() || !read) return;
        if (region.all) {
            ++whole;
            return;
        }
        ++partial;
        paintedArea += region.area();
        if (!read(painted_)) return;
        checking_ = true;
        world_.redraw();
        checking_ = false;
        if (!read(pixels_)) return;
        if (painted_ == pixels_) return;
        const std::vector<uint32_t>& painted = painted_;
        const std::vector<uint32_t>& pixels = pixels_;
        if (++wrong > 1) return;
        // Where the first wrong frame differs, and which rectangles it painted.
        int differ = 0, x0 = w, y0 = h, x1 = -1, y1 = -1;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                size_t i = static_cast<size_t>(y * pitch + x);
                if (painted[i] == pixels[i]) continue;
                ++differ;
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
        std::ostringstream s;
        s << "frame " << world_.frameCount() << ": " << differ << " pixels in x " << x0 << ".." << x1 << ", y " << y0
          << ".." << y1 << "; painted";
        for (auto& r : region.rects) s << " [" << r.x << "," << r.y << " " << r.w << "x" << r.h << "]";
        firstWrong = s.str();
    }

private:
    eng::World& world_;
    bool checking_ = false;
    std::vector<uint32_t> painted_, pixels_;
};

// A window drawn on the GPU into its kept frame, on SDL's offscreen video (GL through EGL; Mesa
// draws it on the processor where there is no GPU), stepping the tests' fixed clock.
class GpuWindow : public eng::SdlPlatform {
public:
    static std::unique_ptr<GpuWindow> open(int w, int h) {
        Options o;
        o.width = w;
        o.height = h;
        o.vsync = false;
        o.renderer = Renderer::Gpu;
        std::unique_ptr<GpuWindow> p(new GpuWindow(o));
        if (!p->SdlPlatform::open()) return nullptr;
        return p;
    }
    float frameDelta() override { return 1.0f / 60.0f; }

private:
    explicit GpuWindow(Options o) : SdlPlatform(std::move(o)) {}
};

// The same round on the headless image (drawn in software) and on the GPU's kept frame.
enum class Target { Software, Gpu };

struct DamagePaintGameTest : ::testing::TestWithParam<Target> {
    std::unique_ptr<TestWorld> tw;
    std::unique_ptr<GpuWindow> gpu;
    std::unique_ptr<eng::Engine> gpuEngine;
    DamageChecker* checker = nullptr;

    eng::Engine& engine() { return gpuEngine ? *gpuEngine : tw->engine; }
    eng::World& world() { return engine().world(); }

    void SetUp() override {
        if (GetParam() == Target::Software) {
            tw = std::make_unique<TestWorld>(TestWorld::screen(480, 270, true));
        } else {
            const char* video = std::getenv("SDL_VIDEODRIVER");
            std::string saved = video ? video : "";
            ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
            eng::Log::setEcho(false);
            gpu = GpuWindow::open(480, 270);
            if (video) ::setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
            else ::unsetenv("SDL_VIDEODRIVER");
            if (!gpu || !gpu->drawsIntoKeptFrame()) GTEST_SKIP() << "no GL with render targets here";
            gpuEngine = std::make_unique<eng::Engine>(*gpu);
            eng::Assets::instance().setRoot(TOYSHOP_SOURCE_RESOURCES);
            eng::Log::clear();
            eng::Random::seed(0);
            toyshop::installServices(world());
        }
        startGameWorld(world());
        checker = &world().addService<DamageChecker>();
        auto& scenes = eng::SceneManager::of(world());
        scenes.loadSceneList();
        ASSERT_TRUE(scenes.loadSceneNow("Main"));
        if (tw) {
            SDL_Surface* surface = tw->platform.image();
            ASSERT_NE(surface, nullptr);
            checker->w = surface->w, checker->h = surface->h, checker->pitch = surface->pitch / 4;
            checker->read = [surface](std::vector<uint32_t>& px) {
                auto* p = static_cast<uint32_t*>(surface->pixels);
                px.assign(p, p + static_cast<size_t>(surface->pitch / 4) * static_cast<size_t>(surface->h));
                return true;
            };
        } else {
            SDL_Renderer* r = gpu->renderer();
            checker->w = checker->pitch = gpu->screenWidth(), checker->h = gpu->screenHeight();
            checker->read = [r, c = checker](std::vector<uint32_t>& px) {
                px.resize(static_cast<size_t>(c->w) * static_cast<size_t>(c->h));
                return SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), c->w * 4) == 0;
            };
        }
    }
    void TearDown() override {
        gpuEngine.reset();
        gpu.reset();
        eng::Log::setEcho(true);
    }
    void play(const std::vector<std::string>& lines) {
        toyshop::ScenarioRunner runner(engine());
        runner.setScript("moments", lines);
        EXPECT_EQ(runner.run(), 0);
    }
    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60.0f + 0.5f); ++i) engine().frame();
    }
    void expectExact() {
        EXPECT_EQ(checker->wrong, 0) << checker->firstWrong;
        EXPECT_GT(checker->partial, 0) << "no frame was painted in part";
    }
};

}  // namespace

// The whole round with the shop's own motion on: garments dragged over the rack into the cart, the
// cart rolling to the checkout, the scanner and the cash register's keys, the toys rising from
// the table with their words, and the curtain between the games.
TEST_P(DamagePaintGameTest, AFramePaintedInPartEqualsTheWholeFrameThroughARound) {
    std::vector<std::string> lines;
    ASSERT_FALSE(toyshop::ScenarioRunner::read(std::string(TOYSHOP_SOURCE_RESOURCES) + "/../tests/e2e/table.txt", lines));
    play(lines);
    expectExact();
    // The rack waiting moves only its flags, clouds, bird and eyes: a small part of the screen.
    checker->partial = 0;
    checker->paintedArea = 0;
    seconds(2);
    ASSERT_GT(checker->partial, 0);
    EXPECT_LT(checker->paintedArea / checker->partial, 480 * 270 / 2) << "pixels painted per frame";
}

// The rack left alone: the garments wobble, and from the seventh second the hand carries one to
// the cart again and again while the clouds and flags step on at their own few frames a second.
TEST_P(DamagePaintGameTest, TheRackWaitingWithTheHandShowingTheWayPaintsInPartExactly) {
    play({"wait 10", "expect-active Game/Rack/Hand"});
    expectExact();
    EXPECT_LT(checker->paintedArea / checker->partial, 480 * 270 / 4) << "pixels painted per frame";
}

// The same at the resting pace the window slows to once nobody touches it: each frame painted
// after frames left out is still exact against the frame they left on the screen.
// (The window on the GPU rests as a window does.)
TEST_P(DamagePaintGameTest, TheRackWaitingAtTheRestingPacePaintsInPartExactly) {
    if (tw) tw->platform.setResting(true);
    play({"wait 10", "expect-active Game/Rack/Hand"});
    expectExact();
    EXPECT_GT(checker->rested, 60 * 6 / 2) << "from the third second every other frame rests";
}

// One-switch play: the focus ring stepping on and counting down round itself, a garment picked up
// and carried after the ring to the cart, dropped there, and the ring going back to the rack.
TEST_P(DamagePaintGameTest, TheFocusRingCountingDownAndCarryingPaintsInPartExactly) {
    eng::Focus::of(world()).setSwitchSeconds(1, false);
    play({"wait 2.5", "key Space", "wait 0.5", "key Space", "wait 2.5"});
    expectExact();
}

// The grown-ups' corner: the gate and the panel sliding in and out over the moving shop, and the
// privacy text scrolled by a finger inside its mask.
TEST_P(DamagePaintGameTest, PanelsSlidingAndTextScrollingPaintInPartExactly) {
    play({"wait 1", "tap UI/ParentsKeys/HiddenKey0", "tap UI/ParentsKeys/HiddenKey0", "tap UI/ParentsKeys/HiddenKey0",
          "tap UI/ParentsKeys/HiddenKey0", "tap UI/ParentsKeys/HiddenKey0", "tap UI/ParentsKeys/HiddenKey1", "wait 0.6",
          "tap-number-word UI/GatePanel/Card/Words/Word0 UI/GatePanel/Card/Key",
          "tap-number-word UI/GatePanel/Card/Words/Word1 UI/GatePanel/Card/Key",
          "tap-number-word UI/GatePanel/Card/Words/Word2 UI/GatePanel/Card/Key", "wait 0.6",
          "expect-active UI/ParentsPanel", "tap UI/ParentsPanel/Card/Close", "wait 0.6"});
    expectExact();
    eng::GameObject* panel = world().findAny("UI/PrivacyPanel");
    ASSERT_NE(panel, nullptr);
    auto* text = world().findAny("UI/PrivacyPanel/Card/Scroll/Text")->getComponent<eng::UIText>();
    std::string policy = "Toy shop privacy policy.";
    for (int i = 1; i <= 60; ++i) policy += "\nLine " + std::to_string(i) + ": nothing leaves this device.";
    text->setText(policy);
    panel->setActive(true);
    play({"wait 0.8", "drag UI/PrivacyPanel/Card/Scroll/Text 0 3", "wait 1", "drag UI/PrivacyPanel/Card/Scroll/Text 0 -2",
          "wait 1"});
    expectExact();
}

INSTANTIATE_TEST_SUITE_P(Targets, DamagePaintGameTest, ::testing::Values(Target::Software, Target::Gpu),
                         [](const ::testing::TestParamInfo<Target>& info) {
                             return info.param == Target::Software ? "Software" : "Gpu";
                         });
