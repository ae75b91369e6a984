// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "app/Monkey.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>

#include "app/LocalWebServer.h"
#include "app/ObjectProbe.h"
#include "engine/core/BackgroundTasks.h"
#include "engine/core/Log.h"
#include "engine/focus/Focus.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UIButton.h"
#include "Model/ParentalControl.h"
#include "input/TapGameObject.h"
#include "input/TouchGameObjectComplete.h"
#include "minigames/market/Bills.h"
#include "minigames/market/GameControllerMarket.h"
#include "minigames/market/Scanner.h"
#include "minigames/rack/GameControllerCashRegister.h"
#include "minigames/table/GameControllerTable.h"
#include "motion/ModalAnimation.h"
#include "shell/Game.h"
#include "shell/GameControllerPractice.h"
#include "shell/GameModel.h"
#include "shell/MainModel.h"

using eng::Vec2;

namespace toyshop {

using eng::RawPointerEvent;
using eng::Vec2;
using Kind = RawPointerEvent::Kind;

namespace {

constexpr float WARM_UP = 3.0f;           // the rack fills its places first
constexpr float QUIET_AFTER = 3.0f;       // seconds without input before a quiet count is taken
constexpr float LONGEST_BUSY = 20.0f;     // a still spell comes at least this often
constexpr float FINALE = 8.0f;            // a minigame that hands over celebrates for up to this long
constexpr size_t OBJECT_CEILING = 5000;   // far above anything a screen of the game needs
constexpr int HANG_SECONDS = 60;          // wall-clock time one frame may take before it is a hang
constexpr int FINISH_DRAG_FRAMES = 12;
constexpr size_t MAX_FAILURES_SHOWN = 5;
constexpr float VISITS_APART_LEAST = 15.0f;  // seconds of a child's play between the grown-up's visits
constexpr float VISITS_APART_MOST = 90.0f;
constexpr int PANEL_PRESSES_MOST = 4;       // buttons a visit presses on the parents' panel

// The grown-ups' corner on the main screen, as tools/scenes/parents.py names it.
constexpr const char* GATE = "UI/GatePanel";
constexpr const char* PARENTS_PANEL = "UI/ParentsPanel";
constexpr const char* PANEL_CARD = "UI/ParentsPanel/Card";
constexpr const char* CORNER_PANELS[] = {"UI/GatePanel", "UI/ParentsPanel", "UI/PrivacyPanel", "UI/NoNetworkPanel",
                                         "UI/DiagnosticsPanel"};
// What a visit never presses: quitting ends the run.
constexpr const char* NEVER_PRESSED[] = {"UI/ParentsPanel/Card/Quit"};
constexpr const char* PRACTICE_MINIGAME_NAMES[] = {"", "Rack", "Checkout", "Table"};

// Aborts the process when the frame counter stops moving: a frame that never returns is a hang,
// and a hang is as bad as a crash for a child in front of the screen. A thread watches the counter;
// where there are no threads (a browser page built without them) nothing can watch a frame that
// never returns (the browser reports a page that stops answering, and the browser tests have their
// own time limit), so each frame's beat checks how long the last one took instead.
class Watchdog {
public:
    explicit Watchdog(const std::atomic<long>& frames) : frames_(frames) {
        if constexpr (eng::WORKER_THREADS) thread_ = std::thread([this] { watch(); });
    }
    ~Watchdog() {
        if (!thread_.joinable()) return;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

    void beat() {
        if constexpr (eng::WORKER_THREADS) return;  // the thread watches the frame counter by itself
        auto now = std::chrono::steady_clock::now();
        if (now - last_ > std::chrono::seconds(HANG_SECONDS)) hang("took more than", frames_.load());
        last_ = now;
    }

private:
    [[noreturn]] static void hang(const char* what, long frame) {
        std::fprintf(stderr, "monkey: frame %ld %s %d s: the game hangs\n", frame, what, HANG_SECONDS);
        std::fflush(stderr);
        std::abort();
    }

    void watch() {
        std::unique_lock<std::mutex> lock(mutex_);
        long seen = frames_.load();
        auto since = std::chrono::steady_clock::now();
        while (!wake_.wait_for(lock, std::chrono::seconds(1), [this] { return stop_; })) {
            long now = frames_.load();
            if (now != seen) {
                seen = now;
                since = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - since > std::chrono::seconds(HANG_SECONDS)) {
                hang("has not finished after", now + 1);
            }
        }
    }

    const std::atomic<long>& frames_;
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::thread thread_;
};

void visit(eng::GameObject* o, const std::function<void(eng::GameObject&)>& fn) {
    if (!o->activeInHierarchy() || o->destroyPending()) return;
    fn(*o);
    for (auto& c : o->children()) visit(c.get(), fn);
}

bool touchable(eng::GameObject& o) {
    // The grown-ups' hidden keys are not there for a child to aim at (a stray tap may still hit).
    if (o.name().rfind("HiddenKey", 0) == 0) return false;
    if (auto* c = o.getComponent<eng::Collider2D>(); c && c->isActiveAndEnabled()) return true;
    if (auto* b = o.getComponent<eng::UIButton>(); b && b->isActiveAndEnabled()) return true;
    return false;
}

}  // namespace

Monkey::Monkey(eng::Engine& engine, uint64_t seed, int drawEvery, bool grownUp)
    : engine_(engine), seed_(seed), state_(seed ^ 0x6d6f6e6b6579ULL), drawEvery_(drawEvery), grownUp_(grownUp) {
    for (int i = 0; i < 4; ++i) next();
    // The privacy text's requests stay on this machine: the grown-up's go to a server of its
    // own, a child's (should play ever get there) to a port nobody listens on.
    eng::Config& config = engine_.platform().config();
    if (grownUp_) server_ = std::make_unique<LocalWebServer>();
    bool served = server_ && server_->running();
    if (grownUp_ && !served) fail("the grown-up's local server for the privacy text does not start");
    auto setDefault = [&](const char* key, const std::string& value) {
        if (!config.has(key)) config.set(key, value);
    };
    setDefault("network_test_url", served ? server_->url("/check") : "https://127.0.0.1:1/");
    setDefault("privacy_policy_url", served ? server_->url("/policy") : "https://127.0.0.1:1/");
    if (served) setDefault("network_test_marker", LocalWebServer::MARKER);
    // A request completes at a frame the monkey's own draws pick, the same in every run.
    if (auto* tasks = engine_.world().findService<eng::BackgroundTasks>()) tasks->setCompletionFrames(1 + below(30));
    auto* headless = dynamic_cast<eng::HeadlessPlatform*>(&engine_.platform());
    if (drawEvery_ > 0 && headless) headless->enableRendering();
    else drawEvery_ = 0;
}

Monkey::~Monkey() = default;

// ---- random draws of our own, so the game's generator sees the same sequence as without us ----

uint64_t Monkey::next() {
    // splitmix64: small, fast and the same everywhere.
    uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

float Monkey::uniform(float lo, float hi) {
    return lo + (hi - lo) * static_cast<float>(next() >> 40) / static_cast<float>(1ULL << 24);
}

int Monkey::below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<uint64_t>(n)); }

bool Monkey::chance(float p) { return uniform(0, 1) < p; }

// ---- where to press ----------------------------------------------------------------------------

Vec2 Monkey::toPixels(Vec2 world) const {
    eng::Platform& p = engine_.platform();
    eng::Camera* cam = eng::Camera::main();
    Vec2 screen = cam ? cam->worldToScreenPoint({world.x, world.y, 0}).xy()
                      : Vec2{p.screenWidth() * 0.5f + world.x * 100, p.screenHeight() * 0.5f + world.y * 100};
    return {screen.x, static_cast<float>(p.screenHeight()) - screen.y};
}

std::vector<Vec2> Monkey::touchablePoints(const std::function<bool(eng::GameObject&)>& only) const {
    std::vector<Vec2> out;
    float w = static_cast<float>(engine_.platform().screenWidth());
    float h = static_cast<float>(engine_.platform().screenHeight());
    for (auto& root : engine_.world().roots())
        visit(root.get(), [&](eng::GameObject& o) {
            if (!touchable(o) || (only && !only(o))) return;
            auto world = ObjectProbe::pressPoint(o);
            if (!world) return;
            Vec2 px = toPixels(*world);
            if (px.x >= 0 && px.y >= 0 && px.x <= w && px.y <= h) out.push_back(px);
        });
    return out;
}

std::vector<Vec2> Monkey::toyPoints(bool holds) const {
    return touchablePoints([holds](eng::GameObject& o) {
        return holds ? o.getComponent<TouchGameObjectComplete>() != nullptr : o.getComponent<TapGameObject>() != nullptr;
    });
}

std::vector<Vec2> Monkey::objectPoints() const {
    std::vector<Vec2> out;
    float w = static_cast<float>(engine_.platform().screenWidth());
    float h = static_cast<float>(engine_.platform().screenHeight());
    for (auto& root : engine_.world().roots())
        visit(root.get(), [&](eng::GameObject& o) {
            auto* sr = o.getComponent<eng::SpriteRenderer>();
            if (!sr || !sr->isActiveAndEnabled()) return;
            Vec2 px = toPixels(o.transform()->position().xy());
            if (px.x >= 0 && px.y >= 0 && px.x <= w && px.y <= h) out.push_back(px);
        });
    return out;
}

Vec2 Monkey::anywhere() {
    float w = static_cast<float>(engine_.platform().screenWidth());
    float h = static_cast<float>(engine_.platform().screenHeight());
    // Now and then a finger slides off the edge of the glass.
    float m = chance(0.03f) ? 40.0f : 0.0f;
    return {uniform(-m, w + m), uniform(-m, h + m)};
}

Vec2 Monkey::somewhere(float onObjects) {
    if (chance(onObjects)) {
        auto points = touchablePoints();
        if (!points.empty()) return near(points[static_cast<size_t>(below(static_cast<int>(points.size())))], 12);
    }
    return anywhere();
}

Vec2 Monkey::near(Vec2 p, float radius) { return {p.x + uniform(-radius, radius), p.y + uniform(-radius, radius)}; }

// ---- gestures ------------------------------------------------------------------------------------

void Monkey::inject(Kind kind, int64_t id, Vec2 px) {
    engine_.inject({kind, id, px.x, px.y});
    ++summary_.events;
    lastInput_ = engine_.world().time();
    quietTaken_ = false;
}

bool Monkey::forbidden(Vec2 px) const {
    if (!grownUp_) return false;
    float y = static_cast<float>(engine_.platform().screenHeight()) - px.y;
    auto inside = [&](eng::GameObject* o) {
        auto r = o && o->activeInHierarchy() ? ObjectProbe::touchRect(*o) : std::nullopt;
        return r && px.x >= r->x && px.x <= r->x + r->w && y >= r->y && y <= r->y + r->h;
    };
    for (const char* path : NEVER_PRESSED)
        if (inside(corner(path))) return true;
    // The grown-up's child play leaves the hidden keys alone, so the keys still open the gate.
    for (const char* path : {"UI/ParentsKeys/HiddenKey0", "UI/ParentsKeys/HiddenKey1"})
        if (inside(corner(path))) return true;
    return false;
}

Vec2 Monkey::allowed(Vec2 px) {
    for (int i = 0; i < 8 && forbidden(px); ++i) px = anywhere();
    if (forbidden(px))
        px = {engine_.platform().screenWidth() * 0.5f, engine_.platform().screenHeight() * 0.5f};
    return px;
}

void Monkey::addFinger(bool mouse, Vec2 from, Vec2 to, int frames, bool cancel, bool jitter) {
    from = allowed(from);
    Finger f;
    f.mouse = mouse;
    if (!mouse) {
        // Devices reuse small ids, and some hand out huge ones.
        auto held = [&](int64_t id) {
            return std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& g) { return !g.mouse && g.id == id; });
        };
        do {
            f.id = chance(0.05f) ? static_cast<int64_t>(next() >> 1) : 1 + below(24);
        } while (held(f.id));
    }
    f.from = from;
    f.to = to;
    f.frames = std::max(0, frames);
    f.cancel = cancel;
    f.jitter = jitter;
    fingers_.push_back(f);
}

