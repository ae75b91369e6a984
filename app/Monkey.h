#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Engine.h"

namespace eng {
class UIButton;
}

namespace toyshop {

// Plays the game the way a small child might, for as long as asked: taps, drags, long presses,
// flicks, two and three fingers at once, mouse clicks and stray releases, anywhere on the screen
// and, some of the time, on what can be touched, at a child's pace, frantically, or not at all.
// Everything goes in through Engine::inject, as the device would deliver it.
//
// It fails the run when an error line reaches the log, when the number of objects keeps growing
// (shown ones from quiet moment to quiet moment, all of them over a long run), or when a scripted
// finish afterwards cannot play from the clothes rack on. A crash or a hang (no frame finished
// within a long wall-clock time) ends the process.
class Monkey {
public:
    // drawEvery > 0 (headless): draw every so many frames and the first frame of every minigame
    // in software, so a picture, skeleton or font that cannot be drawn fails the run.
    Monkey(eng::Engine& engine, uint64_t seed, int drawEvery = 0);

    // Each run on the main screen starts on the minigame its seed picks (seed modulo 3), reached
    // by the scripted finish, so every minigame gets its share of play. A run started on the
    // practice screen starts on its choice of minigame; its home button leads to the main screen,
    // where the finish ends the run as usual.
    static int startingMinigame(uint64_t seed) { return static_cast<int>(seed % 3); }

    // Plays for `seconds` of game time (when absent: a minute headless, in a window until it is
    // closed), then the finish; prints a summary on stdout and returns the exit code.
    int run(std::optional<float> seconds);

    struct Summary {
        long events = 0;
        long gestures = 0;
        double seconds = 0;
        size_t objectsMin = 0;
        size_t objectsMax = 0;
        int errors = 0;
        std::map<int, int> entered;  // how often each minigame was started by play
        std::map<int, double> secondsIn;  // game time spent in each minigame during play
        long framesDrawn = 0;
        long toyTaps = 0;   // taps aimed at a shop toy that answers a tap
        long toyHolds = 0;  // long presses aimed at one that wants a press held on
        std::string finish;
        std::vector<std::string> failures;
    };
    const Summary& summary() const { return summary_; }

private:
    enum class Pace { Child, Frantic, Still };
    struct Finger {
        bool mouse = false;
        int64_t id = 0;
        eng::Vec2 from, to;  // pixels, origin top-left
        int frames = 0;      // frames from press to release; 0 lifts it in the frame it went down
        int at = -1;         // frames played; -1 before the press
        bool cancel = false;
        bool jitter = false;  // a long press that trembles a little
    };

    bool frame();
    bool step();
    void choosePace();
    void maybeStartGestures();
    void startGesture();
    void addFinger(bool mouse, eng::Vec2 from, eng::Vec2 to, int frames, bool cancel = false, bool jitter = false);
    void strayEvent();
    void playFingers();
    void releaseAll();
    void sampleObjects();
    void sampleQuiet();
    void dropFinale(int minigame);
    void collectErrors();
    void checkGrowth();

    bool finish();
    bool finishRack();
    bool finishCheckout();
    bool finishTable();
    eng::UIButton* shownButton(const std::string& name) const;
    bool press(eng::UIButton* button);
    bool waitFor(float seconds, const std::function<bool()>& done);
    void drag(eng::Vec2 fromWorld, eng::Vec2 toWorld, int frames);

    // pixels; with `only`, of the touchable objects it picks
    std::vector<eng::Vec2> touchablePoints(const std::function<bool(eng::GameObject&)>& only = {}) const;
    std::vector<eng::Vec2> objectPoints() const;     // pixels
    // Where the shop's own toys may be pressed (pixels): those marked as answering a tap, or with
    // `holds` those marked as wanting a press held on.
    std::vector<eng::Vec2> toyPoints(bool holds) const;
    eng::Vec2 anywhere();
    eng::Vec2 somewhere(float onObjects);
    eng::Vec2 toPixels(eng::Vec2 world) const;
    eng::Vec2 near(eng::Vec2 p, float radius);
    void inject(eng::RawPointerEvent::Kind kind, int64_t id, eng::Vec2 px);
    void fail(const std::string& what);
    // The running minigame: the main screen's index, or PRACTICE_MINIGAMES plus the practice
    // screen's (its choice of minigame is PRACTICE_MINIGAMES), so each keeps its own counts.
    int currentMinigame() const;
    bool onMainScreen() const;
    static constexpr int PRACTICE_MINIGAMES = 10;

    uint64_t next();
    float uniform(float lo, float hi);
    int below(int n);
    bool chance(float p);

    eng::Engine& engine_;
    std::atomic<long> framesDone_{0};  // read by the hang watchdog's thread
    std::function<void()> beat_;       // tells the watchdog of each frame where it has no thread
    uint64_t seed_;
    uint64_t state_;
    Summary summary_;
    Pace pace_ = Pace::Child;
    double paceEnds_ = 0;
    double lastStill_ = 0;
    double nextGesture_ = 0;
    double lastInput_ = 0;
    double nextSample_ = 0;
    std::vector<Finger> fingers_;
    std::vector<size_t> counts_;  // every object, once a second
    // Objects shown at quiet moments (no input for a while), per minigame: they must not creep up.
    std::map<int, std::vector<std::pair<double, size_t>>> quiet_;  // (time, count)
    bool quietTaken_ = false;
    int minigame_ = -1;
    int drawEvery_ = 0;
    int drawnMinigame_ = -1;
};

}  // namespace toyshop
