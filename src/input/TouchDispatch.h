// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <functional>

#include "GameCommon.h"
#include "engine/input/Touch.h"
#include "input/MulticastEvent.h"

// What both touch dispatchers share: the five single callbacks and five listener lists, and the
// per-frame poll. Each frame it takes the device's touches (all of them, or only finger 0 without
// `multitouch`) and then the left mouse button standing in for finger 10, converts them through
// the main camera to world units and raises, per touch:
//   began       touchBeganCallback, touchBegan
//   moved       touchPressed, touchMoved, touchMovedCallback, touchPressedCallback
//   stationary  touchPressed, touchStationary, touchStationaryCallback, touchPressedCallback
//   ended       touchEnded, touchEndedCallback
//   canceled    touchCanceled
// A canceled touch (the system took it back, or the focus ring's Back) raises only touchCanceled:
// a receiver puts back what the finger held. Without a main camera nothing is raised that frame; a
// listener that throws ends the frame's dispatch, and the next frame polls afresh.
class TouchDispatch {
public:
    static constexpr int MOUSE_FINGER_ID = 10;
    using TouchEventCallback = std::function<void(int touchFingerId, eng::Vec2 touchPosition)>;

    virtual ~TouchDispatch() = default;

    TouchEventCallback touchBeganCallback;
    TouchEventCallback touchStationaryCallback;
    TouchEventCallback touchMovedCallback;
    TouchEventCallback touchEndedCallback;
    TouchEventCallback touchPressedCallback;
    MulticastEvent<int, eng::Vec2> touchBegan;
    MulticastEvent<int, eng::Vec2> touchStationary;
    MulticastEvent<int, eng::Vec2> touchMoved;
    MulticastEvent<int, eng::Vec2> touchEnded;
    MulticastEvent<int, eng::Vec2> touchPressed;
    MulticastEvent<int, eng::Vec2> touchCanceled;
    eng::Vec3 lastTouchPosition{0, 0, 0};
    bool active = true;
    // Whether the mouse stands in for a finger; a touch-only device build never reads it.
    bool readMouse = true;

    void onTouchBegan(TouchEventCallback cb) { touchBeganCallback = std::move(cb); }
    void onTouchStationary(TouchEventCallback cb) { touchStationaryCallback = std::move(cb); }
    void onTouchMoved(TouchEventCallback cb) { touchMovedCallback = std::move(cb); }
    void onTouchEnded(TouchEventCallback cb) { touchEndedCallback = std::move(cb); }
    void onTouchPressed(TouchEventCallback cb) { touchPressedCallback = std::move(cb); }
    void SetActive(bool on) { active = on; }

protected:
    // One frame's poll; `where` names the dispatcher in the log.
    void poll(eng::World& world, bool multitouch, const std::string& where);
    // Raises the events of one touch; a dispatcher with more to tell extends it.
    virtual void HandleTouch(int touchFingerId, eng::Vec2 touchPosition, eng::TouchPhase phase);
};