void Monkey::choosePace() {
    double now = engine_.world().time();
    float r = uniform(0, 1);
    if (now - lastStill_ > LONGEST_BUSY || r < 0.2f) {
        pace_ = Pace::Still;
        lastStill_ = now;
        paceEnds_ = now + uniform(QUIET_AFTER + 0.5f, 12.0f);
    } else if (r < 0.5f) {
        pace_ = Pace::Frantic;
        paceEnds_ = now + uniform(2.0f, 10.0f);
    } else {
        pace_ = Pace::Child;
        paceEnds_ = now + uniform(5.0f, 25.0f);
    }
    nextGesture_ = now;
}

void Monkey::maybeStartGestures() {
    if (pace_ == Pace::Still) return;
    double now = engine_.world().time();
    bool frantic = pace_ == Pace::Frantic;
    size_t most = frantic ? 10 : 3;
    // A child mostly does one thing at a time; frantic hands do many, several in one frame.
    while (now >= nextGesture_ && fingers_.size() < most && (frantic || fingers_.empty() || chance(0.1f))) {
        startGesture();
        ++summary_.gestures;
        nextGesture_ = now + (frantic ? uniform(0.0f, 0.12f) : uniform(0.4f, 2.5f));
    }
}

void Monkey::startGesture() {
    bool frantic = pace_ == Pace::Frantic;
    float onObjects = frantic ? 0.35f : 0.6f;
    auto frames = [&](int childLo, int childHi, int franticLo, int franticHi) {
        return frantic ? franticLo + below(franticHi - franticLo + 1) : childLo + below(childHi - childLo + 1);
    };
    auto dragTarget = [&](Vec2 from) {
        if (chance(0.5f)) {
            auto points = objectPoints();
            if (!points.empty()) return near(points[static_cast<size_t>(below(static_cast<int>(points.size())))], 30);
        }
        return chance(0.3f) ? near(from, 60) : anywhere();
    };
    // A child plays with the shop's toys as they ask: a quick tap for those that answer one, a
    // long press for those that want to be held.
    auto toyOrSomewhere = [&](bool holds, long& count) {
        if (chance(holds ? 0.5f : 0.2f)) {
            auto points = toyPoints(holds);
            if (!points.empty()) {
                ++count;
                return near(points[static_cast<size_t>(below(static_cast<int>(points.size())))], 12);
            }
        }
        return somewhere(onObjects);
    };
    bool mouseFree = std::none_of(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.mouse; });
    float r = uniform(0, 1);
    if (r < 0.25f) {  // tap
        Vec2 p = toyOrSomewhere(false, summary_.toyTaps);
        addFinger(false, p, p, frames(3, 12, 0, 3));
    } else if (r < 0.45f) {  // drag
        Vec2 p = somewhere(onObjects);
        addFinger(false, p, dragTarget(p), frames(20, 120, 3, 20));
    } else if (r < 0.53f) {  // long press
        Vec2 p = toyOrSomewhere(true, summary_.toyHolds);
        addFinger(false, p, p, frames(40, 200, 20, 60), false, true);
    } else if (r < 0.60f) {  // flick
        Vec2 p = somewhere(onObjects);
        addFinger(false, p, anywhere(), 2 + below(4));
    } else if (r < 0.75f) {  // two or three fingers at once
        int n = r < 0.70f ? 2 : 3;
        for (int i = 0; i < n; ++i) {
            Vec2 p = somewhere(i == 0 ? onObjects : 0.3f);
            bool drags = chance(0.5f);
            addFinger(false, p, drags ? dragTarget(p) : p, drags ? frames(10, 90, 2, 15) : frames(3, 20, 0, 4));
        }
    } else if (r < 0.87f && mouseFree) {  // mouse click
        Vec2 p = somewhere(onObjects);
        addFinger(true, p, p, frames(2, 10, 0, 2));
    } else if (r < 0.93f && mouseFree) {  // mouse drag
        Vec2 p = somewhere(onObjects);
        addFinger(true, p, dragTarget(p), frames(15, 90, 3, 15));
    } else if (r < 0.97f) {  // a touch the system takes back
        Vec2 p = somewhere(onObjects);
        addFinger(false, p, chance(0.5f) ? p : dragTarget(p), frames(2, 40, 0, 10), true);
    } else {
        strayEvent();
    }
}

