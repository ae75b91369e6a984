// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>

#include "engine/core/Log.h"
#include "engine/platform/Config.h"

namespace fs = std::filesystem;

namespace {
// Each test gets its own folder and an empty log with the echo off, since the tests count the
// exact number of warnings.
struct ConfigTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("toyshop-config-" + std::to_string(::getpid()));
    void SetUp() override {
        fs::create_directories(dir);
        eng::Log::setEcho(false);
        eng::Log::clear();
    }
    void TearDown() override {
        eng::Log::clear();
        eng::Log::setEcho(true);
        fs::remove_all(dir);
    }
    std::string write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
        return (dir / name).string();
    }
    // Loads on a thread, so that a load that waits fails the test instead of holding it.
    bool loadsWithoutWaiting(eng::Config& c, const std::string& file) {
        auto load = std::async(std::launch::async, [&] { c.load(file); });
        if (load.wait_for(std::chrono::seconds(10)) == std::future_status::ready) return true;
        // Opening a pipe for writing releases a reader stuck in its own open, and closing it gives
        // that reader the end of the file. Without this the wait below would never end, and
        // neither would the future's destructor.
        int unblock = ::open(file.c_str(), O_WRONLY);
        load.wait();
        ::close(unblock);
        return false;
    }
    // Counts instead of merely finding, so that a test can require one line about a problem and
    // not several.
    int warningsNaming(const std::string& what) {
        int n = 0;
        for (auto& e : eng::Log::entries())
            if (e.level == eng::LogLevel::Warning && e.message.find(what) != std::string::npos) ++n;
        return n;
    }
};
}  // namespace

TEST_F(ConfigTest, ReadsKeysAndValuesAndSaysWhereALineIsBad) {
    eng::Config c;
    // The blank third line counts, which puts the bad lines at 4 and 5. Spaces and the carriage
    // return around key and value are dropped, only the first '=' splits, and the last line needs
    // no line break.
    c.load(write("config.txt", "# a comment\n url = https://x.test/a=b \r\n\nno equals here\n=value\nlast=1"));
    EXPECT_EQ(c.get("url", ""), "https://x.test/a=b");
    EXPECT_EQ(c.get("last", ""), "1");
    EXPECT_EQ(c.get("missing", "fallback"), "fallback");
    EXPECT_EQ(warningsNaming("config.txt:4: expected key=value"), 1);
    EXPECT_EQ(warningsNaming("config.txt:5: expected key=value"), 1);
    eng::Config none;
    none.load((dir / "absent.txt").string());  // the file is optional: nothing to say
    EXPECT_EQ(eng::Log::count(eng::LogLevel::Warning), 2);
}

// A huge file or a named pipe planted as config.txt is refused with one line naming it, at
// once, and the defaults hold.
TEST_F(ConfigTest, AFileTooBigOrNotAPlainFileIsRefusedWithOneLineAndTheDefaultsHold) {
    // The key and the line break take the file 5 bytes over the limit. Its one line is well
    // formed, so a load that read just the beginning would set "key" and be caught below.
    std::string big = write("big.txt", "key=" + std::string(eng::Config::MAX_FILE_BYTES, 'x') + "\n");
    std::string pipe = (dir / "pipe.txt").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& file : {big, pipe}) {
        SCOPED_TRACE(file);
        eng::Log::clear();
        eng::Config c;
        ASSERT_TRUE(loadsWithoutWaiting(c, file));
        EXPECT_FALSE(c.has("key"));
        EXPECT_EQ(warningsNaming("config " + file + ": "), 1);
        // Together with the check above, this says that the line naming the file is the sole
        // warning.
        EXPECT_EQ(eng::Log::count(eng::LogLevel::Warning), 1);
    }
}

TEST_F(ConfigTest, ALoggedValueShowsItsFirstCharactersAndItsLength) {
    EXPECT_EQ(eng::Config::forLog("3-9-6"), "3-9-6");
    std::string huge(100000, 'y');
    std::string shown = eng::Config::forLog(huge);
    // The count is that of the whole value, not of the part left out.
    EXPECT_EQ(shown, std::string(eng::Config::LOGGED_VALUE_CHARS, 'y') + "... (100000 characters)");
}
