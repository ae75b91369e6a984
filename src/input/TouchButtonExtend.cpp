// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "input/TouchButtonExtend.h"

TOYSHOP_REGISTER(TouchButtonExtend)

void TouchButtonExtend::describe(eng::Fields<TouchButtonExtend>& f) {
    f("onPressed", &TouchButtonExtend::onPressed);
    f("onPressBegan", &TouchButtonExtend::onPressBegan);
    f("onPressEnded", &TouchButtonExtend::onPressEnded);
}

void TouchButtonExtend::onPointerDown() {
    istouching = true;
    onPressBegan.invoke();
}

void TouchButtonExtend::onPointerUp() {
    istouching = false;
    onPressEnded.invoke();
}

void TouchButtonExtend::onUIPointerDown(const eng::UIPointerEvent&) {
    pressed = true;
    onPressBegan.invoke();
}

void TouchButtonExtend::onUIPointerUp(const eng::UIPointerEvent&) { releaseUi(); }
void TouchButtonExtend::onUIPointerExit(const eng::UIPointerEvent&) { releaseUi(); }

void TouchButtonExtend::releaseUi() {
    if (!pressed) return;
    pressed = false;
    onPressEnded.invoke();
}

void TouchButtonExtend::update() {
    if (pressed) onPressed.invoke();
    if (istouching) onPressed.invoke();
}

void TouchButtonExtend::onDisable() {
    // The release of a press that began here may come while the button is hidden; it would
    // then be lost and the button held for good.
    bool wasHeld = pressed || istouching;
    pressed = istouching = false;
    if (wasHeld) onPressEnded.invoke();
}