// Events a device sends when it loses track: releases and moves of nothing, a second press.
void Monkey::strayEvent() {
    Vec2 p = anywhere();
    switch (below(4)) {
        case 0: inject(Kind::MouseUp, 0, p); break;
        case 1: inject(Kind::FingerUp, 100 + below(100), p); break;
        case 2: inject(Kind::FingerMove, 100 + below(100), p); break;
        default:
            for (auto& f : fingers_)
                if (f.at >= 0) {
                    inject(f.mouse ? Kind::MouseDown : Kind::FingerDown, f.id, allowed(p));
                    return;
                }
            inject(Kind::MouseMove, 0, p);
            break;
    }
}

void Monkey::playFingers() {
    for (auto it = fingers_.begin(); it != fingers_.end();) {
        Finger& f = *it;
        auto lift = [&](Vec2 at) {
            Kind k = f.mouse ? Kind::MouseUp : (f.cancel ? Kind::FingerCancel : Kind::FingerUp);
            inject(k, f.id, at);
        };
        if (f.at < 0) {
            if (f.mouse) inject(Kind::MouseMove, 0, f.from);
            inject(f.mouse ? Kind::MouseDown : Kind::FingerDown, f.id, f.from);
            f.at = 0;
            if (f.frames == 0) {
                lift(f.from);
                it = fingers_.erase(it);
                continue;
            }
            ++it;
            continue;
        }
        ++f.at;
        float t = static_cast<float>(f.at) / static_cast<float>(f.frames);
        Vec2 p = f.from + (f.to - f.from) * t;
        if (f.jitter) p = near(p, 3);
        if (f.at >= f.frames) {
            lift(p);
            it = fingers_.erase(it);
            continue;
        }
        if (f.jitter || f.to.x != f.from.x || f.to.y != f.from.y) inject(f.mouse ? Kind::MouseMove : Kind::FingerMove, f.id, p);
        ++it;
    }
}

