/*
 * Checks that readFileText gives a file's whole content or nothing: when it refuses, it returns
 * std::nullopt and leaves the reason in error, without the path.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/FileText.h"

using namespace eng;
namespace fs = std::filesystem;

TEST(FileText, ReadsWholeFilesAndRefusesFoldersEndlessDevicesAndHugeFiles) {
    fs::path dir = fs::temp_directory_path() / ("toyshop-filetext-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The length of 4 keeps the zero byte in the text. A limit of 4 then accepts the file and 3
    // does not, so the limit itself is allowed.
    std::ofstream(dir / "small.txt", std::ios::binary) << std::string("a\0b\n", 4);
    {
        std::ofstream big(dir / "big.txt", std::ios::binary);
        // Writing one byte after the seek gives a file of 70001 bytes, above the 65536 allowed
        // below.
        big.seekp(70000);
        big << "x";
    }
    std::string error;
    EXPECT_EQ(readFileText((dir / "small.txt").string(), 4, error), std::string("a\0b\n", 4));
    EXPECT_EQ(readFileText((dir / "small.txt").string(), 3, error), std::nullopt);
    EXPECT_EQ(error, "bigger than 3 bytes; not read");

    struct Case {
        std::string path, error;
    };
    const std::vector<Case> refused = {
        {dir.string(), "is a folder, not a file"},
        {"/dev/zero", "bigger than 64 KB; not read"},  // a device that never ends, read in steps
        {(dir / "big.txt").string(), "bigger than 64 KB; not read"},
        {(dir / "none.txt").string(), "No such file or directory"},
    };
    for (auto& c : refused) {
        // Cleared so that the reason of the case before cannot pass for this one's.
        error.clear();
        EXPECT_EQ(readFileText(c.path, 64 * 1024, error), std::nullopt) << c.path;
        EXPECT_EQ(error, c.error) << c.path;
    }
    fs::remove_all(dir);
}
