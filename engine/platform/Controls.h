// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/core/FrameEvents.h"

union SDL_Event;
struct _SDL_GameController;

namespace eng {

// The keys the game answers to, by SDL keycode: the arrows, Tab (with Shift, backwards), Space
// and Enter act, Escape and Backspace put back. Nothing for any other key.
std::optional<ControlPress::Control> controlForKey(int32_t keycode, bool shift);
// The same for a key named as SDL names it ("Right", "Space", "Tab", "Shift+Tab"), for scenarios.
std::optional<ControlPress::Control> controlForKeyName(const std::string& name);

// Game controllers through SDL: each one is opened as it is plugged in (those plugged in before
// the start arrive the same way) and closed when it goes. The d-pad and the left stick move, A
// acts, B puts back, any other button is Other (which acts in switch play). The stick counts as
// pushed past half way and as let go under a third, so a wobbling thumb presses once.
class Controllers {
public:
    Controllers() = default;
    Controllers(const Controllers&) = delete;
    Controllers& operator=(const Controllers&) = delete;
    ~Controllers();

    // Starts SDL's controller subsystem; false (logged) when it does not start.
    bool start();
    bool started() const { return started_; }
    // Turns a controller event into presses; false for any other event.
    bool handle(const SDL_Event& e, PlatformEvents& out);
    // Reads what SDL has queued for the controllers (a platform without a window's event loop).
    void poll(PlatformEvents& out);
    // An open controller that can rumble, or null.
    _SDL_GameController* rumbler() const;
    int count() const { return static_cast<int>(open_.size()); }

    // A controller of our own making, as if one were plugged in (headless runs); its buttons are
    // named as SDL names them ("a", "b", "dpright"), its stick from -1 to 1. False when SDL
    // cannot make one or knows no such button.
    bool attachVirtual();
    bool setVirtualButton(const std::string& name, bool down);
    bool setVirtualStick(float x, float y);

private:
    struct Stick {
        int x = 0, y = 0;  // -1, 0 or 1 once pushed past the threshold
    };
    void stickMoved(int32_t which, int axis, int16_t value, PlatformEvents& out);

    bool started_ = false;
    std::map<int32_t, _SDL_GameController*> open_;  // by joystick instance id
    std::map<int32_t, Stick> sticks_;
    int virtualIndex_ = -1;
    int32_t virtualInstance_ = -1;
};

}  // namespace eng
