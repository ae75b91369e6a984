#pragma once
#include <cstdint>
#include <optional>
#include <string>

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
    bool fullscreen = false;
    bool monkey = false;
    int drawEvery = 0;  // the headless monkey draws every N frames (0: never)
    std::string scene;  // start in this scene instead of the first of the list
    // How the window is drawn: "auto" (in software where there is no GPU), "software" or "gpu".
    std::string renderer = "auto";
    bool help = false;
};

// Parses the command line; returns an error message, or nothing when it is fine.
std::optional<std::string> parseOptions(int argc, char** argv, Options& out);
const char* usage();

}  // namespace toyshop
