// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

// A full play-through, headless and scripted (tests/e2e/table.txt: the rack, the checkout, the
// table, home, and a second round): the peak resident memory of the game process, with and
// without the software renderer, and the simulation speed in simulated seconds per wall second.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "GameBench.h"

extern char** environ;

namespace {

std::string gameBinary;

std::string script() { return bench::sourcePath("tests/e2e/table.txt"); }

// The same scenario with a screenshot at its end, so the headless run draws every frame.
std::string drawnScript() {
    std::string file = (std::filesystem::temp_directory_path() / "toyshop_playthrough_drawn.txt").string();
    std::ofstream out(file);
    for (auto& l : bench::readLines(script())) out << l << "\n";
    out << "screenshot " << (std::filesystem::temp_directory_path() / "toyshop_playthrough_end.png").string() << "\n";
    return file;
}

// Runs the game on a script; its peak resident memory in MiB, or a negative number on failure.
double peakMiB(const std::string& scriptFile) {
    std::string dataDir = (std::filesystem::temp_directory_path() / "toyshop_playthrough_data").string();
    std::vector<std::string> args = {gameBinary, "--headless", "--scene", "Main", "--script", scriptFile, "--data-dir", dataDir};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, gameBinary.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB on Linux
}

void peakMemory(benchmark::State& state, const std::string& scriptFile) {
    double peak = 0;
    for (auto _ : state) {
        auto begin = bench::Clock::now();
        peak = peakMiB(scriptFile);
        if (peak < 0) {
            state.SkipWithError(("the game failed on " + scriptFile + " (is " + gameBinary + " built?)").c_str());
            return;
        }
        state.SetIterationTime(bench::msBetween(begin, bench::Clock::now()) / 1000.0);
    }
    state.counters["peak_rss_MiB"] = peak;
}

void BM_PeakMemoryPlayThrough(benchmark::State& state) { peakMemory(state, script()); }
void BM_PeakMemoryPlayThroughDrawn(benchmark::State& state) { peakMemory(state, drawnScript()); }
BENCHMARK(BM_PeakMemoryPlayThrough)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PeakMemoryPlayThroughDrawn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void simulationSpeed(benchmark::State& state, bool render) {
    auto lines = bench::readLines(script());
    double simulated = 0;
    for (auto _ : state) {
        bench::Game game(render);
        if (!game.play(lines)) {
            state.SkipWithError("the play-through scenario failed");
            return;
        }
        simulated += game.simulatedSeconds();
    }
    state.counters["sim_seconds_per_wall_second"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.counters["simulated_s"] = simulated / static_cast<double>(state.iterations());
}

void BM_SimulationSpeed(benchmark::State& state) { simulationSpeed(state, false); }
void BM_SimulationSpeedDrawn(benchmark::State& state) { simulationSpeed(state, true); }
BENCHMARK(BM_SimulationSpeed)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SimulationSpeedDrawn)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    char path[4096];
    ssize_t len = readlink("/proc/self/exe", path, sizeof path - 1);
    std::filesystem::path self = len > 0 ? std::string(path, static_cast<size_t>(len)) : std::string(argv[0]);
    gameBinary = (self.parent_path() / "toyshop").string();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
