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
#include <thread>

#include "engine/core/FileText.h"
#include "engine/core/Log.h"
#include "engine/platform/Analytics.h"

using namespace eng;
namespace fs = std::filesystem;

TEST(FileText, ReadsWholeFilesAndRefusesFoldersPipesDevicesAndHugeFiles) {
    fs::path dir = fs::temp_directory_path() / ("toyshop-filetext-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "small.txt", std::ios::binary) << std::string("a\0b\n", 4);
    {
        std::ofstream big(dir / "big.txt", std::ios::binary);
        big.seekp(70000);
        big << "x";
    }
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    fs::create_symlink(dir / "pipe", dir / "link-to-pipe");
    std::string error;
    EXPECT_EQ(readFileText((dir / "small.txt").string(), 4, error), std::string("a\0b\n", 4));
    EXPECT_EQ(readFileText((dir / "small.txt").string(), 3, error), std::nullopt);
    EXPECT_EQ(error, "bigger than 3 bytes; not read");

    struct Case {
        std::string path, error;
    };
    const std::vector<Case> refused = {
        {dir.string(), "is a folder, not a file"},
        {"/dev/zero", "is a device, not a file"},
        {(dir / "pipe").string(), "is a named pipe, not a file"},  // nobody writes: an open that waits would never end
        {(dir / "link-to-pipe").string(), "is a named pipe, not a file"},
        {(dir / "big.txt").string(), "bigger than 64 KB; not read"},
        {(dir / "none.txt").string(), "No such file or directory"},
    };
    for (auto& c : refused) {
        // On a thread, so that a read that waits fails the test instead of holding it.
        auto read = std::async(std::launch::async, [&c] {
            std::string e;
            auto text = readFileText(c.path, 64 * 1024, e);
            return std::make_pair(text, e);
        });
        if (read.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            ADD_FAILURE() << c.path << ": the read waits";
            int unblock = ::open((dir / "pipe").c_str(), O_WRONLY);  // lets the waiting open go on
            read.wait();
            ::close(unblock);
            continue;
        }
        auto [text, e] = read.get();
        EXPECT_EQ(text, std::nullopt) << c.path;
        EXPECT_EQ(e, c.error) << c.path;
    }
    // A file to add to, opened the same way: a pipe planted there is refused at once too.
    EXPECT_LT(openRegularFile((dir / "pipe").string(), O_WRONLY | O_APPEND | O_CREAT, error), 0);
    int fd = openRegularFile((dir / "added.txt").string(), O_WRONLY | O_APPEND | O_CREAT, error);
    EXPECT_GE(fd, 0);
    if (fd >= 0) ::close(fd);
    fs::remove_all(dir);
}

// The analytics file is added to the same way: a named pipe planted there costs one line, no wait.
TEST(FileText, AnalyticsRefuseAPipePlantedAsTheirFileWithOneLine) {
    fs::path dir = fs::temp_directory_path() / ("toyshop-analytics-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::string pipe = (dir / "analytics.jsonl").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    eng::Log::setEcho(false);
    eng::Log::clear();
    eng::LocalAnalytics analytics(pipe);
    auto add = std::async(std::launch::async, [&] {
        analytics.customEvent("a", "b", "c");
        analytics.customEvent("a", "b", "d");
    });
    if (add.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "the analytics wait on the pipe";
        for (int i = 0; i < 2; ++i) ::close(::open(pipe.c_str(), O_RDONLY | O_NONBLOCK));
        add.wait();
    }
    EXPECT_EQ(analytics.events().size(), 2u);
    EXPECT_EQ(eng::Log::count(eng::LogLevel::Warning), 1);
    EXPECT_TRUE(eng::Log::contains(pipe + ": is a named pipe"));
    eng::Log::clear();
    eng::Log::setEcho(true);
    fs::remove_all(dir);
}
