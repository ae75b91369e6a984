// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

// The main screen loaded in the background from the loading screen, as in play: the worker reads,
// parses and checks its files while the loading screen's frames go on. Reports the wall time from
// the request to the switch, the longest frame while the worker ran, the frame that builds the
// scene on the main thread and the main screen's first frame (which uploads the pictures the
// workers rasterised), next to a later full redraw of the same screen (the drawing alone); then a start that skips the start screens' waits, from the
// intro's first frame to the main screen's first frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "GameBench.h"
#include "scenes/Intro.h"

namespace {

void BM_MainLoadsBehindTheLoadingScreen(benchmark::State& state) {
    double total = 0, worst = 0, build = 0, switchFrame = 0, firstFrame = 0, redraw = 0;
    std::map<std::string, double> phases;  // summed over the runs
    eng::SceneManager::LoadTimes lastTimes;
    std::set<std::string> drawnFirst;  // the pictures the main screen's first frame drew
    for (auto _ : state) {
        state.PauseTiming();
        bench::freshProcessState();
        eng::Assets::instance().clearCache();
        eng::HeadlessPlatform platform(bench::Game::options(true));
        eng::Engine engine(platform);
        eng::Log::setEcho(false);
        eng::Assets::instance().setRoot(TOYSHOP_SOURCE_RESOURCES);
        toyshop::installServices(engine.world());
        auto& scenes = eng::SceneManager::of(engine.world());
        scenes.loadSceneList();
        scenes.setExactLoads(false);
        Intro::skipWaits(true);
        scenes.loadSceneNow("Loading");
        engine.frame();
        state.ResumeTiming();
        auto begin = bench::Clock::now();
        double longest = 0, last = 0;
        while (scenes.currentScene() != "Main") {
            auto a = bench::Clock::now();
            engine.frame();
            last = bench::msBetween(a, bench::Clock::now());
            if (scenes.currentScene() != "Main") longest = std::max(longest, last);
        }
        auto a = bench::Clock::now();
        engine.frame();  // the main screen's first frame
        double first = bench::msBetween(a, bench::Clock::now());
        double wall = bench::msBetween(begin, bench::Clock::now());
        total += wall;
        const auto& t = scenes.lastLoadTimes();
        double before = t.read + t.parse + t.assets;
        phases["1 read"] += t.read;
        phases["2 parse"] += t.parse;
        phases["3 assets"] += t.assets;
        phases["4 shown_pictures"] += t.shownReady - before;
        phases["5 wait_for_frame_end"] += t.switchStart - t.shownReady;
        phases["6 build"] += t.build;
        phases["7 first_frame"] += first;
        phases["8 wall"] += wall;
        phases["9 hidden_pictures_after"] += t.workerDone - t.shownReady;
        lastTimes = t;
        drawnFirst.clear();
        for (auto& p : t.pictures)
            if (auto sprite = eng::Assets::instance().sprite(p.name); sprite && sprite->texture) drawnFirst.insert(p.name);
        worst = std::max(worst, longest);
        build += last + first;
        switchFrame = std::max(switchFrame, last);
        firstFrame = std::max(firstFrame, first);
        state.PauseTiming();
        engine.world().invalidate();
        a = bench::Clock::now();
        engine.frame();
        redraw += bench::msBetween(a, bench::Clock::now());
        state.ResumeTiming();
        Intro::skipWaits(false);
    }
    double n = static_cast<double>(state.iterations());
    std::printf("where the load's wall time goes (ms, mean of %d runs; %u rasterising workers):\n",
                static_cast<int>(n), lastTimes.workers);
    for (auto& [phase, ms] : phases) std::printf("  %-22s %7.1f\n", phase.c_str() + 2, ms / n);
    std::sort(lastTimes.pictures.begin(), lastTimes.pictures.end(), [](auto& a, auto& b) { return a.ms > b.ms; });
    double busy = 0;
    for (auto& p : lastTimes.pictures) busy += p.ms;
    std::printf("  %zu pictures, %.1f ms of rasterising over all workers in the last run; the longest:\n",
                lastTimes.pictures.size(), busy);
    double drawnMs = 0, hiddenDrawnMs = 0;
    for (auto& p : lastTimes.pictures)
        if (drawnFirst.count(p.name)) (p.shown ? drawnMs : hiddenDrawnMs) += p.ms;
    for (size_t i = 0; i < std::min<size_t>(16, lastTimes.pictures.size()); ++i) {
        auto& p = lastTimes.pictures[i];
        std::string band = p.bands > 1 ? " band " + std::to_string(p.band + 1) + "/" + std::to_string(p.bands) : "";
        std::printf("    %7.1f ms  at %6.1f  %5dx%-5d %s%s%s%s\n", p.ms, p.start, p.width, p.height, p.name.c_str(),
                    band.c_str(), p.shown ? "" : " (hidden)", drawnFirst.count(p.name) ? "" : " (not in the first frame)");
    }
    std::printf("  the first frame drew %zu pictures: %.1f ms of rasterising before the switch, %.1f ms of pictures "
                "the file hides (made after it)\n",
                drawnFirst.size(), drawnMs, hiddenDrawnMs);
    state.counters["request_to_first_main_frame_ms"] = total / n;
    state.counters["longest_loading_frame_ms"] = worst;
    state.counters["switch_and_first_main_frame_ms"] = build / n;
    state.counters["longest_switch_frame_ms"] = switchFrame;
    state.counters["longest_first_main_frame_ms"] = firstFrame;
    state.counters["full_redraw_ms"] = redraw / n;
}
BENCHMARK(BM_MainLoadsBehindTheLoadingScreen)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
