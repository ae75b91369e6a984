#include "app/ScenarioRunner.h"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Model/MultilanguageStrings.h"
#include "app/ObjectProbe.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/FileText.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace toyshop {

using eng::RawPointerEvent;
using eng::Vec2;

namespace {
constexpr int64_t FINGER_BASE = 1000;  // raw device ids of scripted fingers
constexpr int DRAG_STEPS = 12;

std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}
}  // namespace

std::optional<std::string> ScenarioRunner::read(const std::string& file, std::vector<std::string>& lines) {
    std::string error;
    auto text = eng::readFileText(file, MAX_SCRIPT_BYTES, error);
    if (!text) return error;
    lines.clear();
    std::istringstream in(*text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return std::nullopt;
}

int ScenarioRunner::run() {
    for (size_t i = 0; i < lines_.size(); ++i) {
        std::string line = trim(lines_[i]);
        if (line.empty() || line[0] == '#') continue;
        if (!execute(line, static_cast<int>(i + 1))) return 1;
        if (engine_.quitting()) break;
    }
    return 0;
}

void ScenarioRunner::frames(int n) {
    for (int i = 0; i < n && !engine_.quitting(); ++i) engine_.frame();
}

// Counts the game's own time, whatever a frame lasts (a window's frames vary, and a screenshot
// makes one long). A wait ends at the frame nearest its end: on the fixed 1/60 s clock a wait
// of S seconds is S * 60 frames, rounded.
void ScenarioRunner::waitGameTime(float seconds) {
    constexpr double HALF_FIXED_STEP = 0.5 / 60.0;
    eng::World& world = engine_.world();
    const double end = world.time() + seconds;
    while (world.time() + HALF_FIXED_STEP < end && !engine_.quitting()) engine_.frame();
}

Vec2 ScenarioRunner::toPixels(Vec2 world) const {
    eng::Platform& p = engine_.platform();
    eng::Camera* cam = eng::Camera::main();
    Vec2 screen = cam ? cam->worldToScreenPoint({world.x, world.y, 0}).xy()
                      : Vec2{p.screenWidth() * 0.5f + world.x * 100, p.screenHeight() * 0.5f + world.y * 100};
    return {screen.x, static_cast<float>(p.screenHeight()) - screen.y};
}

void ScenarioRunner::pointer(RawPointerEvent::Kind kind, int64_t id, Vec2 world) {
    Vec2 px = toPixels(world);
    engine_.inject({kind, id, px.x, px.y});
}

eng::GameObject* ScenarioRunner::object(const std::string& name) const { return engine_.world().findAny(name); }

std::optional<Vec2> ScenarioRunner::pressPoint(eng::GameObject* obj) {
    if (!obj) return std::nullopt;
    return ObjectProbe::pressPoint(*obj);
}

bool ScenarioRunner::fail(int lineNo, const std::string& line, const std::string& expected, const std::string& found) {
    std::fprintf(stderr, "%s:%d: %s\n  expected: %s\n  found:    %s\n", file_.c_str(), lineNo, line.c_str(),
                 expected.c_str(), found.c_str());
    return false;
}

void ScenarioRunner::dump() {
    std::function<void(eng::GameObject*)> visit = [&](eng::GameObject* o) {
        if (!o->activeInHierarchy()) return;
        nlohmann::json j;
        j["path"] = o->path();
        j["name"] = o->name();
        j["tag"] = o->tag();
        j["layer"] = o->layer();
        eng::Vec3 p = o->transform()->position();
        j["x"] = p.x;
        j["y"] = p.y;
        if (auto r = ObjectProbe::screenRect(*o)) j["screen"] = {r->x, r->y, r->w, r->h};
        std::vector<std::string> types;
        for (auto& c : o->components()) types.push_back(c->typeName());
        j["components"] = types;
        std::cout << j.dump() << "\n";
        for (auto& c : o->children()) visit(c.get());
    };
    for (auto& r : engine_.world().roots()) visit(r.get());
    std::cout.flush();
}

int ScenarioRunner::numberOfWord(const std::string& word) {
    auto* strings = Model::MultilanguageStrings::instance.get();
    if (!strings) return -1;
    for (int d = 0; d <= 9; ++d) {
        try {
            if (strings->getText("numbers", d) == word) return d;
        } catch (const std::exception&) {
            return -1;
        }
    }
    return -1;
}

bool ScenarioRunner::execute(const std::string& line, int lineNo) {
    std::istringstream in(line);
    std::string cmd;
    in >> cmd;
    auto rest = [&] {
        std::string r;
        std::getline(in, r);
        return trim(r);
    };
    auto bad = [&](const std::string& what) { return fail(lineNo, line, what, "a malformed command"); };

    if (cmd == "wait") {
        float s = -1;
        if (!(in >> s) || !(s >= 0 && s <= MAX_WAIT_SECONDS)) return bad("wait SECONDS (0 to 3600)");
        waitGameTime(s);
        return true;
    }
    if (cmd == "frames") {
        int n = -1;
        if (!(in >> n) || n < 0 || n > MAX_WAIT_SECONDS * 60) return bad("frames N (0 to 216000)");
        frames(n);
        return true;
    }
    if (cmd == "down" || cmd == "move" || cmd == "up") {
        int id = -1;
        float x = 0, y = 0;
        if (!(in >> id >> x >> y) || id < 0) return bad(cmd + " ID X Y");
        auto kind = cmd == "down" ? RawPointerEvent::Kind::FingerDown
                    : cmd == "move" ? RawPointerEvent::Kind::FingerMove
                                    : RawPointerEvent::Kind::FingerUp;
        pointer(kind, FINGER_BASE + id, {x, y});
        frames(1);
        return true;
    }
    if (cmd == "click") {
        float x = 0, y = 0;
        if (!(in >> x >> y)) return bad("click X Y");
        pointer(RawPointerEvent::Kind::MouseMove, 0, {x, y});
        pointer(RawPointerEvent::Kind::MouseDown, 0, {x, y});
        frames(1);
        pointer(RawPointerEvent::Kind::MouseUp, 0, {x, y});
        frames(1);
        return true;
    }
    if (cmd == "tap" || cmd == "drag") {
        std::string name;
        in >> name;
        eng::GameObject* o = object(name);
        if (!o) return fail(lineNo, line, "an object named " + name, "none");
        auto from = pressPoint(o);
        if (!from) return fail(lineNo, line, name + " to be on screen", "nothing to press");
        Vec2 to = *from;
        if (cmd == "drag") {
            std::string a, b;
            in >> a;
            if (a.empty()) return bad("drag NAME TO (an object or X Y)");
            if (in >> b) {
                char* e1 = nullptr;
                char* e2 = nullptr;
                to = {std::strtof(a.c_str(), &e1), std::strtof(b.c_str(), &e2)};
                if (*e1 || *e2) return bad("drag NAME X Y");
            } else {
                auto target = pressPoint(object(a));
                if (!target) return fail(lineNo, line, "an object named " + a, "none");
                to = *target;
            }
        }
        pointer(RawPointerEvent::Kind::FingerDown, FINGER_BASE, *from);
        frames(1);
        if (cmd == "drag")
            for (int i = 1; i <= DRAG_STEPS; ++i) {
                float t = static_cast<float>(i) / DRAG_STEPS;
                pointer(RawPointerEvent::Kind::FingerMove, FINGER_BASE, *from + (to - *from) * t);
                frames(1);
            }
        pointer(RawPointerEvent::Kind::FingerUp, FINGER_BASE, to);
        frames(1);
        return true;
    }
    if (cmd == "tap-number-word") {
        // The parental gate's answer: NAME shows a number word ("seven,"), PREFIX + its digit is
        // the key to tap.
        std::string name, prefix;
        in >> name >> prefix;
        if (prefix.empty()) return bad("tap-number-word NAME PREFIX");
        eng::GameObject* o = object(name);
        auto shown = o ? ObjectProbe::text(*o) : std::nullopt;
        if (!shown) return fail(lineNo, line, name + " with a text label", "none");
        std::string word = *shown;
        if (!word.empty() && word.back() == ',') word.pop_back();
        int digit = numberOfWord(word);
        if (digit < 0) return fail(lineNo, line, "a number word", "\"" + word + "\"");
        return execute("tap " + prefix + std::to_string(digit), lineNo);
    }
    if (cmd == "expect-active" || cmd == "expect-inactive") {
        std::string name = rest();
        eng::GameObject* o = object(name);
        bool active = o && o->activeInHierarchy() && !o->destroyPending();
        if (cmd == "expect-active" && !active)
            return fail(lineNo, line, name + " active", o ? "inactive" : "no such object");
        if (cmd == "expect-inactive" && active) return fail(lineNo, line, name + " inactive", "active");
        return true;
    }
    if (cmd == "expect-text") {
        std::string name;
        in >> name;
        std::string text = rest();
        eng::GameObject* o = object(name);
        if (!o) return fail(lineNo, line, "an object named " + name, "none");
        auto shown = ObjectProbe::text(*o);
        if (!shown) return fail(lineNo, line, name + " with a text label", "no text label");
        if (*shown != text) return fail(lineNo, line, "\"" + text + "\"", "\"" + *shown + "\"");
        return true;
    }
    if (cmd == "expect-sound") {
        std::string clip = rest();
        if (clip.empty()) return bad("expect-sound CLIP");
        if (!eng::AudioLog::played(clip)) {
            std::string heard;
            for (auto& p : eng::AudioLog::plays()) heard += (heard.empty() ? "" : ", ") + p.clip;
            return fail(lineNo, line, "a play of " + clip, heard.empty() ? "no sound" : heard);
        }
        return true;
    }
    if (cmd == "expect-playing") {
        std::string clip = rest();
        if (clip.empty()) return bad("expect-playing CLIP");
        std::string playing;
        bool found = false;
        std::function<void(eng::GameObject*)> visit = [&](eng::GameObject* o) {
            for (auto& c : o->components()) {
                auto* source = dynamic_cast<eng::AudioSource*>(c.get());
                if (!source || !source->isPlaying() || !source->clip()) continue;
                const std::string& name = source->clip()->name;
                found = found || name.find(clip) != std::string::npos;
                playing += (playing.empty() ? "" : ", ") + name;
            }
            for (auto& ch : o->children()) visit(ch.get());
        };
        for (auto& r : engine_.world().roots()) visit(r.get());
        if (!found) return fail(lineNo, line, clip + " playing now", playing.empty() ? "nothing playing" : playing);
        return true;
    }
    if (cmd == "screenshot") {
        std::string file = rest();
        if (file.empty()) return bad("screenshot FILE.png");
        if (!engine_.screenshot(file)) return fail(lineNo, line, "a screenshot in " + file, "none written");
        return true;
    }
    if (cmd == "dump") {
        dump();
        return true;
    }
    return fail(lineNo, line, "a known command", "unknown command " + cmd);
}

}  // namespace toyshop
