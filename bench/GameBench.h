// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
// What the game's benchmarks share: the real main screen on the headless backend, scripted the
// way the end-to-end scenarios are, and a probe that splits a frame into update and render.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Model/MultilanguageManager.h"
#include "Model/MultilanguageSounds.h"
#include "Model/MultilanguageStrings.h"
#include "Model/MusicManager.h"
#include "app/ScenarioRunner.h"
#include "app/Services.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Engine.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/scene/SceneManager.h"
#include "minigames/rack/GameControllerCashRegister.h"
#include "shell/ClassWideState.h"
#include "shell/Game.h"
#include "camera/GameData.h"

namespace bench {

using Clock = std::chrono::steady_clock;

inline double msBetween(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// Made after every other service, so in each phase of the frame it runs last: its skeleton step
// marks the end of the simulation, its overlay step the end of the recording, its frame-shown
// step the end of the painting (a frame that shows nothing new is not painted).
class FramePhaseProbe : public eng::WorldService {
public:
    explicit FramePhaseProbe(eng::World&) {}
    void onSkeleton(float) override { simulated = Clock::now(); }
    void onOverlay() override { drawn = painted = Clock::now(); }
    void onFrameShown() override { painted = Clock::now(); }
    Clock::time_point simulated;
    Clock::time_point drawn;
    Clock::time_point painted;
};

// One frame timed: update is everything but the drawing (input, physics, components, sequences,
// tweens, skeletons, destroys, the end of the frame), render is recording what the cameras, the
// UI and the immediate-mode passes draw, paint is finding what changed and putting it into pixels.
struct FrameCost {
    double updateMs = 0;
    double renderMs = 0;
    double paintMs = 0;
    double totalMs() const { return updateMs + renderMs + paintMs; }
};

// The game's class-wide state, as a new process has it: one process starts the game many times.
inline void freshProcessState() { toyshop::resetClassWideState(); }

// The main screen as the game starts it, 1920x1080, seed 0, settings in memory only.
struct Game {
    eng::HeadlessPlatform platform;
    eng::Engine engine;
    FramePhaseProbe* probe = nullptr;

    explicit Game(bool render) : platform((freshProcessState(), options(render))), engine(platform) {
        eng::Log::setEcho(false);
        eng::Assets::instance().setRoot(TOYSHOP_SOURCE_RESOURCES);
        eng::Random::seed(0);
        toyshop::installServices(engine.world());
        probe = &engine.world().addService<FramePhaseProbe>();
        auto& scenes = eng::SceneManager::of(engine.world());
        scenes.loadSceneList();
        scenes.loadSceneNow("Main");
    }
    static eng::HeadlessPlatform::Options options(bool render) {
        eng::HeadlessPlatform::Options o;
        o.width = 1920;
        o.height = 1080;
        o.render = render;
        return o;
    }
    // Runs scenario lines; false when one of them failed.
    bool play(const std::vector<std::string>& lines) {
        toyshop::ScenarioRunner runner(engine);
        runner.setScript("bench", lines);
        return runner.run() == 0;
    }
    FrameCost frame() {
        auto start = Clock::now();
        engine.frame();
        auto end = Clock::now();
        return {msBetween(start, probe->simulated) + msBetween(probe->painted, end),
                msBetween(probe->simulated, probe->drawn), msBetween(probe->drawn, probe->painted)};
    }
    double simulatedSeconds() { return engine.world().time(); }
};

// Five garments dragged into the cart, as a child does it; the rack's celebration follows.
inline std::vector<std::string> rackPlay() {
    std::vector<std::string> lines = {"wait 1"};
    for (int i = 1; i <= 5; ++i) {
        lines.push_back("drag Game/Rack/Items/Clothe" + std::to_string(i) + " Game/Rack/Cart");
        lines.push_back("wait 0.6");
    }
    return lines;
}

// At the checkout after rackPlay: the five items (ids 1 to 5, $85) scanned, then paid 50, 20, 10
// and 5 from the wallet; the curtain closes on the toy table.
inline std::vector<std::string> checkoutPlay() {
    std::vector<std::string> lines = {"wait 7"};
    for (int i = 1; i <= 5; ++i) {
        lines.push_back("drag Game/Checkout/ScannerHandle/Scanner Game/Checkout/Items/Clothe" + std::to_string(i));
        lines.push_back("wait 1.2");
    }
    lines.push_back("wait 3");
    for (const char* bill : {"Slot2/bill-50", "Slot3/bill-20", "Slot4/bill-10", "Slot5/bill-5"}) {
        lines.push_back(std::string("drag Game/Checkout/Wallet/") + bill + " Game/Checkout/DrawerSlot/CashBox");
        lines.push_back("wait 0.7");
    }
    lines.push_back("wait 0.8");
    return lines;
}

// The busiest moment of each minigame: the scenario lines that bring a game started by `Game` to
// the start of it, and how many busy frames follow.
struct Moment {
    std::vector<std::string> lead;
    int windowFrames;
};

// The balloons start 1.2 s after the fifth garment, twelve in 1.2 s, with the confetti.
inline Moment rackBusiest() {
    auto lead = rackPlay();
    lead.push_back("wait 1.6");
    return {lead, 150};
}

// The checkout just after the cart has come in.
inline Moment checkoutBusiest() {
    auto lead = rackPlay();
    lead.push_back("wait 7");
    lead.push_back("expect-active Game/Checkout");
    return {lead, 150};
}

// A toy shown on the table while the confetti of the arrival still falls: up, with its word, most
// of the way back.
inline Moment tableBusiest() {
    auto lead = rackPlay();
    for (auto& l : checkoutPlay()) lead.push_back(l);
    for (const char* l : {"wait 1.3", "expect-active Game/Table/Toys/Toy3", "tap Game/Table/Toys/Toy3"})
        lead.emplace_back(l);
    return {lead, 120};
}

// Measures the frames of a moment's busy window: `reach()` plays a fresh game to the moment (a
// null game when the scenario did not get there), `measure(game)` runs one frame and returns its
// milliseconds; the game is played to the moment again whenever the window ends.
template <class Reach, class Measure>
void measureWindow(benchmark::State& state, int windowFrames, Reach reach, Measure measure) {
    auto game = reach();
    if (!game) {
        state.SkipWithError("the scenario did not reach the moment (see the scene names)");
        return;
    }
    int left = windowFrames;
    for (auto _ : state) {
        if (left == 0) {
            state.PauseTiming();
            game = reach();
            left = windowFrames;
            state.ResumeTiming();
        }
        double ms = measure(*game);
        --left;
        state.SetIterationTime(ms / 1000.0);
    }
}

inline std::vector<std::string> readLines(const std::string& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

inline std::string sourcePath(const std::string& relative) {
    return std::string(TOYSHOP_SOURCE_RESOURCES) + "/../" + relative;
}

}  // namespace bench
