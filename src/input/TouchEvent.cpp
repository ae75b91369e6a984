// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "input/TouchEvent.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "input/TouchHandler.h"

using eng::Ref;
using eng::Vec2;

// Scene events for an object recognised by name, driven by listeners that start() adds to the
// shared dispatcher and onDestroy() takes off again. The link between them is fingerId: -1 means
// idle, and a began event that hits stores its id. From then on pressed events repeat
// onTouchPressed or, off the target, end the touch, while a lift on the target ends it with a
// click.
TOYSHOP_REGISTER(TouchEvent)

void TouchEvent::describe(eng::Fields<TouchEvent>& f) {
    f("onTouchBegan", &TouchEvent::onTouchBegan);
    f("onTouchPressed", &TouchEvent::onTouchPressed);
    f("onTouchEnded", &TouchEvent::onTouchEnded);
    f("onTouchClick", &TouchEvent::onTouchClick);
}

void TouchEvent::start() {
    TouchHandler::Init();
    dispatcher_ = TouchHandler::instance;
    fingerId = -1;
    if (!dispatcher_) return;
    // Each listener checks that this target still exists before it is called.
    Ref<TouchEvent> self = this;
    dispatcher_->touchBegan.add(this, [self](int id, Vec2 p) { if (self) self->touchBegan(id, p); });
    dispatcher_->touchPressed.add(this, [self](int id, Vec2 p) { if (self) self->touchPressed(id, p); });
    dispatcher_->touchEnded.add(this, [self](int id, Vec2 p) { if (self) self->touchEnded(id, p); });
}

void TouchEvent::onDestroy() {
    if (!dispatcher_) return;
    dispatcher_->touchBegan.remove(this);
    dispatcher_->touchPressed.remove(this);
    dispatcher_->touchEnded.remove(this);
    dispatcher_.reset();
}

// A ray of no length tests just the point; raycastHit2D keeps the latest result, misses included.
bool TouchEvent::matches(Vec2 p) {
    raycastHit2D = eng::Physics2D::of(*world()).raycast(p, {0, 0}, 0);
    return raycastHit2D.collider && raycastHit2D.collider->gameObject()->name() == gameObject()->name();
}

void TouchEvent::touchBegan(int id, Vec2 p) {
    if (fingerId != -1 || !matches(p)) return;
    onTouchBegan.invoke();
    fingerId = id;
}

void TouchEvent::touchPressed(int, Vec2 p) {
    // Any finger's pressed event counts while one is tracked, as the dispatcher hands them out.
    if (fingerId == -1) return;
    if (matches(p)) {
        onTouchPressed.invoke();
    } else {
        // Sliding off raises onTouchEnded without onTouchClick, and with fingerId back at -1 the
        // later lift raises nothing more.
        onTouchEnded.invoke();
        fingerId = -1;
    }
}

void TouchEvent::touchEnded(int, Vec2 p) {
    if (fingerId == -1 || !matches(p)) return;
    onTouchEnded.invoke();
    onTouchClick.invoke();
    fingerId = -1;
}
