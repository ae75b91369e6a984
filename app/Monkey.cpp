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

#include "app/ObjectProbe.h"
#include "engine/core/BackgroundTasks.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIButton.h"
#include "input/TapGameObject.h"
#include "input/TouchGameObjectComplete.h"
#include "minigames/market/Bills.h"
#include "minigames/market/GameControllerMarket.h"
#include "minigames/market/Scanner.h"
#include "minigames/rack/GameControllerCashRegister.h"
#include "minigames/table/GameControllerTable.h"
#include "shell/Game.h"
#include "shell/GameModel.h"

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

Monkey::Monkey(eng::Engine& engine, uint64_t seed, int drawEvery)
    : engine_(engine), seed_(seed), state_(seed ^ 0x6d6f6e6b6579ULL), drawEvery_(drawEvery) {
    for (int i = 0; i < 4; ++i) next();
    // Should play ever reach the privacy text, its requests stay on this machine.
    eng::Config& config = engine_.platform().config();
    for (const char* key : {"network_test_url", "privacy_policy_url"})
        if (!config.has(key)) config.set(key, "https://127.0.0.1:1/");
    auto* headless = dynamic_cast<eng::HeadlessPlatform*>(&engine_.platform());
    if (drawEvery_ > 0 && headless) headless->enableRendering();
    else drawEvery_ = 0;
}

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

void Monkey::addFinger(bool mouse, Vec2 from, Vec2 to, int frames, bool cancel, bool jitter) {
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
                    inject(f.mouse ? Kind::MouseDown : Kind::FingerDown, f.id, p);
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
    quiet_[currentMinigame()].push_back({engine_.world().time(), shown});
}

// What a minigame shows in its last seconds is its celebration (balloons, confetti), not what it
// shows at rest.
void Monkey::dropFinale(int minigame) {
    auto& counts = quiet_[minigame];
    double since = engine_.world().time() - FINALE;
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
    for (auto& [minigame, samples] : quiet_) {
        if (samples.size() < 4) continue;
        size_t first = std::min(samples[0].second, samples[1].second);
        size_t tolerance = std::max<size_t>(8, first / 10);
        size_t lastLow = std::min(samples.end()[-1].second, samples.end()[-2].second);
        if (lastLow > first + tolerance)
            fail("shown objects keep growing in minigame " + std::to_string(minigame) + ": " + std::to_string(first) +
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
    bool going = engine_.frame();
    framesDone_.store(engine_.world().frameCount());
    if (beat_) beat_();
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
    int startOn = startingMinigame(seed_);
    if (!onMainScreen()) {
        // Started on another screen (the practice screen): play starts on what it shows.
        std::printf("monkey: playing starts on the screen it was started on\n");
        std::fflush(stdout);
    } else if (startOn > 0) {
        // The finish's own steps lead there: the toy table needs the items bought before it.
        std::printf("monkey: playing starts at minigame %d, reached by the scripted finish\n", startOn);
        std::fflush(stdout);
        waitFor(WARM_UP, nullptr);  // the rack fills its places first
        if (!finishRack() || (startOn == 2 && !finishCheckout())) fail("could not reach minigame " + std::to_string(startOn));
    }
    double start = engine_.world().time();
    double end = seconds ? start + *seconds : 0;
    lastInput_ = start;
    paceEnds_ = start + WARM_UP;  // the rack fills its places undisturbed first
    pace_ = Pace::Still;
    lastStill_ = start;
    bool open = true;
    while (open && (!seconds || engine_.world().time() + 1e-6 < end)) {
        open = step();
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
    for (auto& f : summary_.failures) std::printf("monkey: %s\n", f.c_str());
    std::fflush(stdout);
    beat_ = nullptr;
    return summary_.failures.empty() ? 0 : 1;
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