void Monkey::releaseAll() {
    for (auto& f : fingers_) {
        if (f.at < 0) continue;
        Vec2 p = f.from + (f.to - f.from) * (static_cast<float>(f.at) / static_cast<float>(std::max(1, f.frames)));
        inject(f.mouse ? Kind::MouseUp : Kind::FingerUp, f.id, p);
    }
    fingers_.clear();
}

// ---- checks --------------------------------------------------------------------------------------

void Monkey::fail(const std::string& what) {
    if (summary_.failures.size() < MAX_FAILURES_SHOWN)
        summary_.failures.push_back(what);
}

void Monkey::collectErrors() {
    int n = eng::Log::count(eng::LogLevel::Error);
    if (n == 0) return;
    for (auto& e : eng::Log::entries())
        if (e.level == eng::LogLevel::Error) {
            char when[64];
            std::snprintf(when, sizeof when, "at %.2f s: ", engine_.world().time());
            fail(std::string("error line ") + when + e.message);
        }
    summary_.errors += n;
    // The log keeps only its newest lines; counting and clearing here loses none of them.
    eng::Log::clear();
}

void Monkey::sampleObjects() {
    size_t n = engine_.world().objectCount();
    counts_.push_back(n);
    if (summary_.objectsMax == 0) summary_.objectsMin = n;
    summary_.objectsMin = std::min(summary_.objectsMin, n);
    summary_.objectsMax = std::max(summary_.objectsMax, n);
    if (n > OBJECT_CEILING) fail("the scene holds " + std::to_string(n) + " objects, more than " + std::to_string(OBJECT_CEILING));
}

// Only what is shown counts here: a minigame that is not running may keep its inactive objects
// for its next start, and that is a bounded amount.
void Monkey::sampleQuiet() {
    quietTaken_ = true;
    size_t shown = 0;
    for (auto& root : engine_.world().roots()) visit(root.get(), [&](eng::GameObject&) { ++shown; });
    // A toy table shows as many toys as the cart held: each number of toys counts on its own.
    int toys = 0;
    if (auto* table = engine_.world().findObjectOfType<GameControllerTable>(); table && table->parentToys) {
        std::vector<TableClothe*> shownToys;
        table->parentToys->getComponentsInChildren<TableClothe>(shownToys);
        toys = static_cast<int>(shownToys.size());
    }
    quiet_[{currentMinigame(), toys}].push_back({engine_.world().time(), shown});
}

// What a minigame shows in its last seconds is its celebration (balloons, confetti), not what it
// shows at rest.
void Monkey::dropFinale(int minigame) {
    double since = engine_.world().time() - FINALE;
    for (auto& [key, counts] : quiet_)
        if (key.first == minigame)
            while (!counts.empty() && counts.back().first > since) counts.pop_back();
}

// At quiet moments a minigame shows the same things again and again; a count that climbs from
// quiet moment to quiet moment is something left behind each round. Over a long run, the highest
// count of all objects must stay near what the first minutes reached.
void Monkey::checkGrowth() {
    constexpr size_t EARLY = 600;  // samples are a second apart
    if (counts_.size() >= 2 * EARLY) {
        size_t early = *std::max_element(counts_.begin(), counts_.begin() + EARLY);
        size_t late = *std::max_element(counts_.end() - EARLY, counts_.end());
        if (late > early + std::max<size_t>(50, early / 2))
            fail("objects keep growing: at most " + std::to_string(early) + " in the first ten minutes, " +
                 std::to_string(late) + " in the last ten");
    }
    for (auto& [key, samples] : quiet_) {
        int minigame = key.first;
        if (samples.size() < 4) continue;
        size_t first = std::min(samples[0].second, samples[1].second);
        size_t tolerance = std::max<size_t>(8, first / 10);
        size_t lastLow = std::min(samples.end()[-1].second, samples.end()[-2].second);
        if (lastLow > first + tolerance)
            fail("shown objects keep growing in minigame " + std::to_string(minigame) +
                 (key.second ? " with " + std::to_string(key.second) + " toys" : "") + ": " + std::to_string(first) +
                 " at the first quiet moments, " + std::to_string(lastLow) + " and more at the last two");
    }
}

int Monkey::currentMinigame() const {
    if (engine_.world().findObjectOfType<GameModel>()) return PRACTICE_MINIGAMES + GameModel::game;
    return Game::game;
}

bool Monkey::onMainScreen() const { return engine_.world().findObjectOfType<Game>() != nullptr; }

// ---- the run -------------------------------------------------------------------------------------

bool Monkey::frame() {
    if (drawEvery_ > 0) {
        bool draw = engine_.world().frameCount() % drawEvery_ == 0 || currentMinigame() != drawnMinigame_;
        static_cast<eng::HeadlessPlatform&>(engine_.platform()).setDrawing(draw);
        if (draw) {
            drawnMinigame_ = currentMinigame();
            ++summary_.framesDrawn;
        }
    }
    double before = engine_.world().time();
    bool going = engine_.frame();
    framesDone_.store(engine_.world().frameCount());
    if (beat_) beat_();
    watchCorner(engine_.world().time() - before);
    return going;
}

bool Monkey::step() {
    double now = engine_.world().time();
    if (now >= paceEnds_) choosePace();
    maybeStartGestures();
    playFingers();
    bool going = frame();
    summary_.secondsIn[currentMinigame()] += engine_.world().time() - now;
    now = engine_.world().time();
    if (currentMinigame() != minigame_) {
        dropFinale(minigame_);
        minigame_ = currentMinigame();
        ++summary_.entered[minigame_];
    }
    if (now >= nextSample_) {
        nextSample_ = now + 1.0;
        collectErrors();
        if (now >= WARM_UP) sampleObjects();
    }
    if (fingers_.empty() && now - lastInput_ >= QUIET_AFTER && now >= WARM_UP && !quietTaken_) sampleQuiet();
    return going;
}

