// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "input/TouchDispatch.h"

#include <exception>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

// Feeds the touches and, when readMouse is set, the mouse through one path in world coordinates.
// poll converts each screen point with the main camera and hands it to HandleTouch, which passes
// it to the touch methods and to whichever callbacks are set. While inactive or without a main
// camera it dispatches nothing. lastTouchPosition keeps the mouse's last moved point between
// polls, which is how a held button is told apart as moving or stationary.
void TouchDispatch::poll(eng::World& world, bool multitouch, const std::string& where) {
    if (!active) return;
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return;
    auto& input = eng::Input::of(world);
    try {
        for (const eng::Touch& t : input.touches()) {
            // The mouse is read below, as the editor-style finger 10.
            if (input.mouseAsTouch && t.fingerId == eng::Input::MOUSE_FINGER_ID) continue;
            if (t.fingerId != 0 && !multitouch) continue;
            eng::Vec2 p = cam->screenToWorldPoint({t.position.x, t.position.y, 0}).xy();
            HandleTouch(t.fingerId, p, t.phase);
        }
        if (!readMouse) return;
        eng::Vec2 m = input.mousePosition();
        eng::Vec3 mouseWorld = cam->screenToWorldPoint({m.x, m.y, 0});
        // The button tests are independent, so one poll can send Began followed by Moved or
        // Stationary.
        if (input.mouseButtonDown(0)) HandleTouch(MOUSE_FINGER_ID, mouseWorld.xy(), eng::TouchPhase::Began);
        if (input.mouseButton(0)) {
            eng::Vec3 d = mouseWorld - lastTouchPosition;
            // Compares squared lengths: 1e-10 stands for 0.00001 world units. Smaller shifts count
            // as stationary and send the stored point again.
            if (d.x * d.x + d.y * d.y + d.z * d.z >= 1e-10f) {
                lastTouchPosition = mouseWorld;
                HandleTouch(MOUSE_FINGER_ID, mouseWorld.xy(), eng::TouchPhase::Moved);
            } else {
                HandleTouch(MOUSE_FINGER_ID, lastTouchPosition.xy(), eng::TouchPhase::Stationary);
            }
        }
        if (input.mouseButtonUp(0)) HandleTouch(MOUSE_FINGER_ID, mouseWorld.xy(), eng::TouchPhase::Ended);
    } catch (const std::exception& e) {
        // A handler that throws ends this poll's dispatch, but the exception does not reach the
        // caller.
        eng::Log::error("touch dispatch on " + where + " failed: " + e.what());
    }
}

void TouchDispatch::HandleTouch(int id, eng::Vec2 p, eng::TouchPhase phase) {
    switch (phase) {
        case eng::TouchPhase::Began:
            // The callback runs before the method here; in the moved, stationary and ended phases
            // it runs after.
            if (touchBeganCallback) touchBeganCallback(id, p);
            touchBegan(id, p);
            break;
        case eng::TouchPhase::Moved:
            touchPressed(id, p);
            touchMoved(id, p);
            if (touchMovedCallback) touchMovedCallback(id, p);
            if (touchPressedCallback) touchPressedCallback(id, p);
            break;
        case eng::TouchPhase::Stationary:
            touchPressed(id, p);
            touchStationary(id, p);
            if (touchStationaryCallback) touchStationaryCallback(id, p);
            if (touchPressedCallback) touchPressedCallback(id, p);
            break;
        case eng::TouchPhase::Ended:
            touchEnded(id, p);
            if (touchEndedCallback) touchEndedCallback(id, p);
            break;
        case eng::TouchPhase::Canceled:
            touchCanceled(id, p);
            break;
    }
}
