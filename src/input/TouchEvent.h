// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include "GameCommon.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/scene/SceneEvent.h"

class TouchHandler;

// A named-object target fed by the shared per-scene dispatcher (TouchHandler::instance). A touch
// concerns it when the object under the finger has the same name as its own object, so two
// objects of one name answer a touch on either. It follows one touch at a time.
class TouchEvent : public eng::Component {
public:
    TOYSHOP_COMPONENT(TouchEvent)
    // onTouchBegan, onTouchPressed, onTouchEnded, onTouchClick
    static void describe(eng::Fields<TouchEvent>& f);

    eng::SceneEvent onTouchBegan;
    eng::SceneEvent onTouchPressed;
    eng::SceneEvent onTouchEnded;
    eng::SceneEvent onTouchClick;
    eng::RaycastHit2D raycastHit2D;
    int fingerId = -1;

    void touchBegan(int touchFingerId, eng::Vec2 touchPosition);
    void touchPressed(int touchFingerId, eng::Vec2 touchPosition);
    void touchEnded(int touchFingerId, eng::Vec2 touchPosition);

    void start() override;
    void onDestroy() override;
    bool wantsUpdate() const override { return false; }

private:
    bool matches(eng::Vec2 touchPosition);
    eng::Ref<TouchHandler> dispatcher_;
};
