// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/ui/UIPointerHandler.h"

namespace eng {

// Sends the frame's pointers to the UI in the input phase: each pointer is ray-cast against the
// canvases, top-most first, and the element under it (the first object from the hit graphic
// upwards with a UIPointerHandler) gets down, up, enter, exit and click. Other code asks whether
// a finger is on the UI to leave such touches alone. A pointer that moves past DRAG_THRESHOLD
// after its press becomes a drag of the nearest UIDragHandler above what it pressed.
class UIEvents : public WorldService {
public:
    struct Pointer {
        enum class Phase { Began, Held, Ended, Canceled, Hover };
        int fingerId = 0;
        Vec2 position;  // screen pixels, origin bottom-left
        Phase phase = Phase::Held;
    };

    // Reference pixels of the pressed element's canvas a pointer moves before it drags: a small
    // child's tap wobbles, a swipe goes further.
    static constexpr float DRAG_THRESHOLD = 24;

    explicit UIEvents(World& w);
    static UIEvents& of(World& w) { return w.service<UIEvents>(); }

    // Whether this frame's pointer with that finger id (the mouse is 10) lies on a ray-cast target.
    bool pointerOverUI(int fingerId) const;
    // The element a pointer would talk to at a screen point; null over nothing or a bare graphic.
    GameObject* handlerAt(Vec2 screen) const;

    // Reference pixels one notch of the mouse wheel scrolls: about three lines of text.
    static constexpr float WHEEL_STEP = 120;
    // Scrolls the scroll view under a screen point (pixels, origin bottom-left), if any.
    void wheelAt(Vec2 screen, float notches);

    // One frame of pointers; the input phase calls it with what the input layer saw.
    void process(const std::vector<Pointer>& pointers);

    void onInput(float dt) override;
    void onSceneCleared() override;

private:
    struct PointerState {
        Ref<GameObject> pressed;
        Ref<GameObject> over;
        Vec2 position;  // where it was last seen
        bool seen = false;
        Ref<GameObject> dragTarget;  // the drag handler the press found, if any
        Vec2 pressPosition;
        float dragThreshold = DRAG_THRESHOLD;  // screen pixels
        bool dragging = false;
    };

    void handle(const Pointer& p);
    void press(PointerState& s, GameObject* target, const UIPointerEvent& e);
    void release(PointerState& s, GameObject* target, const UIPointerEvent& e, bool canClick);
    void moveOver(PointerState& s, GameObject* target, const UIPointerEvent& e);
    template <class Handler>
    static void send(GameObject* obj, void (Handler::*what)(const UIPointerEvent&), const UIPointerEvent& e);
    GameObject* dragHandlerAt(Vec2 screen, float& threshold) const;
    void followDrag(PointerState& s, const UIPointerEvent& e);
    void endDrag(PointerState& s, const UIPointerEvent& e);
    std::vector<Pointer> framePointers();
    void addMouseHover(std::vector<Pointer>& out);

    World& world_;
    std::map<int, PointerState> states_;
    std::map<int, Vec2> positions_;  // this frame's pointers
    Vec2 lastMouse_;
    bool mouseSeen_ = false;  // touch screens never move the mouse: no hover at the corner
};

}  // namespace eng
