// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include "GameCommon.h"
#include "input/TouchDispatch.h"
#include "input/TouchHandlerInterface.h"

// The per-scene touch dispatcher: every frame it turns the device's touches (and the mouse,
// standing in for finger 10) into began, stationary, moved, ended and pressed events in world
// units of the main camera. It does no hit test: receivers decide what a touch concerns. Besides
// its listeners, one touch target may be told of began, moved and ended, after them.
class TouchHandler : public eng::Component, public TouchDispatch {
public:
    TOYSHOP_COMPONENT(TouchHandler)
    static void describe(eng::Fields<TouchHandler>& f);

    bool multitouch = false;
    // Told of began, moved and ended while its component exists.
    eng::Ref<TouchHandlerInterface> touchHandlerInterface;

    static eng::Ref<TouchHandler> instance;
    static void Init();

    void setTouchHandlerInterface(TouchHandlerInterface* target) { touchHandlerInterface = target; }

    void update() override { poll(*world(), multitouch, gameObject()->path()); }

private:
    void HandleTouch(int touchFingerId, eng::Vec2 touchPosition, eng::TouchPhase phase) override;
};
