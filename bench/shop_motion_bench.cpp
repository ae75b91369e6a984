// What the shop's own motion costs per frame, update only (nothing is drawn): the clouds, the bird
// and the bunting, and the eyes of the scanner and the toys following a finger held down, at the
// busiest moment of each minigame. Each moment runs twice, as the scene has it and with that
// motion stilled (its objects switched off, the eyes' bone utilities disabled); the difference is
// its cost.
#include <benchmark/benchmark.h>

#include "GameBench.h"
#include "engine/skeleton/SkeletonUtility.h"

namespace {

constexpr int WINDOW_FRAMES = 150;

std::vector<std::string> rackMoment() {
    auto lead = bench::rackPlay();
    lead.push_back("wait 1.6");  // balloons and confetti
    return lead;
}

std::vector<std::string> checkoutMoment() {
    auto lead = bench::rackPlay();
    lead.push_back("wait 7");  // the cart's items coming in on the belt
    return lead;
}

std::vector<std::string> tableMoment() {
    auto lead = bench::rackPlay();
    for (auto& l : bench::checkoutPlay()) lead.push_back(l);
    for (const char* l : {"wait 1.3", "tap Game/Table/Toys/Toy3"}) lead.emplace_back(l);
    return lead;
}

void still(eng::World& world) {
    for (const char* name : {"CloudsNear", "CloudsFar", "Bird", "Bunting"})
        if (eng::GameObject* o = world.findAny(name)) o->setActive(false);
    std::vector<eng::SkeletonUtility*> utilities;
    for (auto& root : world.roots()) root->getComponentsInChildren(utilities, true);
    for (auto* u : utilities) u->setEnabled(false);
}

std::unique_ptr<bench::Game> reach(const std::vector<std::string>& lead, bool stilled) {
    auto game = std::make_unique<bench::Game>(false);
    if (stilled) still(game->engine.world());
    std::vector<std::string> lines = lead;
    // A finger held down in an empty corner keeps every eye busy and touches nothing.
    lines.push_back("down 3 -8.5 -4.6");
    if (!game->play(lines)) return nullptr;
    return game;
}

void runMoment(benchmark::State& state, const std::vector<std::string>& lead) {
    bool stilled = state.range(0) != 0;
    auto game = reach(lead, stilled);
    if (!game) {
        state.SkipWithError("the scenario did not reach the moment (see the scene names)");
        return;
    }
    int left = WINDOW_FRAMES;
    double total = 0;
    for (auto _ : state) {
        if (left == 0) {
            state.PauseTiming();
            game = reach(lead, stilled);
            left = WINDOW_FRAMES;
            state.ResumeTiming();
        }
        auto start = bench::Clock::now();
        game->engine.frame();
        double ms = bench::msBetween(start, bench::Clock::now());
        --left;
        total += ms;
        state.SetIterationTime(ms / 1000.0);
    }
    state.counters["update_ms"] = total / static_cast<double>(state.iterations());
    state.SetLabel(stilled ? "motion stilled" : "as the scene has it");
}

void BM_RackBalloons(benchmark::State& state) { runMoment(state, rackMoment()); }
void BM_CheckoutItemsComingIn(benchmark::State& state) { runMoment(state, checkoutMoment()); }
void BM_TableToyShown(benchmark::State& state) { runMoment(state, tableMoment()); }

BENCHMARK(BM_RackBalloons)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_CheckoutItemsComingIn)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_TableToyShown)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