int Monkey::run(std::optional<float> seconds) {
    if (!seconds && engine_.platform().isHeadless()) seconds = 60.0f;  // nothing would ever end it
    Watchdog watchdog(framesDone_);
    beat_ = [&watchdog] { watchdog.beat(); };
    if (seconds) std::printf("monkey: seed %llu, %.1f s\n", static_cast<unsigned long long>(seed_), *seconds);
    else std::printf("monkey: seed %llu, until the window closes\n", static_cast<unsigned long long>(seed_));
    std::fflush(stdout);
    int startOn = startingPlace(seed_);
    if (!onMainScreen()) {
        // Started on another screen (the practice screen): play starts on what it shows.
        std::printf("monkey: playing starts on the screen it was started on\n");
        std::fflush(stdout);
    } else if (startOn > 0) {
        // The finish's own steps lead there (the toy table needs the items bought before it), or
        // the practice screen opened on it.
        std::printf("monkey: playing starts at minigame %d, reached by scripted steps\n", startOn);
        std::fflush(stdout);
        waitFor(WARM_UP, nullptr);  // the rack fills its places first
        if (!goTo(startOn)) fail("could not reach minigame " + std::to_string(startOn));
    }
    double start = engine_.world().time();
    double end = seconds ? start + *seconds : 0;
    lastInput_ = start;
    paceEnds_ = start + WARM_UP;  // the rack fills its places undisturbed first
    pace_ = Pace::Still;
    lastStill_ = start;
    nextMove_ = lastMove_ = start;
    nextVisit_ = start + uniform(WARM_UP, VISITS_APART_LEAST);
    bool open = true;
    while (open && (!seconds || engine_.world().time() + 1e-6 < end)) {
        open = step();
        double now = engine_.world().time();
        if (open && now >= nextMove_) {
            nextMove_ = now + SHARE_CHECK;
            if (now - lastMove_ >= SPELL || overShare()) {
                open = moveOn();
                lastMove_ = nextMove_ = engine_.world().time();
            }
        }
        if (open && grownUp_ && now >= nextVisit_) {
            open = visitCorner();
            nextVisit_ = engine_.world().time() + uniform(VISITS_APART_LEAST, VISITS_APART_MOST);
        }
    }
    releaseAll();
    if (open) open = frame();
    summary_.seconds = engine_.world().time() - start;
    dropFinale(currentMinigame());  // the run may have stopped in the middle of one
    checkGrowth();
    collectErrors();

    if (open) {
        bool finished = finish();
        collectErrors();
        if (!finished) {
            summary_.finish += " (not completed)";
            if (summary_.failures.empty()) fail("the finish did not complete");
        }
    } else {
        summary_.finish = "skipped (window closed)";
    }

    std::printf("monkey: seed %llu: %ld events in %ld gestures, %.1f s simulated, objects %zu..%zu, %d errors, "
                "finish %s; %s\n",
                static_cast<unsigned long long>(seed_), summary_.events, summary_.gestures, summary_.seconds,
                summary_.objectsMin, summary_.objectsMax, summary_.errors, summary_.finish.c_str(),
                summary_.failures.empty() ? "ok" : "FAILED");
    if (drawEvery_ > 0) std::printf("monkey: %ld frames drawn\n", summary_.framesDrawn);
    std::string entered;
    for (auto& [minigame, times] : summary_.entered)
        entered += (entered.empty() ? "" : ", ") + std::to_string(minigame) + ": " + std::to_string(times);
    std::printf("monkey: minigames started during play (index: times): %s\n", entered.c_str());
    std::string spent;
    for (auto& [minigame, secs] : summary_.secondsIn) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%s%d: %.0f s", spent.empty() ? "" : ", ", minigame, secs);
        spent += buf;
    }
    std::printf("monkey: time played in each minigame: %s\n", spent.c_str());
    std::printf("monkey: shop toys: %ld taps, %ld long presses\n", summary_.toyTaps, summary_.toyHolds);
    std::printf("monkey: moves to the place played least: %ld\n", summary_.moves);
    std::string rows;
    for (auto& [name, times] : summary_.rows) rows += (rows.empty() ? "" : ", ") + name + ": " + std::to_string(times);
    std::printf("monkey: parents' corner: gate opened %d times, panel %d times, %d visits, %.0f s shown%s%s\n",
                summary_.gateOpenings, summary_.panelOpenings, summary_.visits, summary_.cornerSeconds,
                rows.empty() ? "" : "; pressed ", rows.c_str());
    for (auto& f : summary_.failures) std::printf("monkey: %s\n", f.c_str());
    std::fflush(stdout);
    beat_ = nullptr;
    return summary_.failures.empty() ? 0 : 1;
}

// ---- moving play on -------------------------------------------------------------------------------

// Whether the place play is in has had more than its share (play drifts: a minigame hands over
// to the next, the practice screen's choice to a minigame, every round ends on the rack).
bool Monkey::overShare() const {
    double total = 0;
    for (auto& [place, secs] : summary_.secondsIn) total += secs;
    auto it = summary_.secondsIn.find(currentMinigame());
    double here = it == summary_.secondsIn.end() ? 0 : it->second;
    return here > total / PLACE_COUNT;
}

// The place played least so far (the first of those played as little, counting from the one the
// seed started on), reached by scripted steps.
bool Monkey::moveOn() {
    int least = -1;
    double leastSeconds = 0;
    int first = static_cast<int>(seed_ % PLACE_COUNT);
    for (int i = 0; i < PLACE_COUNT; ++i) {
        int place = PLACES[(first + i) % PLACE_COUNT];
        auto it = summary_.secondsIn.find(place);
        double played = it == summary_.secondsIn.end() ? 0 : it->second;
        if (least < 0 || played < leastSeconds - 1e-6) {
            least = place;
            leastSeconds = played;
        }
    }
    ++summary_.moves;
    if (!goTo(least)) fail("could not move play on to minigame " + std::to_string(least));
    return frame();
}

// The scripted steps play by touch: switch play a grown-up left on (a mouse click would then be
// the switch, and the ring would walk under the dragging finger) is switched off first, for this
// run only, as the grown-up would before handing the game over.
void Monkey::touchPlay() {
    auto* focus = engine_.world().findService<eng::Focus>();
    if (focus && focus->switchSeconds() > 0) focus->setSwitchSeconds(0, false);
}

