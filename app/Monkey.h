// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Engine.h"

namespace eng {
class UIButton;
}

namespace toyshop {

class LocalWebServer;

// Plays the game the way a small child might, for as long as asked: taps, drags, long presses,
// flicks, two and three fingers at once, mouse clicks and stray releases, anywhere on the screen
// and, some of the time, on what can be touched, at a child's pace, frantically, or not at all.
// Everything goes in through Engine::inject, as the device would deliver it.
//
// It fails the run when an error line reaches the log, when the number of objects keeps growing
// (shown ones from quiet moment to quiet moment, all of them over a long run), when the parents'
// panel opens (a small child must not get past the gate), or when a scripted finish afterwards
// cannot play from the clothes rack on. A crash or a hang (no frame finished within a long
// wall-clock time) ends the process.
//
// Play is spread over every screen: the seed picks where it starts (PLACES), and every SPELL
// seconds the monkey's own scripted steps take it to the place played least so far, so the toy
// table and each of the practice screen's minigames get their share of a long run.
//
// The grown-up monkey also visits the parents' corner now and then: the hidden keys, the gate
// answered right (now and then after a wrong digit, or the secret code and its diagnostics
// screen first), a few of the panel's buttons at random (never Quit), with the privacy text
// fetched from a server of its own on this machine, then back to play.
class Monkey {
public:
    // drawEvery > 0 (headless): draw every so many frames and the first frame of every minigame
    // in software, so a picture, skeleton or font that cannot be drawn fails the run.
    Monkey(eng::Engine& engine, uint64_t seed, int drawEvery = 0, bool grownUp = false);
    ~Monkey();

    // Where play may be: the main screen's three minigames (0 the clothes rack, 1 the checkout,
    // 2 the toy table), the practice screen's choice (10) and its three minigames (11 to 13).
    static constexpr int PLACES[] = {0, 1, 2, 10, 11, 12, 13};
    static constexpr int PLACE_COUNT = 7;
    // A run on the main screen starts on the place its seed picks (seed modulo 7), reached by
    // the scripted finish's steps, or by opening the practice screen on it. A run started on the
    // practice screen starts on what it shows.
    static int startingPlace(uint64_t seed) { return PLACES[seed % PLACE_COUNT]; }
    // Every SHARE_CHECK seconds of play the monkey moves on to the place played least when the
    // place it is in has had more than its share of the time so far (a little more than a
    // seventh), and after SPELL seconds in any case.
    static constexpr float SHARE_CHECK = 15.0f;
    static constexpr float SPELL = 90.0f;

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
        long moves = 0;     // scripted moves to the place played least
        int gateOpenings = 0;
        int panelOpenings = 0;
        int visits = 0;                     // the grown-up's visits to the parents' corner
        std::map<std::string, int> rows;    // the parents' panel's buttons pressed, by name
        double cornerSeconds = 0;           // game time with the gate or a grown-ups' panel shown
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

    // Moving play on: to the place played least, to one place, to the rack, to the practice
    // screen opened on minigame `minigame` (0 its choice).
    bool overShare() const;
    bool moveOn();
    bool goTo(int place);
    void touchPlay();
    bool reachRack();
    bool openPractice(int minigame);

    // The parents' corner: whether it is shown, counted each frame; the grown-up's visit.
    void watchCorner(double dt);
    bool cornerShown() const;
    bool panelOpen() const;
    bool visitCorner();
    bool openGate();
    bool enterSecretCode();
    bool answerGate();
    bool playPanel();
    bool pressRow(eng::UIButton* row);
    void pressClose(const std::string& panel);
    void tidyCorner();
    bool playChild(float seconds);
    bool frameAfterRequests();
    eng::GameObject* corner(const char* path) const;
    bool shown(const char* path) const;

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
    // Whether a press there would land on what the grown-up's play leaves alone (Quit, the
    // hidden keys); another place when it would.
    bool forbidden(eng::Vec2 px) const;
    eng::Vec2 allowed(eng::Vec2 px);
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
    // By minigame and the toys its table shows (0 elsewhere).
    std::map<std::pair<int, int>, std::vector<std::pair<double, size_t>>> quiet_;  // (time, count)
    bool quietTaken_ = false;
    int minigame_ = -1;
    int drawEvery_ = 0;
    int drawnMinigame_ = -1;
    double nextMove_ = 0;
    double lastMove_ = 0;
    bool grownUp_ = false;
    double nextVisit_ = 0;
    bool gateWasOpen_ = false;
    bool panelWasOpen_ = false;
    std::unique_ptr<LocalWebServer> server_;
};

}  // namespace toyshop
