// Frame cost at the busiest moment of each minigame, 1920x1080 with the software renderer, the
// update, the recording of what is drawn and the painting apart: balloons and confetti on the
// rack, the checkout just after the cart has come in, and a toy shown on the table while the
// confetti of the arrival still falls. Each moment is measured twice: as the game paints it (only
// frames that show something new are painted), and with the whole screen painted every frame, as
// after a scene change, the curtain or a camera move.
// Each moment is reached by playing the game headless without drawing; drawing is switched on a
// few frames before the measured window, and the game is played again when the window ends.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "GameBench.h"
#include "engine/render/SoftCanvas.h"

namespace {

using bench::Moment;

constexpr int WARM_FRAMES = 10;  // the first drawn frames rasterise the art

std::unique_ptr<bench::Game> reach(const Moment& m) {
    auto game = std::make_unique<bench::Game>(false);
    if (!game->play(m.lead)) return nullptr;
    game->platform.enableRendering();
    for (int i = 0; i < WARM_FRAMES; ++i) game->frame();
    return game;
}

void runMoment(benchmark::State& state, const Moment& m, bool fullRedraw) {
    double update = 0, render = 0, paint = 0, worstUpdate = 0, worstRender = 0, worstPaint = 0;
    bench::measureWindow(state, m.windowFrames, [&] { return reach(m); }, [&](bench::Game& game) {
        if (fullRedraw) game.engine.world().invalidate();
        bench::FrameCost c = game.frame();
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
}

// The same moments with turned pictures painted two ways, frame about frame: passing over the
// pixels whose texels are all clear (as the game paints) and looking at every pixel of each
// picture's box. Taking turns keeps the two apart from the machine's load while they run.
void compareClearTexels(benchmark::State& state, const Moment& m, bool fullRedraw) {
    double skipping = 0, every = 0;
    int frames = 0;
    bench::measureWindow(state, m.windowFrames, [&] { return reach(m); }, [&](bench::Game& game) {
        bool skips = frames % 2 == 0;
        eng::SoftCanvas::setSkipsClearTexels(skips);
        if (fullRedraw) game.engine.world().invalidate();
        bench::FrameCost c = game.frame();
        eng::SoftCanvas::setSkipsClearTexels(true);
        (skips ? skipping : every) += c.paintMs;
        ++frames;
        return c.totalMs();
    });
    if (frames < 2) return;
    state.counters["paint_skipping_ms"] = skipping / ((frames + 1) / 2);
    state.counters["paint_every_pixel_ms"] = every / (frames / 2);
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

void BM_ClearTexelsRackBusiest(benchmark::State& state) { compareClearTexels(state, bench::rackBusiest(), false); }
void BM_ClearTexelsTableBusiest(benchmark::State& state) { compareClearTexels(state, bench::tableBusiest(), false); }
void BM_ClearTexelsRackFullRedraw(benchmark::State& state) { compareClearTexels(state, bench::rackBusiest(), true); }
void BM_ClearTexelsTableFullRedraw(benchmark::State& state) { compareClearTexels(state, bench::tableBusiest(), true); }
BENCHMARK(BM_ClearTexelsRackBusiest)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ClearTexelsTableBusiest)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ClearTexelsRackFullRedraw)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ClearTexelsTableFullRedraw)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