bool Monkey::goTo(int place) {
    releaseAll();
    touchPlay();
    if (place >= PRACTICE_MINIGAMES) return openPractice(place - PRACTICE_MINIGAMES);
    if (!reachRack()) return false;
    if (place >= 1 && !finishRack()) return false;
    if (place >= 2 && !finishCheckout()) return false;
    return true;
}

// The main screen's clothes rack: home buttons, as a grown-up would press them (a minigame that
// celebrates shows its home button once it is done), or the main screen loaded anew when no home
// button comes.
bool Monkey::reachRack() {
    // A main screen loaded anew shows the rack once its objects have started.
    auto atRack = [&] {
        return onMainScreen() && currentMinigame() == 0 && engine_.world().findObjectOfType<GameControllerCashRegister>();
    };
    if (grownUp_) tidyCorner();
    for (int tries = 0; tries < 3 && !atRack(); ++tries) {
        eng::UIButton* home = nullptr;
        waitFor(FINALE, [&] { return (home = shownButton("Home")) != nullptr; });
        if (!home) break;
        press(home);
        if (waitFor(3.0f, atRack)) waitFor(1.0f, nullptr);
    }
    if (atRack()) return true;
    if (!eng::SceneManager::of(engine_.world()).loadScene("Main")) return false;
    return waitFor(WARM_UP, atRack) && waitFor(WARM_UP, nullptr);
}

// What the parents' panel does for a grown-up, done by the monkey for a child: the practice
// screen opened on one minigame, or on its choice.
bool Monkey::openPractice(int minigame) {
    GameControllerPractice::startOn = PRACTICE_MINIGAME_NAMES[minigame];
    if (!eng::SceneManager::of(engine_.world()).loadScene("Practice")) return false;
    return waitFor(WARM_UP, [&] { return currentMinigame() == PRACTICE_MINIGAMES + minigame; });
}

// ---- the parents' corner ---------------------------------------------------------------------------

eng::GameObject* Monkey::corner(const char* path) const { return engine_.world().find(path); }

bool Monkey::shown(const char* path) const {
    eng::GameObject* o = corner(path);
    return o && o->activeInHierarchy() && !o->destroyPending();
}

// Shown and not sliding out (its buttons take no press then).
bool Monkey::panelOpen() const {
    eng::GameObject* panel = shown(PARENTS_PANEL) ? corner(PARENTS_PANEL) : nullptr;
    auto* slide = panel ? panel->getComponent<ModalAnimation>() : nullptr;
    return panel && !(slide && slide->isLeaving());
}

bool Monkey::cornerShown() const {
    return std::any_of(std::begin(CORNER_PANELS), std::end(CORNER_PANELS), [&](const char* p) { return shown(p); });
}

// Counts each opening of the gate and of the parents' panel; a child's play must never open the
// panel.
void Monkey::watchCorner(double dt) {
    bool gate = shown(GATE), panel = shown(PARENTS_PANEL);
    if (gate && !gateWasOpen_) ++summary_.gateOpenings;
    if (panel && !panelWasOpen_) {
        ++summary_.panelOpenings;
        if (!grownUp_) {
            char when[64];
            std::snprintf(when, sizeof when, "%.2f s", engine_.world().time());
            fail(std::string("a child's play opened the parents' panel at ") + when);
        }
    }
    gateWasOpen_ = gate;
    panelWasOpen_ = panel;
    if (cornerShown()) summary_.cornerSeconds += dt;
}

// A grown-up's visit: the gate opened and answered, a few of the panel's buttons, then back to
// the child's play (on the practice screen when a practice button was the last pressed).
bool Monkey::visitCorner() {
    releaseAll();
    if (!onMainScreen() && !reachRack()) {
        fail("grown-up: cannot get back to the main screen for the parents' corner");
        return frame();
    }
    ++summary_.visits;
    if (!openGate()) return frame();
    if (chance(0.15f) && !enterSecretCode()) return frame();
    if (!answerGate()) return frame();
    playPanel();
    tidyCorner();
    return frame();
}

bool Monkey::openGate() {
    // Another minigame's panel may lie over the corner for a moment (a celebration): wait it out.
    eng::UIButton* lock = nullptr;
    waitFor(FINALE, [&] { return (lock = shownButton("HiddenKey0")) != nullptr && !cornerShown(); });
    if (!lock) {
        fail("grown-up: the hidden keys are not shown");
        return false;
    }
    // The keys stay armed after they opened the gate; a sixth tap on the lock, or a wrong order,
    // switches them off until the main screen starts again.
    Game* game = engine_.world().findObjectOfType<Game>();
    if (game && !game->secretCodeReady && game->secretCodeCounter != 0) {
        if (!eng::SceneManager::of(engine_.world()).loadScene("Main") || !waitFor(WARM_UP, nullptr)) return false;
        game = engine_.world().findObjectOfType<Game>();
    }
    if (!game || !game->secretCodeReady)
        for (int i = 0; i < Game::SECRET_CODE_PRESSES; ++i) press(shownButton("HiddenKey0"));
    press(shownButton("HiddenKey1"));
    if (!waitFor(1.0f, [&] { return shown(GATE); })) {
        fail("grown-up: five taps on the lock and one in the corner did not open the gate");
        return false;
    }
    return waitFor(0.6f, nullptr);  // the gate slides in
}

// The seven keys of the secret code show the diagnostics screen over the gate; its close button
// leaves the gate as it was.
bool Monkey::enterSecretCode() {
    if (!MainModel::instance) return true;
    for (int value : MainModel::instance->secretCode())
        press(shownButton("Key" + std::to_string((value - 1) % 10)));
    if (!waitFor(1.0f, [&] { return shown("UI/DiagnosticsPanel"); })) {
        fail("grown-up: the secret code did not show the diagnostics screen");
        return false;
    }
    ++summary_.rows["Diagnostics"];
    if (!playChild(uniform(0.5f, 4.0f))) return false;
    pressClose("UI/DiagnosticsPanel");
    if (!waitFor(1.0f, [&] { return !shown("UI/DiagnosticsPanel"); })) {
        fail("grown-up: the diagnostics screen does not close");
        return false;
    }
    // The code's keys count as wrong answers: the gate is closed and opened again for a new question.
    pressClose(GATE);
    if (!waitFor(2.0f, [&] { return !shown(GATE); })) {
        fail("grown-up: the gate does not close");
        return false;
    }
    return openGate();
}

