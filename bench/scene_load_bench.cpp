// The main screen loaded in the background from the loading screen, as in play: the worker reads,
// parses and checks its files while the loading screen's frames go on. Reports the wall time from
// the request to the switch, the longest frame while the worker ran, the frame that builds the
// scene on the main thread and the main screen's first frame (which uploads the pictures the
// workers rasterised), next to a later full redraw of the same screen (the drawing alone); then a start that skips the start screens' waits, from the
// intro's first frame to the main screen's first frame.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "GameBench.h"
#include "scenes/SceneChange.h"

namespace {

void BM_MainLoadsBehindTheLoadingScreen(benchmark::State& state) {
    double total = 0, worst = 0, build = 0, switchFrame = 0, firstFrame = 0, redraw = 0;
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
        total += bench::msBetween(begin, bench::Clock::now());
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
