// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace fs = std::filesystem;
using eng::Log;

namespace {

std::string contents(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct LogFolder : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        char name[] = "/tmp/toyshop-log-XXXXXX";
        dir = mkdtemp(name);
        Log::setEcho(false);
    }
    void TearDown() override {
        Log::closeFile();
        Log::setEcho(true);
        Log::clear();
        fs::remove_all(dir);
    }
};

}  // namespace

// Each session starts a new file in a folder it makes; the one before is kept, older ones go.
TEST_F(LogFolder, TheTwoLatestSessionsAreKept) {
    fs::path log = dir / "state/toyshop/toyshop.log";
    for (const char* session : {"first", "second", "third"}) {
        ASSERT_TRUE(Log::openFile(log.string()));
        EXPECT_EQ(Log::filePath(), log.string());
        Log::info(std::string(session) + " session");
        Log::debug("below the echo level: neither on stderr nor in the file");
        Log::closeFile();
    }
    EXPECT_EQ(contents(log), "[info] third session\n");
    EXPECT_EQ(contents(dir / "state/toyshop/toyshop.log.1"), "[info] second session\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(log.parent_path()), fs::directory_iterator{}), 2);
    EXPECT_TRUE(Log::filePath().empty());
}

// A chatty session stops its file at the cap with a line that says so; the game goes on logging.
TEST_F(LogFolder, AFileStopsAtItsCapAndSaysSo) {
    fs::path log = dir / "toyshop.log";
    ASSERT_TRUE(Log::openFile(log.string(), 1000));
    for (int i = 0; i < 100; ++i) Log::warning("line " + std::to_string(i) + " of a chatty session");
    std::string text = contents(log);
    EXPECT_LE(text.size(), 1000u);
    EXPECT_GT(text.size(), 900u);
    EXPECT_EQ(text.rfind("[warning] line 0 of", 0), 0u);
    EXPECT_NE(text.find("this file is full; the rest of the session goes to stderr only\n"), std::string::npos);
    EXPECT_TRUE(Log::contains("line 99 of"));
}

// A file that cannot be made leaves a warning and the log on stderr.
TEST_F(LogFolder, AnUnwritableFileIsAWarning) {
    std::ofstream(dir / "file") << "x";
    EXPECT_FALSE(Log::openFile((dir / "file/toyshop.log").string()));
    EXPECT_TRUE(Log::contains("cannot be written", eng::LogLevel::Warning));
    EXPECT_TRUE(Log::filePath().empty());
}

// A named pipe planted as the log, that cannot be moved aside (a folder holds the name of the
// session before), is refused at once: nothing reads it, and a wait for a reader would hold the start.
TEST_F(LogFolder, APipePlantedAsTheLogIsRefusedWithoutWaiting) {
    ASSERT_EQ(::mkfifo((dir / "toyshop.log").c_str(), 0600), 0);
    fs::create_directories(dir / "toyshop.log.1" / "full");
    auto open = std::async(std::launch::async, [&] { return Log::openFile((dir / "toyshop.log").string()); });
    if (open.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "the log waits on the pipe";
        ::close(::open((dir / "toyshop.log").c_str(), O_RDONLY | O_NONBLOCK));
    }
    EXPECT_FALSE(open.get());
    EXPECT_TRUE(Log::contains("toyshop.log: cannot be written (is a named pipe or a device, not a file)", eng::LogLevel::Warning));
}

// The file lies in the folder the command line named, else in the XDG state folder.
TEST(LogPath, TheDataFolderThenTheStateFolder) {
    std::string oldState = std::getenv("XDG_STATE_HOME") ? std::getenv("XDG_STATE_HOME") : "";
    std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    EXPECT_EQ(eng::sessionLogPath("/data"), "/data/toyshop.log");
    setenv("XDG_STATE_HOME", "/state", 1);
    setenv("HOME", "/home/parent", 1);
    EXPECT_EQ(eng::sessionLogPath(""), "/state/toyshop/toyshop.log");
    setenv("XDG_STATE_HOME", "relative", 1);  // not absolute: as if unset
    EXPECT_EQ(eng::sessionLogPath(""), "/home/parent/.local/state/toyshop/toyshop.log");
    unsetenv("XDG_STATE_HOME");
    EXPECT_EQ(eng::sessionLogPath(""), "/home/parent/.local/state/toyshop/toyshop.log");
    oldState.empty() ? unsetenv("XDG_STATE_HOME") : setenv("XDG_STATE_HOME", oldState.c_str(), 1);
    oldHome.empty() ? unsetenv("HOME") : setenv("HOME", oldHome.c_str(), 1);
}
