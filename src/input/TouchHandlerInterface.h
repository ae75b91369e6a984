#pragma once
#include "GameCommon.h"

// A touch target told of began, moved and ended by a touch dispatcher.
class TouchHandlerInterface {
public:
    virtual ~TouchHandlerInterface() = default;
    virtual void touchBegan(int fingerId, eng::Vec2 position) = 0;
    virtual void touchMoved(int fingerId, eng::Vec2 position) = 0;
    virtual void touchEnded(int fingerId, eng::Vec2 position) = 0;
    // The component behind the target, so a destroyed target counts as empty.
    virtual eng::Component* touchTargetComponent() = 0;
};
