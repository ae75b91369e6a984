#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {
struct SettingsTest : ::testing::Test {
    fs::path dir;
    void SetUp() override {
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
    std::string file() const { return (dir / "sub" / "settings.txt").string(); }
    void write(const std::string& text) {
        fs::create_directories(dir / "sub");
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

TEST_F(SettingsTest, AnUnwritableFolderIsLoggedNotFatal) {
    write("x");
    Settings s((dir / "sub" / "settings.txt" / "inner").string());  // a file where a folder should be
    s.set("LENGUAGE", 1);
    EXPECT_EQ(s.get("LENGUAGE"), 1);  // kept in memory
    EXPECT_TRUE(Log::contains("cannot write", LogLevel::Error));
}
