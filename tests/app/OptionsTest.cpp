/*
 * Hands argument lists to parseOptions as a program's main would and checks both outcomes:
 * std::nullopt when everything was accepted, with the values then readable in Options, and
 * something else when an argument is refused. The accepted calls share one Options, so later
 * values replace earlier ones, while a refused list starts from a fresh one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/Options.h"

using toyshop::Options;

namespace {
std::optional<std::string> parse(std::vector<std::string> args, Options& o) {
    // The program's name takes the place of argv[0]. args is a copy of the caller's list and must
    // not grow after this line, as the argv pointers lead into its strings.
    args.insert(args.begin(), "toyshop");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return toyshop::parseOptions(static_cast<int>(argv.size()), argv.data(), o);
}
}  // namespace

TEST(Options, NumbersAndSizesAreTakenOnlyWhenWhollyRight) {
    Options o;
    EXPECT_EQ(parse({"--seconds", "2.5", "--seed", "18446744073709551615", "--window", "7680x4320"}, o), std::nullopt);
    EXPECT_FLOAT_EQ(*o.seconds, 2.5f);
    // The largest 64-bit value is still taken; one more, ending in 616, is among the refused.
    EXPECT_EQ(*o.seed, UINT64_MAX);
    EXPECT_EQ(o.width, 7680);
    EXPECT_EQ(o.height, 4320);
    // Exponents and a capital X are accepted, and 320 is still wide enough where 319 is refused
    // below.
    EXPECT_EQ(parse({"--seconds", "1e3", "--seed", "0", "--window", "320X200"}, o), std::nullopt);
    EXPECT_FLOAT_EQ(*o.seconds, 1000);
    EXPECT_EQ(o.renderer, "auto");
    for (const char* r : {"software", "gpu", "auto"}) {
        EXPECT_EQ(parse({"--renderer", r}, o), std::nullopt);
        EXPECT_EQ(o.renderer, r);
    }

    const std::vector<std::vector<std::string>> refused = {
        {"--seconds", "inf"}, {"--seconds", "nan"}, {"--seconds", "1e30"}, {"--seconds", "-1"}, {"--seconds", ""},
        {"--seconds", "0x10"}, {"--seconds", "2s"}, {"--seed", "-5"}, {"--seed", "18446744073709551616"},
        {"--seed", "99999999999999999999999"}, {"--seed", " 5"}, {"--seed", "+5"}, {"--seed", ""},
        {"--window", "800x600junk"}, {"--window", "16384x16384"}, {"--window", "800x"}, {"--window", "x600"},
        {"--window", "800*600"}, {"--window", "319x200"}, {"--window", "-800x600"}, {"--seconds"},
        {"--renderer", "fast"}, {"--renderer", "GPU"}, {"--renderer"},
    };
    for (auto& args : refused) {
        Options fresh;
        EXPECT_NE(parse(args, fresh), std::nullopt) << args[0] << " " << (args.size() > 1 ? args[1] : "");
    }
}
