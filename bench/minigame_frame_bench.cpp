// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

// Frame cost at the busiest moment of each minigame, 1920x1080 with the software renderer, the
// update, the recording of what is drawn and the painting apart, and the frame's CPU time: balloons and confetti on the
// rack, the checkout just after the cart has come in, and a toy shown on the table while the
// confetti of the arrival still falls. Each moment is measured twice: as the game paints it (only
// frames that show something new are painted), and with the whole screen painted every frame, as
// after a scene change, the curtain or a camera move.
// Each moment is reached by playing the game headless without drawing; drawing is switched on a
// few frames before the measured window, and the game is played again when the window ends.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>

#include "GameBench.h"
#include "engine/render/SoftCanvas.h"
#include "engine/render/SpriteRaster.h"

namespace {

using bench::Moment;

constexpr int WARM_FRAMES = 10;  // the first drawn frames rasterise the art

// The CPU time this thread has used, in milliseconds: unlike the clock on the wall, it does not
// count the time others' work on a busy machine took the core away.
double cpuMs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}
double threadCpuMs() { return cpuMs(CLOCK_THREAD_CPUTIME_ID); }
// Every thread's: pictures made larger on workers while the frame goes on count here.
double processCpuMs() { return cpuMs(CLOCK_PROCESS_CPUTIME_ID); }

std::unique_ptr<bench::Game> reach(const Moment& m) {
    auto game = std::make_unique<bench::Game>(false);
    if (!game->play(m.lead)) return nullptr;
    game->platform.enableRendering();
    for (int i = 0; i < WARM_FRAMES; ++i) game->frame();
    return game;
}

void runMoment(benchmark::State& state, const Moment& m, bool fullRedraw) {
    double update = 0, render = 0, paint = 0, worstUpdate = 0, worstRender = 0, worstPaint = 0;
    // What the painting did: the screen area repainted, the pixels of turned and scaled pictures
    // looked at, the pixels copied or filled, and textures made during the busy frames (none is
    // wanted: the art is rasterised before).
    double area = 0, turned = 0, copied = 0, made = 0, pictures = 0, cpu = 0, worstCpu = 0, process = 0;
    bench::measureWindow(state, m.windowFrames, [&] { return reach(m); }, [&](bench::Game& game) {
        if (fullRedraw) game.engine.world().invalidate();
        eng::SoftCanvas::resetCounters();
        uint64_t madeBefore = eng::SpriteRaster::texturesMade();
        double cpuBefore = threadCpuMs(), processBefore = processCpuMs();
        bench::FrameCost c = game.frame();
        double frameCpu = threadCpuMs() - cpuBefore;
        process += processCpuMs() - processBefore;
        cpu += frameCpu;
        worstCpu = std::max(worstCpu, frameCpu);
        area += static_cast<double>(game.engine.world().paintedRegion().area());
        turned += static_cast<double>(eng::SoftCanvas::counters().turnedPixels);
        copied += static_cast<double>(eng::SoftCanvas::counters().copiedPixels);
        pictures += static_cast<double>(eng::SoftCanvas::counters().pictures);
        made += static_cast<double>(eng::SpriteRaster::texturesMade() - madeBefore);
        update += c.updateMs;
        render += c.renderMs;
        paint += c.paintMs;
        worstUpdate = std::max(worstUpdate, c.updateMs);
        worstRender = std::max(worstRender, c.renderMs);
        worstPaint = std::max(worstPaint, c.paintMs);
        return c.totalMs();
    });
    if (state.iterations() == 0) return;
    double n = static_cast<double>(state.iterations());
    state.counters["update_ms"] = update / n;
    state.counters["render_ms"] = render / n;
    state.counters["paint_ms"] = paint / n;
    state.counters["worst_update_ms"] = worstUpdate;
    state.counters["worst_render_ms"] = worstRender;
    state.counters["worst_paint_ms"] = worstPaint;
    state.counters["cpu_ms"] = cpu / n;
    state.counters["worst_cpu_ms"] = worstCpu;
    state.counters["process_cpu_ms"] = process / n;
    state.counters["painted_kpx"] = area / n / 1000;
    state.counters["turned_kpx"] = turned / n / 1000;
    state.counters["copied_kpx"] = copied / n / 1000;
    state.counters["pictures"] = pictures / n;
    state.counters["textures_made"] = made / n;
}

// The same moments with turned pictures painted two ways, frame about frame: with the loop's
// shortcuts (as the game paints: clear texels passed over, one-colour opaque pixels put down as
// they are) and weighing every pixel of each picture's box. Taking turns keeps the two apart from
// the machine's load while they run.
void compareShortcuts(benchmark::State& state, const Moment& m, bool fullRedraw) {
    double shortcut = 0, every = 0;
    int frames = 0;
    // Thread CPU time of the frames painted each way.
    bench::measureWindow(state, m.windowFrames, [&] { return reach(m); }, [&](bench::Game& game) {
        bool quick = frames % 2 == 0;
        eng::SoftCanvas::setShortcuts(quick);
        if (fullRedraw) game.engine.world().invalidate();
        double cpuBefore = threadCpuMs();
        bench::FrameCost c = game.frame();
        (quick ? shortcut : every) += threadCpuMs() - cpuBefore;
        eng::SoftCanvas::setShortcuts(true);
        ++frames;
        return c.totalMs();
    });
    if (frames < 2) return;
    state.counters["cpu_shortcuts_ms"] = shortcut / ((frames + 1) / 2);
    state.counters["cpu_every_pixel_ms"] = every / (frames / 2);
}

void BM_RackBalloonsAndConfetti(benchmark::State& state) { runMoment(state, bench::rackBusiest(), false); }
void BM_CheckoutItemsComingIn(benchmark::State& state) { runMoment(state, bench::checkoutBusiest(), false); }
void BM_TableToyShown(benchmark::State& state) { runMoment(state, bench::tableBusiest(), false); }
void BM_RackBalloonsFullRedraw(benchmark::State& state) { runMoment(state, bench::rackBusiest(), true); }
void BM_CheckoutItemsFullRedraw(benchmark::State& state) { runMoment(state, bench::checkoutBusiest(), true); }
void BM_TableToyFullRedraw(benchmark::State& state) { runMoment(state, bench::tableBusiest(), true); }

BENCHMARK(BM_RackBalloonsAndConfetti)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_CheckoutItemsComingIn)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_TableToyShown)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_RackBalloonsFullRedraw)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_CheckoutItemsFullRedraw)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_TableToyFullRedraw)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ShortcutsRackBusiest(benchmark::State& state) { compareShortcuts(state, bench::rackBusiest(), false); }
void BM_ShortcutsTableBusiest(benchmark::State& state) { compareShortcuts(state, bench::tableBusiest(), false); }
void BM_ShortcutsRackFullRedraw(benchmark::State& state) { compareShortcuts(state, bench::rackBusiest(), true); }
void BM_ShortcutsTableFullRedraw(benchmark::State& state) { compareShortcuts(state, bench::tableBusiest(), true); }
BENCHMARK(BM_ShortcutsRackBusiest)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ShortcutsTableBusiest)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ShortcutsRackFullRedraw)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ShortcutsTableFullRedraw)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
