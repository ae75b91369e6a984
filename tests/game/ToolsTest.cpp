// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "Helpers/Tools.h"
#include "Helpers/Vibration.h"
#include "TestWorld.h"

using eng::Color;
using eng::Vec2;

using Helpers::Tools;
namespace fs = std::filesystem;

namespace {

// Checks the static helpers of Tools and Vibration by known inputs and results: colours, number
// lists, angles, texts, segments, installed applications and a server's answer. Most are plain
// calls without a world; only the last two tests build a TestWorld, for the log and the platform.
// The random seed, the environment variables and the log are shared by the whole process, so the
// tests that use them seed, restore or clear them. Colour channels run from 0 to 1 and are
// compared with a small tolerance, since they come from bytes divided by 255.
void expectColor(Color c, float r, float g, float b, float a) {
    EXPECT_NEAR(c.r, r, 1e-6f);
    EXPECT_NEAR(c.g, g, 1e-6f);
    EXPECT_NEAR(c.b, b, 1e-6f);
    EXPECT_NEAR(c.a, a, 1e-6f);
}

}  // namespace

// Each pair of hex digits is one channel: D8 is 216 and 3A is 58, both divided by 255. Without a
// fourth pair alpha is 1.
TEST(ToolsTest, HexToColorReadsPrefixesAlphaAndCase) {
    expectColor(Tools::hexToColor("#FFD83A"), 1, 216 / 255.0f, 58 / 255.0f, 1);
    expectColor(Tools::hexToColor("#00000080"), 0, 0, 0, 128 / 255.0f);
    expectColor(Tools::hexToColor("FFFFFF"), 1, 1, 1, 1);
    expectColor(Tools::hexToColor("0xffd83a"), 1, 216 / 255.0f, 58 / 255.0f, 1);
    // Seven digits are left after the prefix, one short of a full alpha pair, so the last is
    // ignored.
    expectColor(Tools::hexToColor("#FFD83A7"), 1, 216 / 255.0f, 58 / 255.0f, 1);  // 7 characters: opaque
    // The third pair is a space and F, read as 15.
    expectColor(Tools::hexToColor("#FF00 F"), 1, 0, 15 / 255.0f, 1);  // white space around a pair
}

// Fewer than six digits after the prefix, or a character that is no hex digit, must throw. "1Z"
// matters because its first character is valid: a reader that stops at the first bad one would
// accept it as 1.
TEST(ToolsTest, HexToColorRaisesForShortOrBadText) {
    for (const char* bad : {"", "#", "#FFF", "0x12345", "#GG0000", "#1Z3456"})
        EXPECT_THROW(Tools::hexToColor(bad), std::invalid_argument) << bad;
}

// The end itself is left out in both directions, so 2 to -1 gives 2, 1, 0, and equal bounds give
// an empty list.
TEST(ToolsTest, ConsecutiveNumbersStepTowardsTheEndWithoutIt) {
    struct Case {
        int init, end;
        std::vector<int> want;
    } cases[] = {{0, 9, {0, 1, 2, 3, 4, 5, 6, 7, 8}}, {3, 3, {}}, {2, -1, {2, 1, 0}}, {5, 2, {5, 4, 3}}, {-2, 1, {-2, -1, 0}}};
    for (auto& c : cases) EXPECT_EQ(Tools::GenerateConsecutiveNumbers(c.init, c.end), c.want) << c.init << ".." << c.end;
}

// Empty and single-element lists come first, as the smallest inputs a shuffle must leave
// unchanged.
TEST(ToolsTest, ShuffleKeepsTheValuesAndFollowsTheSeed) {
    std::vector<int> empty, one{7};
    Tools::ShuffleNumbers(empty);
    Tools::ShuffleNumbers(one);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(one, std::vector<int>{7});

    eng::Random::seed(3);
    std::vector<int> a = Tools::GenerateConsecutiveNumbers(0, 9);
    Tools::ShuffleNumbers(a);
    // Sorting a copy shows that no value was lost or doubled, while a keeps its shuffled order for
    // the comparison below.
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, Tools::GenerateConsecutiveNumbers(0, 9));
    // The same seed and the same starting list must give the same order again.
    eng::Random::seed(3);
    std::vector<int> b = Tools::GenerateConsecutiveNumbers(0, 9);
    Tools::ShuffleNumbers(b);
    EXPECT_EQ(a, b);
    // Every value lands first about as often as the others.
    std::vector<int> firsts(9, 0);
    // 9000 shuffles of nine values put each one first about 1000 times. The standard deviation is
    // near 30, so the margin of 150 is about five of them; the seed above also makes the run
    // repeatable.
    for (int i = 0; i < 9000; ++i) {
        std::vector<int> n = Tools::GenerateConsecutiveNumbers(0, 9);
        Tools::ShuffleNumbers(n);
        ++firsts[static_cast<size_t>(n[0])];
    }
    for (int f : firsts) EXPECT_NEAR(f, 1000, 150);
}

