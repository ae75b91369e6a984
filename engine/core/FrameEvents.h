// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <cstdint>
#include <vector>

namespace eng {

// A raw pointer event as the device reports it: pixels with the origin at the top-left.
struct RawPointerEvent {
    enum class Kind { FingerDown, FingerMove, FingerUp, FingerCancel, MouseDown, MouseMove, MouseUp };
    Kind kind;
    int64_t id = 0;  // device finger id; unused for the mouse
    float x = 0, y = 0;
};

// A press of one of the game's few controls: a key, a game-controller button or the stick pushed
// one way. The platform names them; the focus ring reads them.
struct ControlPress {
    enum class Control { Up, Down, Left, Right, Next, Previous, Act, Back, Other };
    enum class Device { Keyboard, Pad };
    Control control = Control::Other;
    Device device = Device::Keyboard;
};

// A turn of the mouse wheel at a place: pixels with the origin at the top-left; notches > 0 when
// turned away from the user (towards what lies above).
struct WheelEvent {
    float x = 0, y = 0;
    float notches = 0;
};

// What the device reported for one frame. The platform fills it, the world keeps it for the
// frame, and the input service reads it.
struct PlatformEvents {
    bool quit = false;  // the system asks the game to end (a signal, the session ending)
    // The window's close request (its close button, Alt+F4); a kiosk ignores it.
    bool closeRequested = false;
    bool resized = false;
    bool exposed = false;  // the window must be drawn again (uncovered, restored)
    std::vector<RawPointerEvent> pointer;
    std::vector<WheelEvent> wheel;
    std::vector<int> keysDown;  // SDL keycodes, for desktop conveniences (Escape, F11)
    std::vector<ControlPress> controls;
};

}  // namespace eng
