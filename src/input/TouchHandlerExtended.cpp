// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "input/TouchHandlerExtended.h"

#include "input/TouchHandlerInterface.h"

using eng::Component;
using eng::GameObject;
using eng::Ref;
using eng::Vec2;

// Keeps a single dispatcher alive across scenes and connects touch targets to its event lists.
// Whichever component wakes first claims the instance, and a later one removes itself. Targets are
// added to five lists under their own pointer, which is also the key that takes them off again.
TOYSHOP_REGISTER(TouchHandlerExtended)

void TouchHandlerExtended::describe(eng::Fields<TouchHandlerExtended>& f) {
    f("active", &TouchHandlerExtended::active);
    f.op("SetActive", &TouchHandlerExtended::SetActive);
}

void TouchHandlerExtended::Init() {
    if (instance) return;
    // The instance is not assigned here: awake() of the new component claims it.
    eng::World::current().createObject("[TouchHandler]")->addComponent<TouchHandlerExtended>();
}

void TouchHandlerExtended::resetForTests() { instance.reset(); }

void TouchHandlerExtended::awake() {
    if (instance && instance.get() != this) {
        // There is one for the application; a second one (placed in a scene, or copied) goes.
        eng::Log::info(gameObject()->path() + ": TouchHandlerExtended: one runs already; removing this one");
        // The whole object goes, not just this component, and the return keeps the running
        // instance in place.
        world()->destroy(gameObject());
        return;
    }
    instance = this;
    world()->dontDestroyOnLoad(gameObject());
}

namespace {

// Whether the target's object, or one above it, is on its way out at the end of the frame.
bool beingDestroyed(const Component& c) {
    // The walk goes up to the root, because a pending destroy on a parent takes the target with
    // it.
    for (const GameObject* o = c.gameObject(); o; o = o->parent())
        if (o->destroyPending()) return true;
    return false;
}

using Operation = void (TouchHandlerInterface::*)(int, Vec2);

// The operation is a pointer to a virtual method of the base, so calling through it reaches the
// target's own override.
void addListener(MulticastEvent<int, Vec2>& event, TouchHandlerInterface* target, Operation op) {
    event.add(target, [ref = Ref<TouchHandlerInterface>(target), op](int id, Vec2 p) {
        TouchHandlerInterface* t = ref.get();
        if (!t || beingDestroyed(*t)) return;
        (t->*op)(id, p);
    });
}

}  // namespace

void TouchHandlerExtended::setTouchHandlerInterface(TouchHandlerInterface* target) {
    if (!target) return;
    addListener(touchBegan, target, &TouchHandlerInterface::onTouchBegan);
    addListener(touchStationary, target, &TouchHandlerInterface::ontouchStationary);
    addListener(touchMoved, target, &TouchHandlerInterface::onTouchMoved);
    addListener(touchEnded, target, &TouchHandlerInterface::onTouchEnded);
    addListener(touchPressed, target, &TouchHandlerInterface::onTouchPressed);
}

// Takes the same pointer that was registered, since the lists find their entries by it.
void TouchHandlerExtended::removeTouchHandlerInterface(TouchHandlerInterface* target) {
    if (!target) return;
    touchBegan.remove(target);
    touchStationary.remove(target);
    touchMoved.remove(target);
    touchEnded.remove(target);
    touchPressed.remove(target);
}