// Degrees of the direction from the first point to the second, negative when the second lies
// lower: from (1, 1) to (0, 0) it is -135. At equal height the sign is positive, so straight left
// is 180.
TEST(ToolsTest, AngleIsSignedByTheSecondPointsHeight) {
    EXPECT_NEAR(Tools::AngleBetweenVector2({0, 0}, {0, -1}), -90, 1e-4);
    EXPECT_NEAR(Tools::AngleBetweenVector2({0, 0}, {-1, 0}), 180, 1e-4);
    EXPECT_NEAR(Tools::AngleBetweenVector2({0, 0}, {1, 1}), 45, 1e-4);
    EXPECT_NEAR(Tools::AngleBetweenVector2({1, 1}, {0, 0}), -135, 1e-4);
    // Two equal points have no direction; the result must be exactly 0, and a NaN would fail here.
    EXPECT_EQ(Tools::AngleBetweenVector2({2, 2}, {2, 2}), 0);
}

// Letters are handled as code points, since ñ and é take two bytes each in UTF-8. The literal
// "\xFF" "abc" is split because a, b and c would otherwise be read as further hex digits of the
// escape.
TEST(ToolsTest, TextHelpersAreUnicodeAware) {
    EXPECT_EQ(Tools::FirstLetterToUpper("a"), "A");
    EXPECT_EQ(Tools::FirstLetterToUpper(""), "");
    EXPECT_EQ(Tools::FirstLetterToUpper("hello world"), "Hello world");
    EXPECT_EQ(Tools::FirstLetterToUpper("ñandú"), "Ñandú");
    EXPECT_EQ(Tools::FirstLetterToUpper("é"), "É");
    EXPECT_EQ(Tools::RemoveDiacritics("canción"), "cancion");
    // Broken UTF-8 and NUL inside a text: no exception, and nothing after the NUL is lost.
    EXPECT_EQ(Tools::FirstLetterToUpper("\xFF" "abc"), "\xEF\xBF\xBD" "abc");  // the broken byte as U+FFFD
    // A lead byte with nothing after it is broken too and gives one U+FFFD.
    EXPECT_EQ(Tools::FirstLetterToUpper("\xC3"), "\xEF\xBF\xBD");
    // The length is passed because a plain literal would end at the NUL.
    EXPECT_EQ(Tools::FirstLetterToUpper(std::string("a\0b", 3)), std::string("A\0b", 3));
    // Ten bytes become nine: the two bytes of ó turn into a single o.
    EXPECT_EQ(Tools::RemoveDiacritics(std::string("a\0canci\xC3\xB3n", 10)), std::string("a\0cancion", 9));
    EXPECT_EQ(Tools::RemoveDiacritics("caf\xFF"), "caf\xFF");  // not UTF-8: left as it is
    EXPECT_EQ(Tools::RemoveDiacritics("calça, boné, três"), "calca, bone, tres");
    EXPECT_EQ(Tools::RemoveDiacritics("pantalón"), "pantalon");
    EXPECT_EQ(Tools::RemoveDiacritics("plain"), "plain");
}

// The result point starts at a value no case produces, so the first success must really write it.
TEST(ToolsTest, SegmentsIntersectOnlyWhenTheyMeet) {
    Vec2 at{-5, -5};
    EXPECT_TRUE(Tools::lineIntersection({0, 0}, {2, 2}, {0, 2}, {2, 0}, at));
    EXPECT_NEAR(at.x, 1, 1e-6);
    EXPECT_NEAR(at.y, 1, 1e-6);
    EXPECT_TRUE(Tools::lineIntersection({0, 0}, {1, 0}, {1, 0}, {1, 1}, at));  // touching ends
    EXPECT_NEAR(at.x, 1, 1e-6);
    EXPECT_NEAR(at.y, 0, 1e-6);
    // Shared by the three failing calls: a miss must leave the caller's point as it was.
    Vec2 untouched{7, 7};
    EXPECT_FALSE(Tools::lineIntersection({0, 0}, {2, 0}, {0, 1}, {2, 1}, untouched));  // parallel
    EXPECT_FALSE(Tools::lineIntersection({0, 0}, {2, 0}, {1, 0}, {3, 0}, untouched));  // collinear
    // The endless lines would meet at (1.5, 1.5), beyond the end of the first segment at (1, 1).
    EXPECT_FALSE(Tools::lineIntersection({0, 0}, {1, 1}, {3, 0}, {2, 1}, untouched));  // lines cross, segments not
    EXPECT_EQ(untouched, (Vec2{7, 7}));
}

