// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <deque>
#include <optional>
#include <vector>

#include "engine/core/FrameEvents.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace eng {

class UiPainter;

// Play without touching: a big ring walks what can be touched on the screen, and a press acts
// on what it is on by touching it. Every action is a finger the game sees go down, move and come
// up at those places, so the game's own touch rules, sounds and particles answer; nothing here
// knows a minigame.
//
// What the ring walks is what a finger could touch now: the UI buttons (only those of the
// top-most modal panel while one is up) and the colliders a zero-length ray finds first at their
// centre, on screen, in reading order (rows from the top, each from the left) within the groups
// the scene declares (Focusable). A tap target is tapped. A drag (declared) takes two presses:
// the first puts a finger down on it, the ring then walks the places it may go and the finger
// glides after the ring, the second lifts it there; Back cancels the touch (the game puts the
// object back).
//
// Keys and game controllers: the first press shows the ring, the arrows (d-pad, stick) move it,
// Left and Right along the reading order, Up and Down a row up or down, or, in a panel with a
// scroll view, a swipe of its text; Tab and Shift+Tab walk the reading order; Act (Space, Enter,
// A) acts and Back (Escape, B) puts back. A touch hides the ring again.
//
// Switch play (one switch): the ring is always shown and steps on by itself every few seconds,
// with the time left drawn on it; one input, whatever it is (Act, any controller button, a mouse
// click anywhere), acts. The mouse then touches nothing itself.
//
// Runs in the input phase before the input service, so the fingers it makes are part of the
// frame's pointer events; registered first for that.
class Focus : public WorldService {
public:
    struct Target {
        Ref<GameObject> object;
        Rect screen;  // pixels, origin bottom-left
        Vec2 press;   // where a finger goes down, pixels, origin bottom-left
        bool drag = false;
        int order = 0;
        int row = 0;
    };
    enum class Play { Touch, Keys, Switch };

    // Switch play's seconds per step, kept in the settings: 0 off, 1 to 5.
    static constexpr const char* SWITCH_SETTING = "switch_play_seconds";
    static constexpr int DEFAULT_SWITCH_SECONDS = 2;
    static constexpr int MAX_SWITCH_SECONDS = 5;
    // A tap holds the finger down this many frames; a finger glides after the ring in as many.
    static constexpr int TAP_FRAMES = 6;
    static constexpr int GLIDE_FRAMES = 10;
    static constexpr int DROP_FRAMES = 4;  // a finger rests where it drops before it lifts
    // The raw device id of the ring's finger.
    static constexpr int64_t FINGER_ID = 0x7F000001;

    explicit Focus(World& world);
    static Focus& of(World& world) { return world.service<Focus>(); }

    // Switch play on (1 to 5 seconds a step) or off (0); `keep` writes it to the settings.
    void setSwitchSeconds(int seconds, bool keep);
    int switchSeconds() const { return switchSeconds_; }
    Play play() const;
    // Whether the ring is shown: keyboard, controller or switch play is going on.
    bool ringShown() const { return shown_; }
    GameObject* focused() const;
    // The object a ring finger holds down, or null.
    GameObject* held() const { return holding_ ? held_.get() : nullptr; }
    // What the ring walks now (the drop places while it holds a drag), in its order.
    const std::vector<Target>& targets() const { return targets_; }
    // What the ring would walk on the screen as it is now.
    std::vector<Target> collect() const;
    // How much of switch play's step has gone, 0 to 1.
    float stepGone() const;

    void onInput(float dt) override;
    void onSceneCleared() override;

private:
    struct Scheduled {
        long frame;
        RawPointerEvent event;
    };
    void readSetting();
    std::vector<ControlPress::Control> takePresses(PlatformEvents& ev, bool& touched);
    void refresh();
    std::vector<Target> walkable() const;
    bool firstGroupChanged();
    void placeRing();
    void press(ControlPress::Control c);
    void step(int by);
    void stepRow(int by);
    void act();
    void putBack();
    void focusOn(size_t index);
    // The index of what the ring is on, or of the target nearest to where it was.
    size_t current() const;
    bool swipeScrollView(int direction);
    std::vector<Target> dropTargets() const;
    void schedule(int framesFromNow, RawPointerEvent::Kind kind, Vec2 screen);
    void glideTo(Vec2 screen);
    void emit(PlatformEvents& ev);
    bool busy() const;
    void draw(UiPainter& painter) const;

    World& world_;
    bool settingRead_ = false;
    bool drawing_ = false;
    int switchSeconds_ = 0;
    bool shown_ = false;
    std::vector<Target> targets_;
    Ref<GameObject> focused_;
    std::optional<Vec2> refocusNear_;  // after a drop, the ring goes to what is nearest here
    Vec2 ringAt_;
    std::vector<Ref<GameObject>> firstGroup_;
    bool onFirst_ = false;  // the first group's targets at the last look
    float stepTime_ = 0;
    bool holding_ = false;
    Ref<GameObject> held_;
    Vec2 fingerAt_;  // where the ring's finger was last put, pixels, origin bottom-left
    bool fingerDown_ = false;
    Vec2 pickedAt_;
    Rect pickedRect_;
    std::deque<Scheduled> scheduled_;
};

}  // namespace eng
