// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/input/Touch.h"

namespace eng {

// Touches and the mouse as the game sees them, rebuilt in the input phase of every frame from
// what the platform reported (pixels, origin top-left, device finger ids).
//
// A finger that goes down and up within one frame still shows Began in that frame and Ended in
// the next; an Ended or Canceled touch shows for exactly one frame.
//
// Pointer notifications: a press (mouse button down, or a finger that began) asks the physics
// world for the collider under the point, through the main camera, and calls onPointerDown() on
// every enabled component of that collider's object; the release of the same press calls
// onPointerUp() on the components of that object, wherever the release happens. The input
// phase runs before the physics phase of the frame, so presses are tested against the colliders
// as the previous frame left them.
class Input : public WorldService {
public:
    static constexpr int MOUSE_FINGER_ID = 10;

    explicit Input(World& world);
    static Input& of(World& world) { return world.service<Input>(); }

    // On the desktop the left mouse button also shows up as the touch with finger id 10.
    bool mouseAsTouch = true;

    // A modal panel over the game: while one is up, a touch that begins goes to the UI only. It
    // shows in uiTouches() but not in touches(), the mouse buttons or the pointer notifications,
    // until it ends; touches that began before the panel opened go on as they were.
    void beginModal() { ++modals_; }
    void endModal() { modals_ = modals_ > 0 ? modals_ - 1 : 0; }
    bool modalOpen() const { return modals_ > 0; }
    // Every touch of the frame, those that belong to a modal panel included (the UI reads these).
    const std::vector<Touch>& uiTouches() const { return uiTouches_; }
    // The mouse button as the UI sees it: also while it belongs to a modal panel.
    bool uiMouseButtonDown() const;
    bool uiMouseButton() const;
    bool uiMouseButtonUp() const;

    int touchCount() const { return static_cast<int>(touches_.size()); }
    // The i-th touch of the frame; a bad index logs a warning and gives a default touch.
    Touch getTouch(int i) const;
    const std::vector<Touch>& touches() const { return touches_; }

    // Button 0 is the left button, the only one the platform reports.
    bool mouseButtonDown(int button) const;                // went down this frame
    bool mouseButton(int button) const;                    // held (also in the frame of a quick click)
    bool mouseButtonUp(int button) const;                  // went up this frame
    Vec2 mousePosition() const { return mousePosition_; }  // pixels, origin bottom-left

    void onInput(float dt) override;

private:
    // A device finger or the mouse button, from its press to the frame that shows its end.
    struct Pointer {
        bool isMouse = false;
        int64_t deviceId = 0;
        int fingerId = 0;
        Vec2 position;
        Vec2 previous;
        // Held on the device; lifted in the frame it began (its end shows in the next frame);
        // or ending: this frame shows its Ended or Canceled touch, the next one forgets it.
        enum class State { Held, LiftedEarly, Ending } state = State::Held;
        bool beganThisFrame = true;
        bool canceled = false;
        Ref<GameObject> pressed;  // the object that got the pointer-down
        bool uiOnly = false;       // began while a modal panel was up
    };

    void beginFrame();
    void handle(const RawPointerEvent& e);
    void press(bool isMouse, int64_t deviceId, Vec2 p);
    void move(bool isMouse, int64_t deviceId, Vec2 p);
    void release(bool isMouse, int64_t deviceId, Vec2 p, bool canceled);
    void dropMousePointer();
    Pointer* held(bool isMouse, int64_t deviceId);
    const Pointer* mousePointer(bool forUi = false) const;
    int lowestFreeFingerId() const;
    void buildTouches();
    void notifyPointers();
    Vec2 toScreen(float x, float y) const;
    GameObject* objectUnder(Vec2 screen) const;

    World& world_;
    std::vector<Pointer> pointers_;
    std::vector<Touch> touches_;
    std::vector<Touch> uiTouches_;
    int modals_ = 0;
    Vec2 mousePosition_;
};

}  // namespace eng
