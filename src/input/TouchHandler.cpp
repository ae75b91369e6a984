// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "input/TouchHandler.h"

using eng::GameObject;
using eng::Ref;
using eng::Vec2;

// Keeps one shared dispatcher, made on demand, and passes each touch to the listeners first and
// then to one optional target.
TOYSHOP_REGISTER(TouchHandler)

Ref<TouchHandler> TouchHandler::instance;

void TouchHandler::describe(eng::Fields<TouchHandler>& f) { f("multitouch", &TouchHandler::multitouch); }

void TouchHandler::Init() {
    if (instance) return;
    GameObject* o = eng::World::current().createObject("[TouchHandler]");
    instance = o->addComponent<TouchHandler>();
}

void TouchHandler::HandleTouch(int id, Vec2 p, eng::TouchPhase phase) {
    TouchDispatch::HandleTouch(id, p, phase);
    // Looked up after the listeners have run, so a target destroyed by one of them reads as null
    // here.
    TouchHandlerInterface* t = touchHandlerInterface.get();
    if (!t) return;
    if (phase == eng::TouchPhase::Began) t->onTouchBegan(id, p);
    else if (phase == eng::TouchPhase::Moved) t->onTouchMoved(id, p);
    else if (phase == eng::TouchPhase::Ended) t->onTouchEnded(id, p);
}
