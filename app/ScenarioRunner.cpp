// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "app/ScenarioRunner.h"

#include <sys/resource.h>
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Model/MultilanguageStrings.h"
#include "app/ObjectProbe.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/FileText.h"
#include "engine/core/Log.h"
#include "engine/focus/Focus.h"
#include "engine/platform/Controls.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderable.h"
#include "engine/ui/RectTransform.h"

using eng::Vec2;

namespace toyshop {

using eng::RawPointerEvent;
using eng::Vec2;

namespace {
// Plays a scenario of text commands against the running engine: it injects touches, keys and
// controller input, lets frames pass and compares what the game shows or plays with what the line
// expects. run() trims the lines, skips blanks and comments and gives the rest to execute(), which
// chooses by the first word and leaves the focus ring to focusCommand(). Injected input is
// followed by a frame, in which the game can act on it. Failures go through fail(), whose false
// ends the run with status 1. frame() and cost() share the timing fields behind the cost lines.
constexpr int64_t FINGER_BASE = 1000;  // raw device ids of scripted fingers
constexpr int DRAG_STEPS = 12;

// Strips "\r" too, so a script with Windows line ends reads the same.
std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}
}  // namespace

// Returns an error message, or nothing on success. lines is replaced only once the file has been
// read, so a failure leaves it as it was.
std::optional<std::string> ScenarioRunner::read(const std::string& file, std::vector<std::string>& lines) {
    std::string error;
    auto text = eng::readFileText(file, MAX_SCRIPT_BYTES, error);
    if (!text) return error;
    lines.clear();
    std::istringstream in(*text);
    // Blank lines and comments are kept here, so that an index plus one is the line number in the
    // file.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return std::nullopt;
}

// Returns the exit status: 1 at the first command that fails, else 0.
int ScenarioRunner::run() {
    for (size_t i = 0; i < lines_.size(); ++i) {
        std::string line = trim(lines_[i]);
        if (line.empty() || line[0] == '#') continue;
        if (!execute(line, static_cast<int>(i + 1))) return 1;
        // Once the game is quitting, the remaining lines are not played and the run still counts
        // as passed.
        if (engine_.quitting()) break;
    }
    return 0;
}

// Ends early when the game quits, so fewer than n frames may run.
void ScenarioRunner::frames(int n) {
    for (int i = 0; i < n && !engine_.quitting(); ++i) frame();
}

