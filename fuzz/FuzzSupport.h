// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
// What every fuzz target shares: a quiet log, a resources folder of its own in which the file
// under test is replaced by the input, and a headless platform.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/platform/HeadlessPlatform.h"

namespace fuzz {

// Nothing is printed, and the log is emptied before every input so that a long run keeps no
// lines and every input is judged on its own.
inline void quietLog() {
    static bool silenced = [] {
        eng::Log::setEcho(false);
        return true;
    }();
    (void)silenced;
    eng::Log::clear();
}

inline std::string text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// A resources root for one fuzzing process: Model/ holds links to the shipped folders named at
// construction, and write() puts the input where the loader looks for its file.
class ScratchResources {
public:
    explicit ScratchResources(std::initializer_list<const char*> linkedFolders) {
        namespace fs = std::filesystem;
        std::error_code ec;
        fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        root_ = base / ("toyshop-fuzz-" + std::to_string(::getpid()));
        fs::remove_all(root_, ec);
        fs::create_directories(root_ / "Model", ec);
        fs::create_directories(root_ / "Game", ec);
        for (const char* folder : linkedFolders)
            fs::create_directory_symlink(fs::path(TOYSHOP_SOURCE_RESOURCES) / "Model" / folder, root_ / "Model" / folder, ec);
        eng::Assets::instance().setRoot(root_.string());
        static std::string removeAtExit;
        removeAtExit = root_.string();
        std::atexit([] {
            std::error_code e;
            std::filesystem::remove_all(removeAtExit, e);
        });
    }

    void write(const std::string& relativePath, const uint8_t* data, size_t size) {
        std::ofstream(root_ / relativePath, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        eng::Assets::instance().clearCache();
    }
    std::string path(const std::string& relativePath) const { return (root_ / relativePath).string(); }

private:
    std::filesystem::path root_;
};

inline eng::HeadlessPlatform& platform() {
    static eng::HeadlessPlatform p(eng::HeadlessPlatform::Options{});
    return p;
}

}  // namespace fuzz
