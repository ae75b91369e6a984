// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

// What the shop's own motion costs per frame, update only (nothing is drawn): the clouds, the bird
// and the bunting, and the eyes of the scanner and the toys following a finger held down, at the
// busiest moment of each minigame. Each moment runs twice, as the scene has it and with that
// motion stilled (its objects switched off, the eyes' bone utilities and finger followers
// disabled); the difference is its cost. A second pair runs with no finger down, the eyes at rest,
// as the shop mostly is.
#include <benchmark/benchmark.h>

#include "GameBench.h"
#include "engine/skeleton/SkeletonUtility.h"
#include "motion/LookAtFinger.h"

namespace {

void still(eng::World& world) {
    for (const char* name : {"CloudsNear", "CloudsFar", "Bird", "Bunting"})
        if (eng::GameObject* o = world.findAny(name)) o->setActive(false);
    std::vector<eng::SkeletonUtility*> utilities;
    for (auto& root : world.roots()) root->getComponentsInChildren(utilities, true);
    for (auto* u : utilities) u->setEnabled(false);
    std::vector<LookAtFinger*> followers;
    for (auto& root : world.roots()) root->getComponentsInChildren(followers, true);
    for (auto* f : followers) f->setEnabled(false);
}

std::unique_ptr<bench::Game> reach(const bench::Moment& m, bool stilled, bool fingerDown) {
    auto game = std::make_unique<bench::Game>(false);
    if (stilled) still(game->engine.world());
    std::vector<std::string> lines = m.lead;
    // A finger held down in an empty corner keeps every eye busy and touches nothing.
    if (fingerDown) lines.push_back("down 3 -8.5 -4.6");
    if (!game->play(lines)) return nullptr;
    return game;
}

void runMoment(benchmark::State& state, const bench::Moment& m) {
    bool stilled = state.range(0) != 0;
    bool fingerDown = state.range(1) != 0;
    double total = 0;
    bench::measureWindow(state, m.windowFrames, [&] { return reach(m, stilled, fingerDown); }, [&](bench::Game& game) {
        auto start = bench::Clock::now();
        game.engine.frame();
        double ms = bench::msBetween(start, bench::Clock::now());
        total += ms;
        return ms;
    });
    if (state.iterations() == 0) return;
    state.counters["update_ms"] = total / static_cast<double>(state.iterations());
    state.SetLabel(std::string(stilled ? "motion stilled" : "as the scene has it") +
                   (fingerDown ? ", a finger down" : ", no finger"));
}

void BM_RackBalloons(benchmark::State& state) { runMoment(state, bench::rackBusiest()); }
void BM_CheckoutItemsComingIn(benchmark::State& state) { runMoment(state, bench::checkoutBusiest()); }
void BM_TableToyShown(benchmark::State& state) { runMoment(state, bench::tableBusiest()); }

BENCHMARK(BM_RackBalloons)->ArgsProduct({{0, 1}, {1, 0}})->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_CheckoutItemsComingIn)->ArgsProduct({{0, 1}, {1, 0}})->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_TableToyShown)->ArgsProduct({{0, 1}, {1, 0}})->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
