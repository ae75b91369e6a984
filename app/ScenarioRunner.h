// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/Engine.h"

namespace toyshop {

// Runs a plain-text scenario, one command a line, against a running engine:
//   wait S | frames N | tap NAME | down ID X Y | move ID X Y | up ID X Y | drag NAME TO
//   click X Y | expect-active NAME | expect-inactive NAME | expect-text NAME TEXT
//   expect-sound CLIP | expect-playing CLIP | expect-whole [NAME...] | screenshot FILE.png | dump
//   key NAME | pad BUTTON | pad stick X Y | pad plug | expect-ring NAME | wait-ring NAME [S]
//   expect-ring-order NAME... [...] | expect-off-ring NAME... | ring-order | press-on NAME
//   press-number-word NAME PREFIX
// Positions are world units; NAME is an object's name or its path from the scene root.
class ScenarioRunner {
public:
    explicit ScenarioRunner(eng::Engine& engine) : engine_(engine) {}

    // A scenario is a page of commands; a bigger file is not one.
    static constexpr size_t MAX_SCRIPT_BYTES = 4u << 20;
    // The longest single wait, so that no line can hold the run for ever.
    static constexpr int MAX_WAIT_SECONDS = 3600;

    // The lines of a script file; the reason when it cannot be read.
    static std::optional<std::string> read(const std::string& file, std::vector<std::string>& lines);
    void setScript(std::string file, std::vector<std::string> lines) {
        file_ = std::move(file);
        lines_ = std::move(lines);
    }
    // Runs every command; returns the process exit code (0 when every expectation held).
    int run();

    // Where a tap or drag presses on an object, in world units.
    static std::optional<eng::Vec2> pressPoint(eng::GameObject* obj);

private:
    void cost(const std::string& label);
    static int numberOfWord(const std::string& word);
    bool execute(const std::string& line, int lineNo);
    bool focusCommand(const std::string& cmd, std::istringstream& in, const std::string& line, int lineNo);
    void frames(int n);
    void frame();
    void waitGameTime(float seconds);
    void pointer(eng::RawPointerEvent::Kind kind, int64_t id, eng::Vec2 world);
    eng::Vec2 toPixels(eng::Vec2 world) const;
    eng::GameObject* object(const std::string& name) const;
    bool fail(int lineNo, const std::string& line, const std::string& expected, const std::string& found);
    void dump();
    void forEachActive(const std::function<void(eng::GameObject&)>& f) const;
    // The smallest touch area a finger may be given on this screen, in pixels.
    float touchFloor() const;
    // What is cut, too small or covered: with names, those objects' pictures; without, every
    // touch area and every shown text.
    std::vector<std::string> wholeFaults(const std::vector<std::string>& names) const;
    eng::Platform& pf() const { return engine_.platform(); }

    eng::Engine& engine_;
    double costCpu_ = 0;
    long costFrame_ = -1;
    std::chrono::steady_clock::time_point costTime_{};
    double longestFrame_ = 0;  // seconds, since the last cost line
    std::string file_;
    std::vector<std::string> lines_;
};

}  // namespace toyshop
