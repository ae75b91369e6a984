// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include "engine/core/Math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger as the game sees it in a frame. Finger ids are small: the first finger down is 0,
// a new finger takes the lowest free id, and an id is free again the frame after its finger
// ended. The mouse, standing in for a finger, is 10.
struct Touch {
    int fingerId = 0;
    Vec2 position;       // pixels, origin at the bottom-left of the screen
    Vec2 deltaPosition;  // pixels moved since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace eng