bool Monkey::answerGate() {
    auto* gate = corner(GATE) ? corner(GATE)->getComponent<Model::ParentalControl>() : nullptr;
    if (!gate) return false;
    // Now and then a digit goes wrong first, and the answer starts again.
    if (gate->attemptsLeft() > 1 && chance(0.2f))
        press(shownButton("Key" + std::to_string((gate->question()[0] + 1 + below(9)) % 10)));
    for (int digit : gate->question()) press(shownButton("Key" + std::to_string(digit)));
    if (!waitFor(1.5f, [&] { return shown(PARENTS_PANEL) && !shown(GATE); })) {
        fail("grown-up: the right answer did not open the parents' panel");
        return false;
    }
    return waitFor(0.5f, nullptr);
}

// A few of the panel's buttons at random, whatever rows it has (never Quit), each followed by a
// little play with what it shows; then the panel is closed, unless a practice button changed the
// screen.
bool Monkey::playPanel() {
    int presses = 1 + below(PANEL_PRESSES_MOST);
    for (int i = 0; i < presses && panelOpen(); ++i) {
        // What the child's hands opened over the panel (a privacy text that came in late) first.
        for (const char* over : {"UI/PrivacyPanel", "UI/NoNetworkPanel", "UI/DiagnosticsPanel"}) {
            pressClose(over);
            waitFor(1.0f, [&] { return !shown(over); });
        }
        if (!panelOpen()) break;
        std::vector<eng::UIButton*> rows;
        corner(PANEL_CARD)->getComponentsInChildren<eng::UIButton>(rows);
        std::erase_if(rows, [](eng::UIButton* b) {
            const std::string path = b->gameObject()->path();
            return !b->isActiveAndEnabled() || !b->interactable || b->gameObject()->name() == "Close" ||
                   std::any_of(std::begin(NEVER_PRESSED), std::end(NEVER_PRESSED), [&](const char* n) { return path == n; });
        });
        if (rows.empty()) {
            fail("grown-up: the parents' panel shows no button to press");
            return frame();
        }
        if (!pressRow(rows[static_cast<size_t>(below(static_cast<int>(rows.size())))])) return false;
        if (!onMainScreen()) return true;  // a practice screen: play goes on there
    }
    pressClose(PARENTS_PANEL);
    return waitFor(1.0f, nullptr);
}

// Presses one of the panel's buttons and plays a little with what it opens: the privacy text or
// the no-network message (its requests answered by the local server, which may say the page is
// missing or the device offline), a practice screen, or a setting changed on the panel itself.
bool Monkey::pressRow(eng::UIButton* row) {
    const std::string name = row->gameObject()->name();
    ++summary_.rows[name];
    bool privacy = name == "Privacy";
    if (privacy && server_) {
        int r = below(10);
        server_->setAnswer(r < 6 ? LocalWebServer::Answer::Fine
                           : r < 8 ? LocalWebServer::Answer::NotFound
                                   : LocalWebServer::Answer::NoMarker);
        eng::BackgroundTasks::of(engine_.world()).setCompletionFrames(1 + below(40));
    }
    press(row);
    if (privacy) {
        auto answered = [&] { return shown("UI/PrivacyPanel") || shown("UI/NoNetworkPanel"); };
        if (!waitFor(3.0f, answered)) {
            fail("grown-up: the privacy button showed neither the text nor the no-network message" + std::to_string(eng::BackgroundTasks::of(engine_.world()).running()) + " requests " + std::to_string(server_->requests()) + " t=" + std::to_string(engine_.world().time()));
            return false;
        }
        if (!playChild(uniform(0.5f, 6.0f))) return false;
        for (const char* panel : {"UI/PrivacyPanel", "UI/NoNetworkPanel"}) pressClose(panel);
        return waitFor(0.6f, nullptr);
    }
    if (name.rfind("Practice", 0) == 0) {
        // Behind the curtain the practice screen opens on the minigame; the child plays there.
        if (waitFor(3.0f, [&] { return !onMainScreen() && currentMinigame() > PRACTICE_MINIGAMES; })) return true;
        fail("grown-up: " + name + " did not open the practice screen on its minigame");
        return false;
    }
    return playChild(uniform(0.2f, 2.0f));
}

// A grown-up leaving closes what the corner still shows: a panel the child's hands opened again,
// a privacy text that came in late.
void Monkey::tidyCorner() {
    for (int round = 0; round < 3 && onMainScreen() && cornerShown(); ++round) {
        for (const char* panel : CORNER_PANELS) pressClose(panel);
        waitFor(1.0f, [&] { return !cornerShown(); });
    }
}

void Monkey::pressClose(const std::string& panel) {
    eng::GameObject* close = shown(panel.c_str()) ? corner((panel + "/Card/Close").c_str()) : nullptr;
    auto* button = close ? close->getComponent<eng::UIButton>() : nullptr;
    if (button && button->isActiveAndEnabled()) press(button);
}

// A child's play (the grown-up's hands leave Quit and the hidden keys alone) for a while.
bool Monkey::playChild(float seconds) {
    double end = engine_.world().time() + seconds;
    bool going = true;
    while (going && engine_.world().time() < end) going = step();
    releaseAll();
    return going && frame();
}

// ---- the scripted finish -------------------------------------------------------------------------

bool Monkey::waitFor(float seconds, const std::function<bool()>& done) {
    double end = engine_.world().time() + seconds;
    while (engine_.world().time() < end) {
        if (done && done()) return true;
        if (!frame()) return false;
    }
    return done ? done() : true;
}