// Builds its own home and system folders. The process id in the name keeps parallel runs apart,
// and remove_all clears what an earlier run may have left.
TEST(ToolsTest, InstalledApplicationsAreDesktopEntriesInTheXdgFolders) {
    fs::path root = fs::temp_directory_path() / ("toyshop-xdg-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "home" / "applications");
    fs::create_directories(root / "sys" / "applications" / "kde");
    std::ofstream(root / "sys" / "applications" / "org.example.Paint.desktop") << "[Desktop Entry]\nName=Paint\n";
    std::ofstream(root / "sys" / "applications" / "kde" / "blocks.desktop") << "[Desktop Entry]\nName=Blocks\n";
    std::ofstream(root / "sys" / "applications" / "org.example.Gone.desktop") << "[Desktop Entry]\nName=Gone\n";
    // The user's own entry comes first and removes the system's.
    std::ofstream(root / "home" / "applications" / "org.example.Gone.desktop") << "[Desktop Entry]\nHidden=true\n";
    std::ofstream(root / "secret.desktop") << "[Desktop Entry]\n";
    // An unset variable is kept as an empty text, which the end of the test turns back into unset.
    // The value is copied because getenv's pointer may not survive setenv.
    std::string oldHome = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    std::string oldDirs = std::getenv("XDG_DATA_DIRS") ? std::getenv("XDG_DATA_DIRS") : "";
    // Both variables are replaced, so the applications really installed on the machine have no
    // influence.
    setenv("XDG_DATA_HOME", (root / "home").c_str(), 1);
    setenv("XDG_DATA_DIRS", (root / "sys").c_str(), 1);

    EXPECT_TRUE(Tools::checkPackageAppIsPresent("org.example.Paint"));
    // A subfolder becomes part of the id, joined by a dash: kde/blocks.desktop is "kde-blocks".
    EXPECT_TRUE(Tools::checkPackageAppIsPresent("kde-blocks"));
    EXPECT_FALSE(Tools::checkPackageAppIsPresent("org.example.Gone"));
    // The beginning of an id is not enough; the whole must match.
    EXPECT_FALSE(Tools::checkPackageAppIsPresent("org.example"));
    EXPECT_FALSE(Tools::checkPackageAppIsPresent(""));
    EXPECT_FALSE(Tools::checkPackageAppIsPresent("../secret"));  // an id is never a path
    // Joined to either applications folder as a path, this would reach the secret.desktop that
    // does exist in the root.
    EXPECT_FALSE(Tools::checkPackageAppIsPresent("../../secret"));

    // Restored for the other tests of the same process.
    oldHome.empty() ? unsetenv("XDG_DATA_HOME") : setenv("XDG_DATA_HOME", oldHome.c_str(), 1);
    oldDirs.empty() ? unsetenv("XDG_DATA_DIRS") : setenv("XDG_DATA_DIRS", oldDirs.c_str(), 1);
    fs::remove_all(root);
}

// A status from 200 to 298 counts as success, so 299 is already refused. In the 70-space case the
// 14 characters of the marker would end at 84, past the 80 that are read, so it is not found.
TEST(ToolsTest, NetworkReadSeesOnlyTheFirstEightyCharactersOfASuccess) {
    EXPECT_TRUE(Tools::bodyCarriesMarker(200, "ok: toyshop-online", "toyshop-online"));
    EXPECT_TRUE(Tools::bodyCarriesMarker(298, "toyshop-online", "toyshop-online"));
    EXPECT_FALSE(Tools::bodyCarriesMarker(299, "toyshop-online", "toyshop-online"));
    EXPECT_FALSE(Tools::bodyCarriesMarker(199, "toyshop-online", "toyshop-online"));
    EXPECT_FALSE(Tools::bodyCarriesMarker(200, std::string(70, ' ') + "toyshop-online", "toyshop-online"));
    EXPECT_FALSE(Tools::bodyCarriesMarker(200, "", "toyshop-online"));
}

// The exception text must arrive as an error, and the quit request must make the next engine frame
// return false.
TEST(ToolsTest, PrintExceptionLogsAndAsksToQuit) {
    TestWorld tw;
    Tools::PrintIntArray({4, 2});
    EXPECT_TRUE(eng::Log::contains("4"));
    Tools::PrintException("the shelf fell");
    EXPECT_TRUE(eng::Log::contains("the shelf fell", eng::LogLevel::Error));
    EXPECT_TRUE(tw.platform.quitRequested());
    EXPECT_FALSE(tw.engine.frame());
    // The error was provoked on purpose and must not stay for later tests.
    eng::Log::clear();
}

// Calls each overload once. int64_t{30} picks the one that takes a duration, whose request can be
// seen in the log as "vibrate 30 ms"; none of the calls may log an error.
TEST(ToolsTest, VibrationWithoutADeviceDoesNothingButAnswersYes) {
    TestWorld tw;
    EXPECT_TRUE(Helpers::Vibration::HasVibrator());
    Helpers::Vibration::Vibrate(int64_t{30});
    Helpers::Vibration::InstantVibrate(20);
    Helpers::Vibration::Vibrate({0, 100, 50, 100}, -1);
    Helpers::Vibration::Vibrate();
    Helpers::Vibration::Cancel();
    EXPECT_TRUE(eng::Log::contains("vibrate 30 ms"));
    EXPECT_EQ(eng::Log::count(eng::LogLevel::Error), 0);
}
