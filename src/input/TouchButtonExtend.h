// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include "GameCommon.h"
#include "engine/scene/SceneEvent.h"
#include "engine/ui/UIPointerHandler.h"

// A hold button: while pressed it raises `onPressed` every frame. It works on the object's 2D
// collider and as a user-interface element alike; the two presses are counted apart, so one held
// through both raises `onPressed` twice a frame.
class TouchButtonExtend : public eng::Component, public eng::UIPointerHandler {
public:
    TOYSHOP_COMPONENT(TouchButtonExtend)
    // onPressed, onPressBegan, onPressEnded
    static void describe(eng::Fields<TouchButtonExtend>& f);

    bool pressed = false;     // held through the user-interface pointer
    bool istouching = false;  // held through the collider
    eng::SceneEvent onPressed;
    eng::SceneEvent onPressBegan;
    eng::SceneEvent onPressEnded;

    void onPointerDown() override;
    void onPointerUp() override;
    void onUIPointerDown(const eng::UIPointerEvent&) override;
    void onUIPointerUp(const eng::UIPointerEvent&) override;
    void onUIPointerExit(const eng::UIPointerEvent&) override;
    void onUIPointerEnter(const eng::UIPointerEvent&) override {}
    void update() override;
    // A hidden button is not held any more: its presses end with it.
    void onDisable() override;

private:
    void releaseUi();
};