// One frame, its real time noted for the next cost line.
void ScenarioRunner::frame() {
    // The steady clock does not jump when the system time is set. longestFrame_ keeps the maximum
    // until cost() puts it back to 0.
    auto start = std::chrono::steady_clock::now();
    engine_.frame();
    longestFrame_ = std::max(longestFrame_, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

// Counts the game's own time, whatever a frame lasts (a window's frames vary, and a screenshot
// makes one long). A wait ends at the frame nearest its end: on the fixed 1/60 s clock a wait
// of S seconds is S * 60 frames, rounded.
void ScenarioRunner::waitGameTime(float seconds) {
    // Half a frame of tolerance does the rounding. A wait of 0.02 s (1.2 frames) stops after one
    // frame, since 0.0167 + 0.0083 is past 0.02; a wait of 0.03 s (1.8 frames) goes on to a
    // second. A wait under half a frame runs none.
    constexpr double HALF_FIXED_STEP = 0.5 / 60.0;
    eng::World& world = engine_.world();
    const double end = world.time() + seconds;
    while (world.time() + HALF_FIXED_STEP < end && !engine_.quitting()) frame();
}

// World units to the pixels of a raw pointer event, as the camera stands at this moment.
Vec2 ScenarioRunner::toPixels(Vec2 world) const {
    eng::Platform& p = engine_.platform();
    eng::Camera* cam = eng::Camera::main();
    // Without a camera the world's origin is taken as the middle of the screen, at 100 pixels a
    // unit.
    Vec2 screen = cam ? cam->worldToScreenPoint({world.x, world.y, 0}).xy()
                      : Vec2{p.screenWidth() * 0.5f + world.x * 100, p.screenHeight() * 0.5f + world.y * 100};
    // The camera counts y from the bottom and pointer events count it from the top: on a screen
    // 1080 high, 1000 becomes 80.
    return {screen.x, static_cast<float>(p.screenHeight()) - screen.y};
}

void ScenarioRunner::pointer(RawPointerEvent::Kind kind, int64_t id, Vec2 world) {
    Vec2 px = toPixels(world);
    engine_.inject({kind, id, px.x, px.y});
}

eng::GameObject* ScenarioRunner::object(const std::string& name) const { return engine_.world().findAny(name); }

// Passes a null object on as an empty result, so what object() returns can be handed over
// unchecked.
std::optional<Vec2> ScenarioRunner::pressPoint(eng::GameObject* obj) {
    if (!obj) return std::nullopt;
    return ObjectProbe::pressPoint(*obj);
}

// Writes to stderr, apart from the dump and cost lines on stdout. The result is false throughout,
// so a command can end with "return fail(...)".
bool ScenarioRunner::fail(int lineNo, const std::string& line, const std::string& expected, const std::string& found) {
    std::fprintf(stderr, "%s:%d: %s\n  expected: %s\n  found:    %s\n", file_.c_str(), lineNo, line.c_str(),
                 expected.c_str(), found.c_str());
    return false;
}

namespace {
nlohmann::json rectJson(const eng::Rect& r) { return {r.x, r.y, r.w, r.h}; }

bool isUi(eng::GameObject& o) { return o.getComponent<eng::RectTransform>() != nullptr; }

// True when one is an ancestor of the other or both are the same object, as each walk starts at
// the object itself. Siblings are not related.
bool related(eng::GameObject* a, eng::GameObject* b) {
    for (eng::GameObject* p = a; p; p = p->parent())
        if (p == b) return true;
    for (eng::GameObject* p = b; p; p = p->parent())
        if (p == a) return true;
    return false;
}

bool overlaps(const eng::Rect& a, const eng::Rect& b) {
    // Strict comparisons: rectangles that only share an edge, such as x 0 to 10 and x 10 to 20, do
    // not overlap.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

std::string describe(const eng::Rect& r) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.0f, %.0f, %.0f x %.0f)", r.x, r.y, r.w, r.h);
    return buf;
}
}  // namespace

// Visits parents before their children. An object that is inactive or about to be destroyed is
// left out together with everything below it.
void ScenarioRunner::forEachActive(const std::function<void(eng::GameObject&)>& f) const {
    // A std::function rather than a plain lambda, because it has to call itself by name.
    std::function<void(eng::GameObject*)> visit = [&](eng::GameObject* o) {
        if (!o->activeInHierarchy() || o->destroyPending()) return;
        f(*o);
        for (auto& c : o->children()) visit(c.get());
    };
    for (auto& r : engine_.world().roots()) visit(r.get());
}

float ScenarioRunner::touchFloor() const {
    // 120 px on a 1920 x 1080 screen, in proportion on others, never below 48 px.
    float w = static_cast<float>(engine_.platform().screenWidth()), h = static_cast<float>(engine_.platform().screenHeight());
    // The tighter side decides: 1280 x 720 gives 120 * 0.667 = 80 px, 2400 x 1080 stays at 120 px,
    // and 640 x 360 would give 40 px and is raised to 48.
    return std::max(48.0f, 120.0f * std::min(w / 1920.0f, h / 1080.0f));
}

void ScenarioRunner::dump() {
    forEachActive([&](eng::GameObject& o) {
        nlohmann::json j;
        j["path"] = o.path();
        j["name"] = o.name();
        j["tag"] = o.tag();
        j["layer"] = o.layer();
        eng::Vec3 p = o.transform()->position();
        j["x"] = p.x;
        j["y"] = p.y;
        // "screen", "touch" and "text" are left out when there is no such rectangle; "touchable"
        // is written for each object.
        if (auto r = ObjectProbe::screenRect(o)) j["screen"] = rectJson(*r);
        auto touch = ObjectProbe::touchRect(o);
        j["touchable"] = touch.has_value();
        if (touch) j["touch"] = rectJson(*touch);
        if (auto t = ObjectProbe::textRect(o)) j["text"] = rectJson(*t);
        std::vector<std::string> types;
        for (auto& c : o.components()) types.push_back(c->typeName());
        j["components"] = types;
        // One compact JSON object a line, so the output can be read line by line.
        std::cout << j.dump() << "\n";
    });
    std::cout.flush();
}

// The digit whose word in the game's own string table equals this one, or -1 when none does, when
// the table is not loaded or when a lookup throws. The match is exact, so punctuation has to be
// taken off first.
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

// With names, checks only that those objects are shown and lie inside the camera's picture.
// Without names, goes through the active objects for cut or small touch areas and for cut or
// covered texts. An empty list means all is well.
std::vector<std::string> ScenarioRunner::wholeFaults(const std::vector<std::string>& names) const {
    std::vector<std::string> faults;
    auto view = ObjectProbe::visibleRect();
    if (!view) return {"no main camera"};
    // The UI too must lie inside the picture: on the black bars of a screen wider than the camera
    // allows, a button is as good as cut.
    constexpr float SLACK = 0.5f;  // pixels, for rounding
    if (!names.empty()) {
        for (auto& name : names) {
            eng::GameObject* o = object(name);
            // An unknown name, an inactive object and one with no rectangle all end as "not
            // shown".
            auto r = o && o->activeInHierarchy() ? ObjectProbe::screenRect(*o) : std::nullopt;
            if (!r) faults.push_back(name + ": not shown");
            else if (!view->holds(*r, SLACK)) faults.push_back(name + ": cut, at " + describe(*r));
        }
        return faults;
    }
    float floor = touchFloor();
    // What is drawn after a label, for finding what covers it.
    std::vector<eng::Renderable*> order;
    // Without a render system the order stays empty, and no text is reported as covered.
    if (auto* rs = engine_.world().findService<eng::RenderSystem>()) order = rs->drawOrder();
    forEachActive([&](eng::GameObject& o) {
        const eng::Rect area = *view;
        if (auto t = ObjectProbe::touchRect(o)) {
            if (!area.holds(*t, SLACK)) faults.push_back(o.path() + ": touch area cut, at " + describe(*t));
            // The shorter side counts: with a floor of 80 px, an area of 200 x 79.6 still passes
            // because of the slack, and one of 200 x 79 does not.
            if (std::min(t->w, t->h) < floor - SLACK)
                faults.push_back(o.path() + ": touch area " + describe(*t) + " smaller than " + std::to_string(static_cast<int>(floor)) + " px");
        }
        auto text = ObjectProbe::textRect(o);
        // This leaves only the visit to this object; the walk goes on with the next.
        if (!text) return;
        if (!area.holds(*text, SLACK)) faults.push_back(o.path() + ": text cut, at " + describe(*text));
        // Text in the UI is checked for being cut, but not for being covered.
        if (isUi(o)) return;
        auto* label = o.getComponent<eng::Renderable>();
        bool after = false;
        eng::Camera* cam = eng::Camera::main();
        // Walks from the back of the picture to the front. Renderers met before the label lie
        // beneath it and cannot cover it, so they are passed over until the label itself turns up.
        for (auto* r : order) {
            if (r == label) {
                after = true;
                continue;
            }
            // The label's own parents and children may overlap it without being reported.
            if (!after || !r->isActiveAndEnabled() || related(r->gameObject(), &o)) continue;
            auto b = r->worldBounds();
            // Compares bounding boxes, so a picture whose box reaches over the text counts even
            // where it is transparent.
            if (b && cam && overlaps(cam->worldToScreenRect(*b), *text))
                faults.push_back(o.path() + ": text covered by " + r->gameObject()->path());
        }
    });
    return faults;
}

// Runs one trimmed command and returns false when it is malformed or its expectation fails. The
// first word is read from the stream here, and each branch reads its own arguments from what is
// left.
bool ScenarioRunner::execute(const std::string& line, int lineNo) {
    std::istringstream in(line);
    std::string cmd;
    in >> cmd;
    // The remainder of the line with its inner spaces kept, for names and texts of several words.
    // In "expect-text Title Hello there" the name is read as one word and this gives "Hello
    // there".
    auto rest = [&] {
        std::string r;
        std::getline(in, r);
        return trim(r);
    };
    auto bad = [&](const std::string& what) { return fail(lineNo, line, what, "a malformed command"); };

    if (cmd == "wait") {
        float s = -1;
        // Written as "not within the range", so that a NaN, which fails each comparison, is
        // refused too.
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
        // The offset keeps scripted fingers apart from id 0, which click uses for the mouse.
        // Finger 0 has the same raw id as the finger of tap and drag.
        pointer(kind, FINGER_BASE + id, {x, y});
        frames(1);
        return true;
    }
    if (cmd == "click") {
        float x = 0, y = 0;
        if (!(in >> x >> y)) return bad("click X Y");
        // The mouse is brought to the point before the button goes down. Press and release fall in
        // different frames, so the button is held for one whole frame.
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
        // Both ends of a drag are worked out before the finger goes down; an object that moves
        // during the drag is not followed.
        auto from = pressPoint(o);
        if (!from) return fail(lineNo, line, name + " to be on screen", "nothing to press");
        Vec2 to = *from;
        if (cmd == "drag") {
            std::string a, b;
            in >> a;
            if (a.empty()) return bad("drag NAME TO (an object or X Y)");
            // Two words after the name are coordinates, a single one is the name of the target
            // object.
            if (in >> b) {
                char* e1 = nullptr;
                char* e2 = nullptr;
                to = {std::strtof(a.c_str(), &e1), std::strtof(b.c_str(), &e2)};
                // strtof stops at the first character it cannot use, so anything left over, as in
                // "12a", makes the command malformed.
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
                // Runs from 1/12 to 12/12, so the last move already reaches the target before the
                // finger is lifted. A drag 6 units to the right moves half a unit a frame.
                float t = static_cast<float>(i) / DRAG_STEPS;
                pointer(RawPointerEvent::Kind::FingerMove, FINGER_BASE, *from + (to - *from) * t);
                frames(1);
            }
        // For a tap, to is still the point that was pressed.
        pointer(RawPointerEvent::Kind::FingerUp, FINGER_BASE, to);
        frames(1);
        return true;
    }
    if (cmd == "tap-number-word" || cmd == "press-number-word") {
        // The parental gate's answer: NAME shows a number word ("seven,"), PREFIX + its digit is
        // the key to tap, or to walk the ring to and press.
        std::string name, prefix;
        in >> name >> prefix;
        if (prefix.empty()) return bad(cmd + " NAME PREFIX");
        eng::GameObject* o = object(name);
        auto shown = o ? ObjectProbe::text(*o) : std::nullopt;
        if (!shown) return fail(lineNo, line, name + " with a text label", "none");
        std::string word = *shown;
        if (!word.empty() && word.back() == ',') word.pop_back();
        int digit = numberOfWord(word);
        if (digit < 0) return fail(lineNo, line, "a number word", "\"" + word + "\"");
        // Runs the answer as a command of its own: with the prefix "Key", the text "seven,"
        // becomes "tap Key7". A failure there shows the built command under this line's number.
        return execute((cmd == "tap-number-word" ? "tap " : "press-on ") + prefix + std::to_string(digit), lineNo);
    }
    if (cmd == "expect-active" || cmd == "expect-inactive") {
        std::string name = rest();
        eng::GameObject* o = object(name);
        // An object waiting to be destroyed counts as inactive. A missing one does too, so
        // expect-inactive passes for a name that no longer exists.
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
        // The whole text must match exactly. With nothing after the name, the label is expected to
        // be empty.
        if (*shown != text) return fail(lineNo, line, "\"" + text + "\"", "\"" + *shown + "\"");
        return true;
    }
    if (cmd == "expect-sound") {
        std::string clip = rest();
        if (clip.empty()) return bad("expect-sound CLIP");
        // Asks the log of plays, not the audio sources; expect-playing below asks the sources.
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
        // Looks at inactive objects too, unlike forEachActive.
        std::function<void(eng::GameObject*)> visit = [&](eng::GameObject* o) {
            for (auto& c : o->components()) {
                auto* source = dynamic_cast<eng::AudioSource*>(c.get());
                if (!source || !source->isPlaying() || !source->clip()) continue;
                const std::string& name = source->clip()->name;
                // Part of the clip's name is enough. The walk goes on after a match, as the list
                // of playing clips is gathered along the way for the failure message.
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
        // "{size}" in the name becomes the screen's size, so one scenario serves every shape.
        for (size_t at; (at = file.find("{size}")) != std::string::npos;)
            file.replace(at, 6, std::to_string(pf().screenWidth()) + "x" + std::to_string(pf().screenHeight()));
        if (!engine_.screenshot(file)) return fail(lineNo, line, "a screenshot in " + file, "none written");
        return true;
    }
    if (cmd == "expect-whole") {
        std::vector<std::string> names;
        for (std::string n; in >> n;) names.push_back(n);
        auto faults = wholeFaults(names);
        if (faults.empty()) return true;
        std::string found;
        for (auto& f : faults) found += "\n    " + f;
        return fail(lineNo, line, names.empty() ? "every touch area and text whole on screen, touch areas at least " +
                                                      std::to_string(static_cast<int>(touchFloor())) + " px"
                                                : "these objects whole on screen",
                    std::to_string(faults.size()) + " faults on a " + std::to_string(pf().screenWidth()) + "x" +
                        std::to_string(pf().screenHeight()) + " screen:" + found);
    }
    if (cmd == "dump") {
        dump();
        return true;
    }
    if (cmd == "key" || cmd == "pad" || cmd == "expect-ring" || cmd == "wait-ring" || cmd == "expect-ring-order" ||
        cmd == "ring-order" || cmd == "expect-off-ring" || cmd == "press-on")
        return focusCommand(cmd, in, line, lineNo);
    if (cmd == "cost") {
        cost(rest());
        return true;
    }
    // An unknown word fails the run, so a misspelled expectation cannot pass unnoticed.
    return fail(lineNo, line, "a known command", "unknown command " + cmd);
}

// The focus ring's commands: keys and a game controller's buttons pressed, and where the ring is.
bool ScenarioRunner::focusCommand(const std::string& cmd, std::istringstream& in, const std::string& line, int lineNo) {
    auto bad = [&](const std::string& what) { return fail(lineNo, line, what, "a malformed command"); };
    eng::Focus& focus = eng::Focus::of(engine_.world());
    auto pathOf = [](eng::GameObject* o) { return o ? o->path() : std::string("nothing"); };
    if (cmd == "key") {
        std::string name;
        in >> name;
        auto control = eng::controlForKeyName(name);
        if (!control) return bad("key NAME (Up, Down, Left, Right, Tab, Shift+Tab, Space, Return, Escape)");
        engine_.inject(eng::ControlPress{*control, eng::ControlPress::Device::Keyboard});
        frames(1);
        return true;
    }
    if (cmd == "pad") {
        std::string what;
        in >> what;
        eng::Controllers* pads = pf().controllers();
        // Each pad command attaches the virtual controller first, so a script need not begin with
        // "pad plug".
        if (!pads || !pads->attachVirtual()) return fail(lineNo, line, "a virtual game controller", "none to be had");
        if (pads->count() == 0) frames(1);  // plugged in: the game opens it at the next frame
        if (what == "plug") return true;
        bool ok = false;
        if (what == "stick") {
            float x = 0, y = 0;
            if (!(in >> x >> y)) return bad("pad stick X Y (-1 to 1, y down)");
            ok = pads->setVirtualStick(x, y);
            frames(1);
            // The stick goes back to the centre after one frame, which makes the command a single
            // push. The "ok &&" keeps a failure of the first call from being hidden by the second.
            ok = ok && pads->setVirtualStick(0, 0);
        } else {
            // Pressed for one frame and then let go, as with the stick; the frame after the check
            // below lets the game see the release.
            ok = pads->setVirtualButton(what, true);
            frames(1);
            ok = ok && pads->setVirtualButton(what, false);
        }
        if (!ok) return bad("pad plug | pad BUTTON (a, b, x, y, start, dpup, dpdown, dpleft, dpright) | pad stick X Y");
        frames(1);
        return true;
    }
    if (cmd == "expect-off-ring") {
        // While the ring is shown, its current targets are the path; otherwise they are collected
        // afresh, since there may be no up-to-date list.
        const auto& walked = focus.ringShown() ? focus.targets() : focus.collect();
        for (std::string n; in >> n;) {
            eng::GameObject* o = object(n);
            for (auto& t : walked)
                if (o && t.object.get() == o) return fail(lineNo, line, n + " never on the ring's path", "on it");
        }
        return true;
    }
    if (cmd == "ring-order" || cmd == "expect-ring-order") {
        std::vector<eng::GameObject*> shown;
        for (auto& t : focus.ringShown() ? focus.targets() : focus.collect()) shown.push_back(t.object.get());
        std::string found;
        for (auto* o : shown) found += (found.empty() ? "" : " ") + pathOf(o);
        if (cmd == "ring-order") {
            std::printf("ring-order: %s\n", found.c_str());
            std::fflush(stdout);
            return true;
        }
        // A last "..." lets the ring go on to anything after the names given.
        std::vector<eng::GameObject*> wanted;
        std::string expected;
        bool more = false;
        for (std::string n; in >> n;) {
            expected += (expected.empty() ? "" : " ") + n;
            if (n == "...") more = true;
            else wanted.push_back(object(n));
        }
        // Cuts the ring to the length asked for: "A B ..." matches a ring of A B C D. A ring
        // shorter than the names is left alone and fails the comparison.
        if (more && shown.size() > wanted.size()) shown.resize(wanted.size());
        if (wanted != shown) return fail(lineNo, line, expected, found);
        return true;
    }
    std::string name;
    in >> name;
    eng::GameObject* o = object(name);
    if (!o) return fail(lineNo, line, "an object named " + name, "none");
    if (cmd == "press-on") {
        // As a child with a keyboard: Tab until the ring is on it, then Space.
        const size_t most = focus.collect().size() + 1;
        // The bound ends the walk when the ring cannot reach the object: with 5 targets, Tab is
        // pressed at most 6 times. If the ring is there already, no Tab is sent.
        for (size_t i = 0; i < most && focus.focused() != o; ++i) {
            engine_.inject(eng::ControlPress{eng::ControlPress::Control::Next, eng::ControlPress::Device::Keyboard});
            frames(1);
        }
        if (focus.focused() != o) return fail(lineNo, line, "the ring to reach " + name, pathOf(focus.focused()));
        engine_.inject(eng::ControlPress{eng::ControlPress::Control::Act, eng::ControlPress::Device::Keyboard});
        frames(1);
        return true;
    }
    if (cmd == "wait-ring") {
        // Stays at 60 when the line ends after the name, because reading at the end of a stream
        // does not touch the variable.
        float seconds = 60;
        in >> seconds;
        // Counted in game time, so a headless run does not really wait this long. A negative
        // number becomes 0 and the ring is checked at once.
        const double end = engine_.world().time() + std::clamp(seconds, 0.0f, static_cast<float>(MAX_WAIT_SECONDS));
        while (focus.focused() != o && engine_.world().time() < end && !engine_.quitting()) frames(1);
    }
    // wait-ring ends here as well, so a wait that ran out is reported like a failed expect-ring.
    if (focus.focused() != o) return fail(lineNo, line, "the ring on " + name, pathOf(focus.focused()));
    return true;
}

namespace {
// The process's resident memory in MB, from /proc; negative where the system does not say.
double residentMb() {
    long pages = 0, resident = -1;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        // The file starts with the total size and then the resident size, both in pages; the first
        // is read only to get at the second.
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = -1;
        std::fclose(f);
    }
    // Pages times the page size: 25600 pages of 4096 bytes are 100 MB.
    return resident < 0 ? -1.0 : static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

// What the heap holds: the bytes handed out (arenas and big blocks mapped on their own) and the
// free bytes the arenas keep for later; false where the C library does not say.
bool heapMb(double& used, double& kept) {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 33)
    // mallinfo2 came with glibc 2.33 and counts in size_t; the int fields of the older mallinfo
    // overflow on large heaps.
    const struct mallinfo2 m = mallinfo2();
    used = static_cast<double>(m.uordblks + m.hblkhd) / 1048576.0;
    kept = static_cast<double>(m.fordblks) / 1048576.0;
    return true;
#else
    (void)used, (void)kept;
    return false;
#endif
}
}  // namespace

// Process CPU time (every thread, the driver's included) per frame since the last cost line, and
// the resident memory now.
void ScenarioRunner::cost(const std::string& label) {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    // Time in the program's own code plus time the kernel spent on its behalf.
    double cpu = seconds(u.ru_utime) + seconds(u.ru_stime);
    long frame = engine_.world().frameCount();
    // The memory now: resident, the heap, the pictures' textures (in the heap for a software
    // renderer) and the objects alive.
    std::string memory;
    char part[96];
    if (double mb = residentMb(); mb >= 0) {
        std::snprintf(part, sizeof part, "%.1f MB resident", mb);
        memory = part;
    }
    if (double used = 0, kept = 0; heapMb(used, kept)) {
        std::snprintf(part, sizeof part, "%s%.2f MB heap in use, %.2f MB heap free", memory.empty() ? "" : ", ", used,
                      kept);
        memory += part;
    }
    const auto pictures = eng::Assets::instance().pictureMemory();
    std::snprintf(part, sizeof part, "%s%zu textures of %zu pictures, %.1f MB; %zu objects", memory.empty() ? "" : ", ",
                  pictures.textures, pictures.sprites, static_cast<double>(pictures.textureBytes) / 1048576.0,
                  engine_.world().objectCount());
    memory += part;
    const auto now = std::chrono::steady_clock::now();
    // The frames shown a second of real time and the longest frame (a window paces itself to the
    // display; headless runs as fast as it can).
    const double real = std::chrono::duration<double>(now - costTime_).count();
    // A negative costFrame_ means there is no earlier cost line to measure from, and with no frame
    // since then the averages would divide by zero; in both cases only the memory is printed.
    // Otherwise 1.2 s of CPU over 600 frames gives 2.00 ms a frame.
    if (costFrame_ >= 0 && frame > costFrame_)
        std::printf("cost %s: %.2f ms of process CPU per frame over %ld frames, %.1f frames a second, longest %.1f ms, %s\n",
                    label.c_str(), (cpu - costCpu_) * 1000.0 / static_cast<double>(frame - costFrame_),
                    frame - costFrame_, real > 0 ? static_cast<double>(frame - costFrame_) / real : 0.0,
                    longestFrame_ * 1000.0, memory.c_str());
    else
        std::printf("cost %s: %s\n", label.c_str(), memory.c_str());
    std::fflush(stdout);
    // The next cost line measures from here. These are stored after printing, since the figures
    // above are differences from the old values.
    costCpu_ = cpu;
    costFrame_ = frame;
    costTime_ = now;
    longestFrame_ = 0;
}

}  // namespace toyshop
