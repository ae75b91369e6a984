// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

constexpr int KILLS = 400;
constexpr int FILLERS = 40;  // a longer file takes longer to write, so more kills land inside a write
constexpr int FIXED = 42;

// The child: counts a setting up for ever, saying on the pipe which value it is about to write.
// Once the announcement of v + 1 has gone out, the write of v has finished.
[[noreturn]] void keepWriting(const std::string& file, int announce) {
    Log::setEcho(false);
    Settings s(file);
    if (!s.has("fixed")) {
        for (int i = 0; i < FILLERS; ++i) s.set("filler_" + std::to_string(i), i * 1000);
        s.set("fixed", FIXED);
    }
    for (int v = s.get("counter", 0) + 1;; ++v) {
        if (::write(announce, &v, sizeof v) != static_cast<ssize_t>(sizeof v)) ::_exit(3);
        s.set("counter", v);
    }
}

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

// SIGKILL from outside, at random moments, while another process keeps writing its settings: the
// file must always hold the value before the interrupted write or the one after it, with every
// other setting intact, and the next start must read it.
TEST(SettingsKillTest, AKilledWriterLeavesTheOldOrTheNewValueNeverABrokenFile) {
    fs::path dir = fs::temp_directory_path() / ("toyshop-settings-kill-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "settings.txt";
    std::mt19937 rng(20241223);
    std::uniform_int_distribution<int> pause(0, 3000);  // microseconds after the writer got going
    int before = 0;                                     // the counter the file held after the last kill
    int killedMidWrite = 0;                             // kills that left the new file unrenamed

    for (int round = 0; round < KILLS; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            keepWriting(file.string(), fds[1]);
        }
        ::close(fds[1]);
        // Mostly once the writer is busy; now and then before it has written anything at all.
        int first = 0;
        if (round % 10 != 0) {
            ASSERT_EQ(::read(fds[0], &first, sizeof first), static_cast<ssize_t>(sizeof first));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(pause(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round << ": the writer stopped by itself";

        int announced = first, v = 0;
        while (::read(fds[0], &v, sizeof v) == static_cast<ssize_t>(sizeof v)) announced = v;
        ::close(fds[0]);
        if (fs::exists(dir / "settings.txt.tmp")) ++killedMidWrite;

        SCOPED_TRACE("round " + std::to_string(round) + ", last value announced " + std::to_string(announced));
        if (!fs::exists(file)) {
            ASSERT_EQ(before, 0) << "the settings file disappeared";
            continue;
        }
        std::map<std::string, int> values;
        std::string error;
        ASSERT_TRUE(Settings::parse(readFile(file), values, error)) << error;
        int now = values.count("counter") ? values["counter"] : 0;
        if (announced == 0) EXPECT_EQ(now, before);
        else EXPECT_TRUE(now == announced || now == announced - 1) << "the file holds " << now;
        if (values.count("fixed")) {
            EXPECT_EQ(values["fixed"], FIXED);
            EXPECT_EQ(values.size(), static_cast<size_t>(FILLERS + 1 + (values.count("counter") ? 1 : 0)));
        }
        if (::testing::Test::HasFailure()) break;
        before = now;
    }
    std::cout << "settings kills: " << KILLS << ", of them inside a write: " << killedMidWrite
              << ", counter reached " << before << "\n";
    Log::clear();
    Settings reread(file.string());
    EXPECT_EQ(reread.get("counter"), before);
    EXPECT_FALSE(Log::contains("settings"));
    fs::remove_all(dir);
}
