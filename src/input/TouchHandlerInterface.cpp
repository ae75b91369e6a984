// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "input/TouchHandlerInterface.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/UIEvents.h"
#include "input/TouchHandlerExtended.h"

using eng::Vec2;

// Connects a touch target to the application-wide dispatcher and gives it the hit tests and finger
// bookkeeping it needs. The dispatcher is remembered in registeredWith_, which makes a repeated
// call harmless and tells onDestroy() where to unregister.
void TouchHandlerInterface::registerTouchTarget() {
    if (registeredWith_) return;
    // The application start makes the dispatcher; a scene shown without it (a tool, a test)
    // gets one here rather than targets that never hear a touch.
    if (!TouchHandlerExtended::instance) {
        eng::Log::warning(gameObject()->path() + ": " + typeName() +
                          ": no application-wide touch dispatcher yet; making one");
        TouchHandlerExtended::Init();
    }
    registeredWith_ = TouchHandlerExtended::instance;
    if (registeredWith_) registeredWith_->setTouchHandlerInterface(this);
}

// An override has to call this as well, or its finger stays in the shared list and can't start
// another hold.
void TouchHandlerInterface::onDestroy() {
    if (registeredWith_) registeredWith_->removeTouchHandlerInterface(this);
    registeredWith_.reset();
    removeFinger(actualTouchFingerId);
    actualTouchFingerId = -1;
}

void TouchHandlerInterface::removeFinger(int touchFingerId) {
    // A target that holds nothing has -1 here, so callers needn't check first.
    if (touchFingerId < 0) return;
    auto it = std::find(fingerIds.begin(), fingerIds.end(), touchFingerId);
    if (it != fingerIds.end()) fingerIds.erase(it);
}

bool TouchHandlerInterface::isPointerOverUIObject(int touchFingerId) const {
    auto* events = world()->findService<eng::UIEvents>();
    // Without a UIEvents service the answer is false and touches go through to the world.
    return events && events->pointerOverUI(touchFingerId);
}

eng::RaycastHit2D TouchHandlerInterface::raycastAt(Vec2 touchPosition) const {
    return eng::Physics2D::of(*world()).raycast(touchPosition, {0, 0}, 0);
}

bool TouchHandlerInterface::hitsSelf(const eng::RaycastHit2D& hit) const {
    // Compares the object itself, so a collider on a child object does not count.
    return hit.collider && hit.collider->gameObject() == gameObject();
}
