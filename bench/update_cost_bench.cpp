// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

// What the game's own motion costs when nothing is drawn: the update time of one frame (input,
// physics, components, sequences, tweens, skeletons) at the busiest moment of each minigame, and
// how much faster than real time the headless game plays a whole round undrawn. The per-frame
// figure is the mean over the moment's window (and the worst frame); the game is played to the
// moment again whenever the window ends, so every measured frame is a busy one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "GameBench.h"

namespace {

std::unique_ptr<bench::Game> reach(const bench::Moment& m) {
    auto game = std::make_unique<bench::Game>(false);
    if (!game->play(m.lead)) return nullptr;
    return game;
}

void updateAt(benchmark::State& state, const bench::Moment& m) {
    double total = 0, worst = 0;
    bench::measureWindow(state, m.windowFrames, [&] { return reach(m); }, [&](bench::Game& game) {
        bench::FrameCost c = game.frame();
        double ms = c.totalMs();  // nothing is drawn: the whole frame is update
        total += ms;
        worst = std::max(worst, ms);
        return ms;
    });
    if (state.iterations() == 0) return;
    state.counters["update_ms"] = total / static_cast<double>(state.iterations());
    state.counters["worst_update_ms"] = worst;
}

void BM_UpdateRackBalloons(benchmark::State& state) { updateAt(state, bench::rackBusiest()); }
void BM_UpdateCheckoutItemsComingIn(benchmark::State& state) { updateAt(state, bench::checkoutBusiest()); }
void BM_UpdateTableToyShown(benchmark::State& state) { updateAt(state, bench::tableBusiest()); }

BENCHMARK(BM_UpdateRackBalloons)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_UpdateCheckoutItemsComingIn)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_UpdateTableToyShown)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// A whole round (rack, checkout, table, home, and a second round, tests/e2e/table.txt) played
// headless without drawing: simulated seconds per wall-clock second.
void BM_UndrawnRoundSpeed(benchmark::State& state) {
    auto lines = bench::readLines(bench::sourcePath("tests/e2e/table.txt"));
    double simulated = 0, wall = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<bench::Game>(false);  // loading the main screen is not play
        double before = game->simulatedSeconds();
        state.ResumeTiming();
        auto begin = bench::Clock::now();
        bool ok = game->play(lines);
        double ms = bench::msBetween(begin, bench::Clock::now());
        if (!ok) {
            state.SkipWithError("the play-through scenario failed");
            return;
        }
        simulated += game->simulatedSeconds() - before;
        wall += ms / 1000.0;
        state.SetIterationTime(ms / 1000.0);
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
    state.counters["simulated_s"] = simulated / static_cast<double>(state.iterations());
    state.counters["times_real_time"] = wall > 0 ? simulated / wall : 0;
}
BENCHMARK(BM_UndrawnRoundSpeed)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
