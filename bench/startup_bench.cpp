// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

// Start-up: from process start to the first frame of the main screen, and to its first
// interactive frame (every rack place holds its garment, grown to full size), at 1920x1080 with
// the software renderer. Each measured start is a fresh process (this program run again with
// TOYSHOP_STARTUP_CHILD set), so nothing is cached in memory; the files themselves sit in the
// page cache after the first run. The warm variant starts the engine again inside one process,
// with every sprite already rasterised.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "GameBench.h"
#include "engine/tween/Tweens.h"
#include "minigames/rack/GameControllerCashRegister.h"

extern char** environ;

namespace {

constexpr int MAX_FRAMES = 600;

// Every rack place holds its garment and none of them is still growing.
bool rackFull(bench::Game& game) {
    eng::GameObject* rackObject = game.engine.world().findAny("Game/Rack");
    auto* rack = rackObject ? rackObject->getComponent<GameControllerCashRegister>() : nullptr;
    if (!rack || !rack->itemsParent) return false;
    auto& items = rack->itemsParent->children();
    if (items.size() < rack->originClothePositions.size()) return false;
    auto& tweens = eng::Tweens::of(game.engine.world());
    for (auto& garment : items)
        if (tweens.isTweening(garment.get())) return false;
    return true;
}

struct StartTimes {
    bench::Clock::time_point firstFrame;
    bench::Clock::time_point interactive;
    int interactiveFrame = -1;
};

StartTimes startOnce() {
    StartTimes t;
    bench::Game game(true);
    game.frame();
    t.firstFrame = bench::Clock::now();
    for (int i = 1; i < MAX_FRAMES; ++i) {
        game.frame();
        if (rackFull(game)) {
            t.interactive = bench::Clock::now();
            t.interactiveFrame = i + 1;
            break;
        }
    }
    return t;
}

long long ns(bench::Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}

int childMain() {
    StartTimes t = startOnce();
    std::printf("%lld %lld %d\n", ns(t.firstFrame), ns(t.interactive), t.interactiveFrame);
    return t.interactiveFrame > 0 ? 0 : 1;
}

std::string self;

// Starts this program as a child and reads the two moments it reports, in ms from the spawn.
bool spawnStart(double& firstMs, double& interactiveMs, int& frames) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    std::string env = "TOYSHOP_STARTUP_CHILD=1";
    std::vector<char*> envp;
    for (char** e = environ; *e; ++e) envp.push_back(*e);
    envp.push_back(env.data());
    envp.push_back(nullptr);
    char* argv[] = {self.data(), nullptr};
    pid_t pid = 0;
    auto spawned = bench::Clock::now();
    int rc = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (rc != 0) {
        close(pipeFds[0]);
        return false;
    }
    char buf[128] = {};
    ssize_t n = read(pipeFds[0], buf, sizeof buf - 1);
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    long long first = 0, interactive = 0;
    if (n <= 0 || std::sscanf(buf, "%lld %lld %d", &first, &interactive, &frames) != 3 || frames < 0) return false;
    firstMs = static_cast<double>(first - ns(spawned)) / 1e6;
    interactiveMs = static_cast<double>(interactive - ns(spawned)) / 1e6;
    return true;
}

void BM_ProcessStart(benchmark::State& state) {
    double first = 0, interactive = 0;
    int frames = 0;
    double firstSum = 0, interactiveSum = 0;
    for (auto _ : state) {
        if (!spawnStart(first, interactive, frames)) {
            state.SkipWithError("the child start failed");
            return;
        }
        firstSum += first;
        interactiveSum += interactive;
        state.SetIterationTime(interactive / 1000.0);
    }
    double n = static_cast<double>(state.iterations());
    state.counters["first_frame_ms"] = firstSum / n;
    state.counters["interactive_ms"] = interactiveSum / n;
    state.counters["interactive_frame"] = frames;
}
BENCHMARK(BM_ProcessStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_WarmStartInProcess(benchmark::State& state) {
    startOnce();  // rasterises and caches the art
    double firstSum = 0, interactiveSum = 0;
    for (auto _ : state) {
        auto begin = bench::Clock::now();
        StartTimes t = startOnce();
        firstSum += bench::msBetween(begin, t.firstFrame);
        interactiveSum += bench::msBetween(begin, t.interactive);
        state.SetIterationTime(bench::msBetween(begin, t.interactive) / 1000.0);
    }
    double n = static_cast<double>(state.iterations());
    state.counters["first_frame_ms"] = firstSum / n;
    state.counters["interactive_ms"] = interactiveSum / n;
}
BENCHMARK(BM_WarmStartInProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("TOYSHOP_STARTUP_CHILD")) return childMain();
    char path[4096];
    ssize_t len = readlink("/proc/self/exe", path, sizeof path - 1);
    self = len > 0 ? std::string(path, static_cast<size_t>(len)) : std::string(argv[0]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
