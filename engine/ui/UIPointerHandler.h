// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include "engine/core/Math.h"

namespace eng {

// One pointer as the UI sees it: a finger id as the input layer numbers them (the mouse is 10)
// and its position in screen pixels, origin bottom-left.
struct UIPointerEvent {
    int fingerId = 0;
    Vec2 position;
};

// Implemented by components that react to pointers on the UI element of their object (or of a
// child without a handler of its own). Down, up and click go to the element the press began on;
// enter and exit follow the element under the pointer.
class UIPointerHandler {
public:
    virtual ~UIPointerHandler() = default;
    virtual void onUIPointerDown(const UIPointerEvent&) {}
    virtual void onUIPointerUp(const UIPointerEvent&) {}
    virtual void onUIPointerEnter(const UIPointerEvent&) {}
    virtual void onUIPointerExit(const UIPointerEvent&) {}
    // Down and up on the same element.
    virtual void onUIPointerClick(const UIPointerEvent&) {}
};

// Implemented by components that follow a pointer dragged across their element or anything inside
// it (a scroll view). A press tells the nearest one at or above the pressed element that a drag
// may follow; once the pointer has moved past a small threshold the drag begins, the press is
// let go without a click, and every later position of the pointer goes to the drag until it lifts.
class UIDragHandler {
public:
    virtual ~UIDragHandler() = default;
    virtual void onUIPotentialDrag(const UIPointerEvent&) {}
    virtual void onUIBeginDrag(const UIPointerEvent&) {}
    virtual void onUIDrag(const UIPointerEvent&) {}
    virtual void onUIEndDrag(const UIPointerEvent&) {}
};

}  // namespace eng
