// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace toyshop {

struct Options {
    // A simulated run longer than about eleven days is a typing mistake, and a window beyond 8K
    // would take gigabytes of memory before the first frame.
    static constexpr double MAX_SECONDS = 1'000'000;
    static constexpr uint64_t MAX_WIDTH = 7680, MAX_HEIGHT = 4320;

    bool headless = false;
    std::string script;
    std::optional<float> seconds;
    std::optional<uint64_t> seed;
    std::string dataDir;
    int width = 1280;
    int height = 720;
    bool windowGiven = false;  // --window was given (headless runs default to 1920x1080 otherwise)
    bool fullscreen = false;
    bool kiosk = false;  // full screen that only the game's Quit leaves, for this run
    bool monkey = false;
    bool monkeyGrownUp = false;  // the monkey also visits the parents' corner as a grown-up
    int drawEvery = 0;  // the headless monkey draws every N frames (0: never)
    std::string scene;  // start in this scene instead of the first of the list
    // How the window is drawn: "auto" (in software where there is no GPU), "software" or "gpu".
    std::string renderer = "auto";
    // One-switch play for this run, at the seconds a step the settings keep (else 2).
    bool switchPlay = false;
    bool help = false;
    bool version = false;
};

// One option of the command line: what --help, the man page and the parser know of it.
struct OptionSpec {
    const char* name;   // without its dashes: "window"
    const char* value;  // what it takes ("WxH"), or nullptr for a switch
    const char* help;   // what it does, one sentence or a few
    // Takes the value (empty for a switch) into the options; says what is wrong with it, if anything.
    std::function<std::optional<std::string>(Options&, const std::string&)> take;
};

// Every option, in the order --help and the man page list them.
const std::vector<OptionSpec>& optionSpecs();

// Parses the command line as GNU programs do: "--name value" or "--name=value", "--" ends the
// options; returns an error message, or nothing when it is fine.
std::optional<std::string> parseOptions(int argc, char** argv, Options& out);
// The synopsis line and the hint printed under an error.
const char* usage();
// What --help prints: the synopsis, a sentence on the game, and every option with its help.
std::string helpText();
// What --version prints.
std::string versionText();
// The manual page, toyshop(6), in roff, from the same list.
std::string manPage();

}  // namespace toyshop