void Monkey::drag(Vec2 fromWorld, Vec2 toWorld, int frames) {
    constexpr int64_t FINGER = 7;
    inject(Kind::FingerDown, FINGER, toPixels(fromWorld));
    frame();
    for (int i = 1; i <= frames; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(frames);
        inject(Kind::FingerMove, FINGER, toPixels(fromWorld + (toWorld - fromWorld) * t));
        frame();
    }
    inject(Kind::FingerUp, FINGER, toPixels(toWorld));
    frame();
}

eng::UIButton* Monkey::shownButton(const std::string& name) const {
    for (auto* b : engine_.world().findObjectsOfType<eng::UIButton>())
        if (b->gameObject()->name() == name && b->isActiveAndEnabled() && b->interactable) return b;
    return nullptr;
}

bool Monkey::press(eng::UIButton* button) {
    auto at = button ? ObjectProbe::pressPoint(*button->gameObject()) : std::nullopt;
    if (!at) return false;
    drag(*at, *at, 0);
    return true;
}

// Whatever the monkey left behind, a grown-up can still play through: back to the clothes rack
// with its home button, garments into the cart until the checkout opens, then on to the table.
bool Monkey::finish() {
    summary_.finish = "rack->checkout";
    waitFor(1.0f, nullptr);
    if (grownUp_) tidyCorner();
    touchPlay();
    if (currentMinigame() != 0) {
        if (!press(shownButton("Home"))) {
            fail("finish: in minigame " + std::to_string(currentMinigame()) + " with no home button to press");
            return false;
        }
        if (!waitFor(3.0f, [&] { return currentMinigame() == 0; })) {
            fail("finish: the home button did not bring back the clothes rack");
            return false;
        }
        waitFor(1.0f, nullptr);
    }
    return finishRack() && finishCheckout() && finishTable();
}

// At the table: once the toys have come out of the bag, each is touched in turn and must rise.
bool Monkey::finishTable() {
    auto* table = engine_.world().findObjectOfType<GameControllerTable>();
    if (!table || !table->parentToys) {
        fail("finish: the toy table is not running or has no toys' parent");
        return false;
    }
    auto settled = [&] { return !table->isShowToy; };
    if (!waitFor(4.0f, nullptr)) return false;  // the toys fly from the bag to their places
    std::vector<TableClothe*> toys;
    table->parentToys->getComponentsInChildren<TableClothe>(toys);
    int shown = 0;
    for (auto* toy : toys) {
        if (!waitFor(6.0f, settled)) {
            fail("finish: a toy on the table stayed up for more than 6 s");
            return false;
        }
        auto at = ObjectProbe::pressPoint(*toy->gameObject());
        if (!at) continue;
        drag(*at, *at, 0);
        if (!waitFor(1.0f, [&] { return table->isShowToy; })) {
            fail("finish: the toy " + toy->gameObject()->name() + " on the table did not rise when touched");
            return false;
        }
        ++shown;
    }
    if (!waitFor(6.0f, settled)) return false;
    if (shown == 0) {
        fail("finish: no toy on the table to touch");
        return false;
    }
    summary_.finish = "rack->checkout->table (" + std::to_string(shown) + " toys shown)";
    return true;
}

// At the checkout: the scanner is carried to each item that came in on the belt, then every bill
// and coin of the wallet goes into the drawer, until the checkout hands over to the toy table.
bool Monkey::finishCheckout() {
    auto* market = engine_.world().findObjectOfType<GameControllerMarket>();
    if (!market || !market->scanner || !market->itemsParent || !market->wallet || !market->gameObjectCashBox) {
        fail("finish: the checkout is not running or lacks its scanner, items, wallet or drawer");
        return false;
    }
    double end = engine_.world().time() + 120.0;
    while (engine_.world().time() < end) {
        if (currentMinigame() == 2) {
            summary_.finish = "rack->checkout->table";
            return true;
        }
        eng::GameObject* target = nullptr;
        Vec2 to;
        if (!market->isWalletOpen()) {
            for (auto& child : market->itemsParent->children())
                if (child->activeInHierarchy() && !child->destroyPending()) {
                    target = market->scanner->gameObject();
                    to = child->transform()->position().xy();
                    break;
                }
        } else {
            std::vector<Bills*> money;
            market->wallet->getComponentsInChildren<Bills>(money);
            if (!money.empty()) {
                target = money.front()->gameObject();
                to = market->gameObjectCashBox->transform()->position().xy();
            }
        }
        if (target) {
            drag(target->transform()->position().xy(), to, FINISH_DRAG_FRAMES);
            if (!waitFor(1.2f, nullptr)) return false;
        } else if (!waitFor(0.25f, nullptr)) {
            return false;
        }
    }
    fail("finish: the checkout did not hand over to the toy table within 120 s");
    return false;
}

bool Monkey::finishRack() {
    auto* rack = engine_.world().findObjectOfType<GameControllerCashRegister>();
    if (!rack) {
        fail("finish: no clothes rack is running");
        return false;
    }
    auto& physics = engine_.world().service<eng::Physics2D>();
    double end = engine_.world().time() + 120.0;
    while (engine_.world().time() < end) {
        if (currentMinigame() == 1) return true;
        eng::GameObject* garment = nullptr;
        if (!rack->isGameOver && rack->itemsParent && rack->marketCar)
            for (auto& child : rack->itemsParent->children()) {
                eng::GameObject* g = child.get();
                if (!g->activeInHierarchy() || g->destroyPending() || !g->compareTag("ItemClothe")) continue;
                auto p = ObjectProbe::pressPoint(*g);
                auto hit = p ? physics.raycast(*p, {0, 0}, 0) : eng::RaycastHit2D{};
                if (hit && hit.collider->gameObject() == g) {
                    garment = g;
                    break;
                }
            }
        if (garment) {
            drag(*ObjectProbe::pressPoint(*garment), rack->marketCar->transform()->position().xy(), FINISH_DRAG_FRAMES);
            if (!waitFor(0.7f, nullptr)) return false;
        } else if (!waitFor(0.25f, nullptr)) {
            return false;
        }
    }
    fail("finish: the clothes rack did not hand over to the checkout within 120 s (" +
         std::to_string(rack->clotheCounter) + " garments in the cart)");
    return false;
}

}  // namespace toyshop
