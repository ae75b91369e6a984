// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <functional>

#include "GameCommon.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneEvent.h"
#include "input/TouchHandlerInterface.h"

// A press-and-hold target: a finger that goes down on the object (or, with `touchFromOut`, one
// that slides onto it) holds it until it slides off or lifts, wherever it lifts. One finger holds
// it at a time, and a finger holds one such object at a time. A touch over a user-interface
// element does not hold it unless `forceThroughUI` is set. A rigid body on the object stands
// still while it is held.
class TouchGameObject : public TouchHandlerInterface {
public:
    TOYSHOP_COMPONENT(TouchGameObject)
    // touchFromOut, onTouched, offTouched, forceThroughUI; operation setThroughUI
    static void describe(eng::Fields<TouchGameObject>& f);
    using TouchEventCallback = std::function<void(int touchFingerId, eng::Vec2 touchPosition)>;

    bool touchFromOut = true;
    eng::SceneEvent onTouched;
    eng::SceneEvent offTouched;
    eng::RaycastHit2D touchOn;
    bool forceThroughUI = false;
    bool isOutGameObject = true;
    TouchEventCallback touchBeganCallback;
    TouchEventCallback touchEndedCallback;

    void onTouchBegan(TouchEventCallback cb) { touchBeganCallback = std::move(cb); }
    void onTouchEnded(TouchEventCallback cb) { touchEndedCallback = std::move(cb); }
    void setThroughUI(bool on) { forceThroughUI = on; }
    bool isHeld() const { return !isOutGameObject; }
    int holdingFinger() const { return actualTouchFingerId; }

    void onTouchBegan(int touchFingerId, eng::Vec2 touchPosition) override;
    void ontouchStationary(int, eng::Vec2) override {}
    void onTouchMoved(int, eng::Vec2) override {}
    void onTouchEnded(int touchFingerId, eng::Vec2 touchPosition) override;
    void onTouchPressed(int touchFingerId, eng::Vec2 touchPosition) override;
    void onDestroy() override;

private:
    bool hit(eng::Vec2 touchPosition);
    bool fingerFree(int touchFingerId) const;
    void startHold(int touchFingerId, eng::Vec2 touchPosition);
    void endHold(int touchFingerId, eng::Vec2 touchPosition);

    eng::Ref<eng::Rigidbody2D> frozenBody_;
    eng::Rigidbody2D::Constraints bodyConstraints_ = eng::Rigidbody2D::Constraints::None;
};
