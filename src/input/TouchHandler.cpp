#include "input/TouchHandler.h"

#include <exception>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

using eng::GameObject;
using eng::Ref;
using eng::Vec2;
using eng::Vec3;

TOYSHOP_REGISTER(TouchHandler)

Ref<TouchHandler> TouchHandler::instance;

void TouchHandler::describe(eng::Fields<TouchHandler>& f) { f("multitouch", &TouchHandler::multitouch); }

void TouchHandler::Init() {
    if (instance) return;
    GameObject* o = eng::World::current().createObject("[TouchHandler]");
    instance = o->addComponent<TouchHandler>();
}

void TouchHandler::setTouchHandlerInterface(TouchHandlerInterface* target) {
    touchHandlerInterface = target;
    touchHandlerInterfaceOwner = target ? target->touchTargetComponent() : nullptr;
}

TouchHandlerInterface* TouchHandler::target() const {
    return touchHandlerInterfaceOwner ? touchHandlerInterface : nullptr;
}

void TouchHandler::update() {
    if (!active) return;
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return;
    auto& input = eng::Input::of(*world());
    try {
        for (const eng::Touch& t : input.touches()) {
            // The mouse is read below, as the editor-style finger 10.
            if (input.mouseAsTouch && t.fingerId == eng::Input::MOUSE_FINGER_ID) continue;
            if (t.fingerId != 0 && !multitouch) continue;
            Vec2 p = cam->screenToWorldPoint({t.position.x, t.position.y, 0}).xy();
            HandleTouch(t.fingerId, p, t.phase);
        }
        if (!readMouse) return;
        Vec2 m = input.mousePosition();
        Vec3 mouseWorld = cam->screenToWorldPoint({m.x, m.y, 0});
        if (input.mouseButtonDown(0)) HandleTouch(MOUSE_FINGER_ID, mouseWorld.xy(), eng::TouchPhase::Began);
        if (input.mouseButton(0)) {
            Vec3 d = mouseWorld - lastTouchPosition;
            if (d.x * d.x + d.y * d.y + d.z * d.z >= 1e-10f) {
                lastTouchPosition = mouseWorld;
                HandleTouch(MOUSE_FINGER_ID, mouseWorld.xy(), eng::TouchPhase::Moved);
            } else {
                HandleTouch(MOUSE_FINGER_ID, lastTouchPosition.xy(), eng::TouchPhase::Stationary);
            }
        }
        if (input.mouseButtonUp(0)) HandleTouch(MOUSE_FINGER_ID, mouseWorld.xy(), eng::TouchPhase::Ended);
    } catch (const std::exception& e) {
        // A failing listener ends this frame's dispatch; the next frame polls afresh.
        eng::Log::error("touch dispatch on " + gameObject()->path() + " failed: " + e.what());
    }
}

void TouchHandler::HandleTouch(int id, Vec2 p, eng::TouchPhase phase) {
    switch (phase) {
        case eng::TouchPhase::Began:
            if (touchBeganCallback) touchBeganCallback(id, p);
            touchBegan(id, p);
            if (auto* t = target()) t->touchBegan(id, p);
            break;
        case eng::TouchPhase::Moved:
            touchPressed(id, p);
            touchMoved(id, p);
            if (touchMovedCallback) touchMovedCallback(id, p);
            if (touchPressedCallback) touchPressedCallback(id, p);
            if (auto* t = target()) t->touchMoved(id, p);
            break;
        case eng::TouchPhase::Stationary:
            touchPressed(id, p);
            touchStationary(id, p);
            if (touchStationaryCallback) touchStationaryCallback(id, p);
            if (touchPressedCallback) touchPressedCallback(id, p);
            break;
        case eng::TouchPhase::Ended:
            touchEnded(id, p);
            if (touchEndedCallback) touchEndedCallback(id, p);
            if (auto* t = target()) t->touchEnded(id, p);
            break;
        case eng::TouchPhase::Canceled:
            break;
    }
}
