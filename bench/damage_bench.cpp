// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

// What painting only the changed part of a frame saves: painted pixels and paint time per frame at
// 1920x1080 with the headless software renderer, for the rack waiting (a minute from its third
// second: the shop's own motion, the garments' wobbles and the hand showing the way, as a window
// shows it while nobody touches) and the busiest moment of each minigame. Each runs twice: with
// every changed frame painted whole (a target that keeps nothing, as frames were painted before),
// and with only what changed painted; the rack waiting a third time as the window paints it, at
// the resting pace the frames slow to once nobody has touched the screen for a while.
#include <benchmark/benchmark.h>

#include "GameBench.h"

namespace {

using bench::Moment;

constexpr int WARM_FRAMES = 10;  // the first drawn frames rasterise the art

// Registered last: its overlay step ends the recording, its frame-shown step ends the painting.
class PaintProbe : public eng::WorldService {
public:
    explicit PaintProbe(eng::World&) {}
    void onOverlay() override {
        recorded = bench::Clock::now();
        shown = false;
    }
    void onFrameShown() override {
        painted = bench::Clock::now();
        shown = true;
    }
    bench::Clock::time_point recorded, painted;
    bool shown = false;
};

struct Painted {
    bench::Game game{false};
    PaintProbe* probe = nullptr;
};

std::unique_ptr<Painted> reach(const Moment& m, bool whole, bool resting) {
    auto p = std::make_unique<Painted>();
    p->probe = &p->game.engine.world().addService<PaintProbe>();
    if (!p->game.play(m.lead)) return nullptr;
    p->game.platform.enableRendering();
    p->game.platform.setKeepsFrames(!whole);
    p->game.platform.setResting(resting);
    for (int i = 0; i < WARM_FRAMES; ++i) p->game.engine.frame();
    return p;
}

void runMoment(benchmark::State& state, const Moment& m) {
    bool whole = state.range(0) == 0, resting = state.range(0) == 2;
    double paint = 0, worst = 0, pixels = 0, frame = 0;
    int paintedFrames = 0;
    bench::measureWindow(state, m.windowFrames, [&] { return reach(m, whole, resting); }, [&](Painted& p) {
        auto start = bench::Clock::now();
        p.game.engine.frame();
        double ms = bench::msBetween(start, bench::Clock::now());
        frame += ms;
        if (p.probe->shown) {
            double paintMs = bench::msBetween(p.probe->recorded, p.probe->painted);
            paint += paintMs;
            worst = std::max(worst, paintMs);
            pixels += static_cast<double>(p.game.engine.world().paintedRegion().area());
            ++paintedFrames;
        }
        return ms;
    });
    if (state.iterations() == 0) return;
    double n = static_cast<double>(state.iterations());
    state.counters["painted_px"] = pixels / n;
    state.counters["painted_px_per_s"] = pixels / n * 60.0;
    state.counters["paint_ms"] = paint / n;
    state.counters["worst_paint_ms"] = worst;
    state.counters["frame_ms"] = frame / n;
    state.counters["painted_frames_pct"] = 100.0 * paintedFrames / n;
    state.SetLabel(whole ? "every changed frame whole" : resting ? "only what changed, resting pace" : "only what changed");
}

constexpr int RACK_WAITING_FRAMES = 60 * 60;
Moment rackWaiting() { return {{"wait 3"}, RACK_WAITING_FRAMES}; }

void BM_RackWaiting(benchmark::State& state) { runMoment(state, rackWaiting()); }
void BM_RackBalloonsAndConfetti(benchmark::State& state) { runMoment(state, bench::rackBusiest()); }
void BM_CheckoutItemsComingIn(benchmark::State& state) { runMoment(state, bench::checkoutBusiest()); }
void BM_TableToyShown(benchmark::State& state) { runMoment(state, bench::tableBusiest()); }

// The whole minute, once: what it paints changes over it.
BENCHMARK(BM_RackWaiting)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(RACK_WAITING_FRAMES);
BENCHMARK(BM_RackBalloonsAndConfetti)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_CheckoutItemsComingIn)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_TableToyShown)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
