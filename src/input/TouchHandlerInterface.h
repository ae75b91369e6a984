// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <vector>

#include "GameCommon.h"
#include "engine/physics/RaycastHit2D.h"

class TouchHandlerExtended;

// Base of the touch targets fed by the application-wide dispatcher. A target registers when it
// starts (before its first frame) and unregisters when it is destroyed; in between it hears every
// touch of every finger and decides by its own hit test whether the touch concerns it. The five
// operations below are called with the finger id and the world position of the touch.
class TouchHandlerInterface : public eng::Component {
public:
    // Fingers that hold a TouchGameObject now, shared by every target: a finger in it cannot
    // start holding another one.
    static inline std::vector<int> fingerIds;
    static void resetForTests() { fingerIds.clear(); }

    virtual void onTouchBegan(int touchFingerId, eng::Vec2 touchPosition) = 0;
    virtual void ontouchStationary(int touchFingerId, eng::Vec2 touchPosition) = 0;
    virtual void onTouchMoved(int touchFingerId, eng::Vec2 touchPosition) = 0;
    virtual void onTouchEnded(int touchFingerId, eng::Vec2 touchPosition) = 0;
    virtual void onTouchPressed(int touchFingerId, eng::Vec2 touchPosition) = 0;

    // Registers with the application-wide dispatcher; a derived start step calls it first.
    void registerTouchTarget();
    void start() override { registerTouchTarget(); }
    void onDestroy() override;
    bool wantsUpdate() const override { return false; }

protected:
    int actualTouchFingerId = -1;

    // Whether a user-interface element lies under this finger (the mouse is finger 10), so a
    // touch meant for a panel or a button never reaches the world behind it.
    bool isPointerOverUIObject(int touchFingerId) const;
    // A zero-length ray at the point: the collider it meets first (the one drawn on top).
    eng::RaycastHit2D raycastAt(eng::Vec2 touchPosition) const;
    // Whether that collider belongs to this target's own object.
    bool hitsSelf(const eng::RaycastHit2D& hit) const;
    static void removeFinger(int touchFingerId);

private:
    eng::Ref<TouchHandlerExtended> registeredWith_;
};
