// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/assets/Assets.h"
#include "engine/platform/Platform.h"

namespace fs = std::filesystem;
using eng::Assets;

namespace {

// A folder tree made for one test and removed after it.
struct Tree {
    fs::path root;
    Tree() {
        char name[] = "/tmp/toyshop-root-XXXXXX";
        root = mkdtemp(name);
    }
    ~Tree() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    fs::path game(const std::string& where) const {
        fs::create_directories(root / where / "Model");
        return root / where;
    }
};

}  // namespace

// The resources are found from the executable's folder, never from the current folder.
TEST(AssetsRootTest, ResourcesAreFoundFromTheExecutablesFolder) {
    Tree t;
    fs::create_directories(t.root / "prefix/bin");
    fs::path installed = t.game("prefix/share/toyshop/resources");
    fs::path decoy = t.game("elsewhere/resources");
    fs::path before = fs::current_path();
    fs::current_path(t.root / "elsewhere");
    EXPECT_EQ(Assets::locateRoot((t.root / "prefix/bin").string()), installed.string());
    // Beside the executable comes first: an unpacked folder that keeps everything together.
    fs::path beside = t.game("prefix/bin/resources");
    EXPECT_EQ(Assets::locateRoot((t.root / "prefix/bin").string()), beside.string());
    // An executable outside the build tree with nothing beside it finds no resources of the
    // current folder nor of the source tree.
    fs::create_directories(t.root / "empty/bin");
    std::string none = Assets::locateRoot((t.root / "empty/bin").string());
    EXPECT_NE(none, decoy.string());
    EXPECT_NE(none, std::string(TOYSHOP_SOURCE_RESOURCES));
    fs::current_path(before);
}

// The tests' own executable lives in the build tree, which reads the source tree's resources.
TEST(AssetsRootTest, AnExecutableOfTheBuildTreeReadsTheSourceTree) {
    std::string exeDir = eng::executableDir();
    ASSERT_FALSE(exeDir.empty());
    EXPECT_TRUE(fs::equivalent(exeDir, fs::path(TOYSHOP_BUILD_DIR))) << exeDir;
    EXPECT_EQ(Assets::locateRoot(exeDir), std::string(TOYSHOP_SOURCE_RESOURCES));
}
