// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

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
    EXPECT_EQ(*o.seed, UINT64_MAX);
    EXPECT_EQ(o.width, 7680);
    EXPECT_EQ(o.height, 4320);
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
        {"--renderer", "fast"}, {"--renderer", "GPU"}, {"--renderer"}, {"--scene", ""}, {"--scene="},
        // A switch takes no value, nothing follows "--", and every word is an option.
        {"--headless=yes"}, {"--fullscreen="}, {"--", "extra"}, {"window", "800x600"}, {"-"}, {"--no-such-option"}, {"--=5"}, {"-x"},
    };
    for (auto& args : refused) {
        Options fresh;
        EXPECT_NE(parse(args, fresh), std::nullopt) << args[0] << " " << (args.size() > 1 ? args[1] : "");
    }
}

// As GNU programs take them: "--name=value" or "--name value", "--" ends the options.
TEST(Options, ValuesMayBeJoinedWithAnEqualsSignAndTwoDashesEndTheOptions) {
    Options o;
    EXPECT_EQ(parse({"--window=1024x768", "--script=a=b.txt", "--seed", "7", "--data-dir=", "--headless", "--"}, o),
              std::nullopt);
    EXPECT_EQ(o.width, 1024);
    EXPECT_EQ(o.script, "a=b.txt");  // only the first '=' parts name and value
    EXPECT_EQ(*o.seed, 7u);
    EXPECT_EQ(o.dataDir, "");
    EXPECT_TRUE(o.headless);
    // A value that looks like an option is still the value of the option before it.
    EXPECT_EQ(parse({"--scene", "--monkey"}, o), std::nullopt);
    EXPECT_EQ(o.scene, "--monkey");
    EXPECT_FALSE(o.monkey);
    EXPECT_EQ(parse({"--window=800x600junk"}, o), "--window needs WIDTHxHEIGHT from 320x200 to 7680x4320, not 800x600junk");
    Options v;
    EXPECT_EQ(parse({"--version"}, v), std::nullopt);
    EXPECT_TRUE(v.version);
    EXPECT_EQ(toyshop::versionText(), std::string("toyshop ") + TOYSHOP_VERSION + "\n");
}

// --help and the manual page say every option with what it takes and does; the page is sound roff.
TEST(Options, HelpAndTheManualPageDescribeEveryOption) {
    std::string help = toyshop::helpText(), man = toyshop::manPage();
    for (auto& s : toyshop::optionSpecs()) {
        EXPECT_NE(help.find(std::string("--") + s.name + (s.value ? std::string("=") + s.value : " ")), std::string::npos) << s.name;
        EXPECT_NE(help.find(std::string(s.help).substr(0, 20)), std::string::npos) << s.name;
        std::string dashed;
        for (char c : std::string("--") + s.name) dashed += c == '-' ? std::string("\\-") : std::string(1, c);
        EXPECT_NE(man.find(".B " + dashed), std::string::npos) << s.name;
    }
    for (size_t i = 0; i < help.size();) {
        size_t end = help.find('\n', i);
        EXPECT_LE(end - i, 79u) << help.substr(i, end - i);
        i = end + 1;
    }
    // No line of the page may start as a roff request by accident.
    for (size_t i = 0; i < man.size();) {
        size_t end = man.find('\n', i);
        std::string line = man.substr(i, end - i);
        if (!line.empty() && line[0] == '.') {
            EXPECT_TRUE(line.rfind(".TH ", 0) == 0 || line.rfind(".SH ", 0) == 0 || line == ".TP" || line == ".PP" ||
                        line.rfind(".B ", 0) == 0 || line.rfind(".I ", 0) == 0)
                << line;
        }
        i = end + 1;
    }
}
