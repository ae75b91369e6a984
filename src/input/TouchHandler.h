#pragma once
#include <functional>

#include "GameCommon.h"
#include "engine/input/Touch.h"
#include "input/MulticastEvent.h"
#include "input/TouchHandlerInterface.h"

// The per-scene touch dispatcher: every frame it turns the device's touches (and the mouse,
// standing in for finger 10) into began, stationary, moved, ended and pressed events in world
// units of the main camera. It does no hit test: receivers decide what a touch concerns.
class TouchHandler : public eng::Component {
public:
    TOYSHOP_COMPONENT(TouchHandler)
    static void describe(eng::Fields<TouchHandler>& f);
    using TouchEventCallback = std::function<void(int touchFingerId, eng::Vec2 touchPosition)>;

    static constexpr int MOUSE_FINGER_ID = 10;

    bool multitouch = false;
    TouchEventCallback touchBeganCallback;
    TouchEventCallback touchStationaryCallback;
    TouchEventCallback touchMovedCallback;
    TouchEventCallback touchEndedCallback;
    TouchEventCallback touchPressedCallback;
    TouchHandlerInterface* touchHandlerInterface = nullptr;
    eng::Ref<eng::Component> touchHandlerInterfaceOwner;
    MulticastEvent<int, eng::Vec2> touchBegan;
    MulticastEvent<int, eng::Vec2> touchStationary;
    MulticastEvent<int, eng::Vec2> touchMoved;
    MulticastEvent<int, eng::Vec2> touchEnded;
    MulticastEvent<int, eng::Vec2> touchPressed;
    eng::Vec3 lastTouchPosition{0, 0, 0};
    bool active = true;
    // Whether the mouse stands in for a finger; a touch-only device build never reads it.
    bool readMouse = true;

    static eng::Ref<TouchHandler> instance;
    static void Init();

    void onTouchBegan(TouchEventCallback cb) { touchBeganCallback = std::move(cb); }
    void onTouchStationary(TouchEventCallback cb) { touchStationaryCallback = std::move(cb); }
    void onTouchMoved(TouchEventCallback cb) { touchMovedCallback = std::move(cb); }
    void onTouchEnded(TouchEventCallback cb) { touchEndedCallback = std::move(cb); }
    void onTouchPressed(TouchEventCallback cb) { touchPressedCallback = std::move(cb); }
    void setTouchHandlerInterface(TouchHandlerInterface* target);
    void SetActive(bool on) { active = on; }

    void update() override;

private:
    void HandleTouch(int touchFingerId, eng::Vec2 touchPosition, eng::TouchPhase phase);
    TouchHandlerInterface* target() const;
};
