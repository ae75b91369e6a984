// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {
// Runs Settings against real files on disk: values read back by a second instance, then damaged,
// missing, oversized and unreachable files, and a link sitting at the temporary name. Each test
// gets its own folder, and starts with an empty log and echo off, because the tests count log
// lines as well as values. A test either leaves the folder unmade or puts a file there first, then
// opens Settings on file(), sets values and opens the same path again to see what reached the
// disk.
struct SettingsTest : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        // The process id and the test name together keep test processes running side by side out
        // of each other's folders.
        dir = fs::temp_directory_path() / ("toyshop-settings-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        Log::clear();
        Log::setEcho(false);
    }
    void TearDown() override {
        fs::remove_all(dir);
        Log::setEcho(true);
    }
    // SetUp does not make "sub", so a test that skips write() also checks that Settings makes the
    // folder.
    std::string file() const { return (dir / "sub" / "settings.txt").string(); }
    void write(const std::string& text) {
        fs::create_directories(dir / "sub");
        // The unnamed stream closes at the end of the statement, so the text is on disk before a
        // test opens Settings.
        std::ofstream(file(), std::ios::binary) << text;
    }
};
}  // namespace

TEST_F(SettingsTest, ValuesSurviveARestartAndTheFolderIsMade) {
    {
        Settings s(file());
        EXPECT_FALSE(s.has("LENGUAGE"));
        EXPECT_EQ(s.get("LENGUAGE", 5), 5);
        s.set("LENGUAGE", 1);
        s.set("music_model_config", 0);
        s.set("negative", -42);
    }
    Settings again(file());
    EXPECT_EQ(again.get("LENGUAGE"), 1);
    EXPECT_EQ(again.get("music_model_config"), 1 - 1);
    EXPECT_EQ(again.get("negative"), -42);
    EXPECT_FALSE(fs::exists(file() + ".tmp"));
}

TEST_F(SettingsTest, BrokenFilesGiveDefaultsOneLineAndAreRepairedByTheNextWrite) {
    std::string good = Settings::serialize({{"LENGUAGE", 2}, {"music_model_config", 1}});
    // The garbage text is given its length of 11 because it starts with a zero byte, where a plain
    // C string would end. 99999999999 is all digits but too big for a 32-bit int.
    const std::vector<std::string> broken = {
        good.substr(0, good.size() / 2),   // cut short mid-line
        good.substr(0, good.find("end")),  // cut short on a line boundary
        std::string("\x00\xff garbage\n", 11),
        "toyshop-settings 1\nLENGUAGE=abc\nend\n",
        "toyshop-settings 1\nLENGUAGE=99999999999\nend\n",
        "",
    };
    for (auto& text : broken) {
        Log::clear();
        write(text);
        Settings s(file());
        EXPECT_FALSE(s.has("LENGUAGE")) << text;
        // Counted before the set below, so the one warning comes from loading alone.
        EXPECT_EQ(Log::count(LogLevel::Warning), 1) << text;
        EXPECT_TRUE(Log::contains(file())) << text;
        s.set("LENGUAGE", 1);
        EXPECT_EQ(Settings(file()).get("LENGUAGE"), 1);
    }
}

TEST_F(SettingsTest, AMissingFileIsSilentDefaults) {
    Settings s(file());
    EXPECT_TRUE(s.values().empty());
    EXPECT_EQ(Log::entries().size(), 0u);
}

TEST_F(SettingsTest, AnUnusableFolderIsSaidOnceAndSettingsStayInMemory) {
    // This makes settings.txt a plain file, so no folder can be made at that path.
    write("x");
    std::string inner = (dir / "sub" / "settings.txt" / "inner").string();  // a file where a folder should be
    Settings s(inner);
    s.set("LENGUAGE", 1);
    // The second set shows that the warning is not repeated for each failed write.
    s.set("LENGUAGE", 2);
    EXPECT_EQ(s.get("LENGUAGE"), 2);
    EXPECT_TRUE(s.memoryOnly());
    EXPECT_EQ(Log::count(LogLevel::Warning), 1);
    EXPECT_TRUE(Log::contains("settings " + inner + ": cannot make the folder", LogLevel::Warning));
    EXPECT_EQ(Log::count(LogLevel::Error), 0);
}

TEST_F(SettingsTest, AHugeFileIsRefusedUnreadAndDefaultsAreUsed) {
    fs::create_directories(dir / "sub");
    {
        std::ofstream f(file(), std::ios::binary);
        f << "toyshop-settings 1\n";
        // Seeking past the end and writing there leaves a gap, so the file is MAX_FILE_BYTES + 14
        // bytes long: the offset of 10 plus the 4 bytes of the last line.
        f.seekp(static_cast<std::streamoff>(Settings::MAX_FILE_BYTES) + 10);  // sparse: costs no disk
        f << "end\n";
    }
    Settings s(file());
    EXPECT_TRUE(s.values().empty());
    EXPECT_TRUE(Log::contains("settings " + file() + ": bigger than 1 MB; not read; using defaults", LogLevel::Warning));
    s.set("LENGUAGE", 1);
    EXPECT_EQ(Settings(file()).get("LENGUAGE"), 1);
}

TEST_F(SettingsTest, APlantedLinkAtTheTemporaryFileIsRemovedNotFollowed) {
    fs::create_directories(dir / "sub");
    std::string victim = (dir / "victim.txt").string();
    std::ofstream(victim) << "keep me\n";
    // Opening the .tmp name for writing would follow this link and overwrite victim.txt.
    fs::create_symlink(victim, file() + ".tmp");
    Settings s(file());
    s.set("LENGUAGE", 2);
    std::ifstream in(victim);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "keep me");
    EXPECT_FALSE(fs::is_symlink(file()));
    // symlink_status looks at the link itself, while exists on a plain path would look at its
    // target.
    EXPECT_FALSE(fs::exists(fs::symlink_status(file() + ".tmp")));
    EXPECT_EQ(Settings(file()).get("LENGUAGE"), 2);
    EXPECT_EQ(Log::count(LogLevel::Warning) + Log::count(LogLevel::Error), 0);
}
