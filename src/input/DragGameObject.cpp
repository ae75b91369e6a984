// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "input/DragGameObject.h"

using eng::Vec2;

// Follows one finger at a time from touch-down to lift. onTouchBegan claims the finger in
// dragFingerId when the hit is this object; the pressed and ended handlers ignore other fingers,
// and -1 means no drag. Both use aim to turn the finger's point into the target position, which
// goes to the body through movePosition or, without a body, straight to the transform.
TOYSHOP_REGISTER(DragGameObject)

namespace eng {
template <>
struct FieldCodec<DragGameObject::DragType> {
    static void load(DragGameObject::DragType& dst, const FieldValue& j, LoadContext& ctx, const std::string& field) {
        loadNamedEnum(dst, j, ctx, field, {"Pivot", "Delta"});
    }
    static void copy(DragGameObject::DragType& dst, const DragGameObject::DragType& src, CopyContext&) { dst = src; }
};
}  // namespace eng

void DragGameObject::describe(eng::Fields<DragGameObject>& f) { f("dragType", &DragGameObject::dragType); }

void DragGameObject::start() {
    registerTouchTarget();
    rigidbody2D = getComponent<eng::Rigidbody2D>();
    if (rigidbody2D) rigidbodyType2D = rigidbody2D->bodyType;
}

void DragGameObject::onTouchBegan(int id, Vec2 p) {
    touchOn = raycastAt(p);
    if (!hitsSelf(touchOn) || dragFingerId != -1) return;
    dragFingerId = id;
    if (rigidbody2D) {
        rigidbody2D->constraints = eng::Rigidbody2D::Constraints::FreezeRotation;
        rigidbody2D->setAngularVelocity(0);
        rigidbody2D->setRotation(0);
        rigidbody2D->setVelocity({0, 0});
        lastTouchPosition = p;
    }
    // Grabbed at (2.5, 2) with its centre at (3, 2), the object keeps an offset of (0.5, 0); a
    // finger at (4, 1) then puts it at (4.5, 1).
    if (dragType == DragType::Delta) touchDelta = transform()->position().xy() - p;
}

void DragGameObject::aim(Vec2 p) {
    positionTemp = {p.x, p.y, transform()->position().z};
    if (dragType == DragType::Delta) {
        positionTemp.x += touchDelta.x;
        positionTemp.y += touchDelta.y;
    }
}

void DragGameObject::onTouchPressed(int id, Vec2 p) {
    if (id != dragFingerId || dragFingerId == -1) return;
    aim(p);
    if (!rigidbody2D) {
        transform()->setPosition(positionTemp);
        return;
    }
    rigidbody2D->movePosition(positionTemp.xy());
    rigidbody2D->setVelocity({0, 0});
    float dt = world()->deltaTime();
    // A frame of zero length keeps the previous velocity instead of dividing by zero. Moving 0.1
    // units in 0.02 s gives 5 units per second.
    if (dt > 0) finalVelocity = (p - lastTouchPosition) * (1.0f / dt);
    lastTouchPosition = p;
}

void DragGameObject::onTouchEnded(int id, Vec2 p) {
    if (id != dragFingerId || dragFingerId == -1) return;
    aim(p);
    if (rigidbody2D) {
        rigidbody2D->movePosition(positionTemp.xy());
        rigidbody2D->bodyType = rigidbodyType2D;
        rigidbody2D->constraints = eng::Rigidbody2D::Constraints::None;
        if (onEndDragCallback) onEndDragCallback(finalVelocity);
    } else {
        transform()->setPosition(positionTemp);
    }
    // Cleared last, so isTouch() still returns true inside the callback.
    dragFingerId = -1;
}
