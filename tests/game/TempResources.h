// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
// A resources root of its own for a test: small fixture tables instead of the shipped ones.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/Assets.h"

class TempResources {
public:
    TempResources() {
        static int counter = 0;
        root_ = std::filesystem::temp_directory_path() /
                ("toyshop-res-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(root_ / "Game");
        std::filesystem::create_directories(root_ / "Model");
        eng::Assets::instance().setRoot(root_.string());
    }
    ~TempResources() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
        eng::Assets::instance().setRoot(TOYSHOP_SOURCE_RESOURCES);
    }
    TempResources(const TempResources&) = delete;
    TempResources& operator=(const TempResources&) = delete;

    // Writes a file below the root ("Model/multilanguage-text.xml") and forgets cached assets.
    void write(const std::string& relativePath, const std::string& content) {
        auto file = root_ / relativePath;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
        eng::Assets::instance().clearCache();
    }

private:
    std::filesystem::path root_;
};
