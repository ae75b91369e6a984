// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

// A scenario script: read from a file as `--script` reads it, then run line by line against a
// small world of a camera, a touchable box with a word and a sound, and a hidden object. Waits and
// frame counts are shortened so that one input stays quick (their limits have tests of their own),
// the lines after three seconds of game time are left out (a long script of taps would otherwise
// run thousands of frames for each input), a dump is written once (it writes every object),
// screenshot lines are left out (they write files wherever the script says) and so are pad lines
// (they plug a controller into the process's SDL); a wait for the focus ring lasts a second at most.
#include <sstream>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "app/ScenarioRunner.h"
#include "app/Services.h"
#include "engine/core/Random.h"
#include "engine/platform/Engine.h"
#include "engine/scene/SceneReader.h"
#include "shell/ClassWideState.h"

namespace {

const char* SCENE = R"({"objects": [
  {"name": "Cam", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
  {"name": "Box", "position": [1, 0.5, 0], "components": [
    {"type": "BoxCollider2D", "size": [2, 2]},
    {"type": "SpriteRenderer", "sprite": "icon/toyshop"},
    {"type": "AudioSource", "clip": "sounds/key_click"},
    {"type": "PointerDownEvent", "onPointerDown": [{"target": "Box", "component": "AudioSource", "operation": "play"}]}],
   "children": [{"name": "Word", "components": [{"type": "TextLabel", "text": "ball", "size": 0.5}]}]},
  {"name": "Hidden", "active": false}
]})";

// The line as the harness runs it: long waits cut to a second, long frame runs to a second's worth.
std::string shortened(const std::string& line) {
    std::istringstream in(line);
    std::string cmd;
    double n = 0;
    in >> cmd;
    if (cmd == "screenshot" || cmd == "pad") return "";
    if (cmd == "wait-ring") {
        std::string name;
        in >> name;
        return "wait-ring " + name + " 1";
    }
    if ((cmd == "wait" || cmd == "frames") && (in >> n)) {
        if (cmd == "wait" && n > 1) return "wait 1";
        if (cmd == "frames" && n > 60) return "frames 60";
    }
    return line;
}

// About how many frames a line steps once shortened; lines that do not parse step none.
int framesOf(const std::string& line) {
    std::istringstream in(line);
    std::string cmd;
    double n = 0;
    in >> cmd;
    if (cmd == "wait") return (in >> n) && n > 0 ? static_cast<int>(n * 60 + 1) : 1;
    if (cmd == "frames") return (in >> n) && n > 0 ? static_cast<int>(n) : 0;
    if (cmd == "drag") return 14;
    if (cmd == "click" || cmd == "tap" || cmd == "tap-number-word") return 2;
    if (cmd == "wait-ring") return 61;
    if (cmd == "key" || cmd == "press-on" || cmd == "press-number-word") return 2;
    if (cmd == "down" || cmd == "move" || cmd == "up") return 1;
    return 0;
}

constexpr int FRAME_BUDGET = 180;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::ScratchResources resources({"sprites", "sounds", "fonts"});
    fuzz::quietLog();
    toyshop::resetClassWideState();
    eng::Random::seed(0);

    resources.write("script.txt", data, size);
    std::vector<std::string> lines;
    if (auto error = toyshop::ScenarioRunner::read(resources.path("script.txt"), lines)) {
        if (size <= toyshop::ScenarioRunner::MAX_SCRIPT_BYTES) std::abort();  // a script that fits is read
        return 0;
    }
    int budget = FRAME_BUDGET;
    bool dumped = false;
    for (auto& line : lines) {
        line = shortened(line);
        if (line.rfind("dump", 0) == 0) {
            if (dumped) line.clear();
            dumped = true;
        }
        if (budget < 0) line.clear();
        budget -= framesOf(line);
    }
    {
        eng::Engine engine(fuzz::platform());
        toyshop::installServices(engine.world());
        eng::SceneReader::build(engine.world(), eng::SceneReader::parse(SCENE, "fuzz"), "fuzz");
        toyshop::ScenarioRunner runner(engine);
        runner.setScript("fuzz", std::move(lines));
        runner.run();
    }
    toyshop::resetClassWideState();
    return 0;
}
