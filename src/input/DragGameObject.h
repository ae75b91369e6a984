// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <functional>

#include "GameCommon.h"
#include "engine/physics/Rigidbody2D.h"
#include "input/TouchHandlerInterface.h"

// A drag target: the finger that goes down on the object drags it until it lifts. `Pivot` puts
// the object's centre under the finger; `Delta` keeps the offset it had when grabbed. A rigid body
// is moved as a body (it pushes what it meets), its rotation frozen while dragged, and the
// finger's last velocity is handed to `onEndDragCallback` when it lets go.
class DragGameObject : public TouchHandlerInterface {
public:
    TOYSHOP_COMPONENT(DragGameObject)
    // dragType
    static void describe(eng::Fields<DragGameObject>& f);

    enum class DragType : int { Pivot = 0, Delta = 1 };
    using OnEndDragCallback = std::function<void(eng::Vec2 finalVelocity)>;

    OnEndDragCallback onEndDragCallback;
    DragType dragType = DragType::Pivot;
    eng::RaycastHit2D touchOn;
    int dragFingerId = -1;
    eng::Vec3 positionTemp{0, 0, 0};
    eng::Vec2 lastTouchPosition{0, 0};
    eng::Vec2 finalVelocity{0, 0};
    eng::Vec2 touchDelta{0, 0};
    eng::Rigidbody2D::BodyType rigidbodyType2D = eng::Rigidbody2D::BodyType::Dynamic;

    bool isTouch() const { return dragFingerId != -1; }
    void setOnEndDragCallback(OnEndDragCallback cb) { onEndDragCallback = std::move(cb); }

    void start() override;
    void onTouchBegan(int touchFingerId, eng::Vec2 touchPosition) override;
    void ontouchStationary(int, eng::Vec2) override {}
    void onTouchMoved(int, eng::Vec2) override {}
    void onTouchEnded(int touchFingerId, eng::Vec2 touchPosition) override;
    void onTouchPressed(int touchFingerId, eng::Vec2 touchPosition) override;

protected:
    eng::Ref<eng::Rigidbody2D> rigidbody2D;

private:
    void aim(eng::Vec2 touchPosition);
};
