// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>

#include "engine/platform/Platform.h"

namespace fs = std::filesystem;

// What lies in an applications folder but is no entry of it is passed over, at once: a link out
// of the folder, a named pipe, a link to a device, a file far bigger than an entry; a folder named
// by a relative path in XDG_DATA_DIRS is no folder at all. A link to another entry inside counts.
TEST(DesktopEntryTest, OnlyPlainEntriesInsideTheFoldersOfAbsolutePathsCount) {
    fs::path root = fs::temp_directory_path() / ("toyshop-entries-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::path apps = root / "sys" / "applications";
    fs::create_directories(apps);
    fs::create_directories(root / "rel" / "applications");
    std::ofstream(apps / "org.example.Paint.desktop") << "[Desktop Entry]\nName=Paint\n";
    std::ofstream(root / "outside.desktop") << "[Desktop Entry]\nName=Outside\n";
    std::ofstream(root / "rel" / "applications" / "org.example.Relative.desktop") << "[Desktop Entry]\n";
    fs::create_symlink(root / "outside.desktop", apps / "org.example.Out.desktop");
    fs::create_symlink(apps / "org.example.Paint.desktop", apps / "org.example.Alias.desktop");
    fs::create_symlink("/dev/zero", apps / "org.example.Zero.desktop");
    ASSERT_EQ(::mkfifo((apps / "org.example.Pipe.desktop").c_str(), 0600), 0);
    {
        std::ofstream big(apps / "org.example.Big.desktop");
        big << "[Desktop Entry]\n";
        big.seekp(1 << 20);
        big << "\n";
    }
    std::string oldHome = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    std::string oldDirs = std::getenv("XDG_DATA_DIRS") ? std::getenv("XDG_DATA_DIRS") : "";
    fs::path oldCwd = fs::current_path();
    fs::current_path(root);
    setenv("XDG_DATA_HOME", "rel", 1);
    setenv("XDG_DATA_DIRS", ("rel:" + (root / "sys").string()).c_str(), 1);

    struct Case {
        const char* id;
        bool installed;
    } cases[] = {
        {"org.example.Paint", true}, {"org.example.Alias", true},  {"org.example.Out", false},
        {"org.example.Zero", false}, {"org.example.Pipe", false},  {"org.example.Big", false},
        {"org.example.Relative", false},
    };
    for (auto& c : cases) {
        auto look = std::async(std::launch::async, [&] { return eng::Platform::desktopApplicationInstalled(c.id); });
        if (look.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            ADD_FAILURE() << c.id << ": the lookup waits";
            ::close(::open((apps / "org.example.Pipe.desktop").c_str(), O_WRONLY));
            look.wait();
            continue;
        }
        EXPECT_EQ(look.get(), c.installed) << c.id;
    }

    fs::current_path(oldCwd);
    oldHome.empty() ? unsetenv("XDG_DATA_HOME") : setenv("XDG_DATA_HOME", oldHome.c_str(), 1);
    oldDirs.empty() ? unsetenv("XDG_DATA_DIRS") : setenv("XDG_DATA_DIRS", oldDirs.c_str(), 1);
    fs::remove_all(root);
}
