// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Registry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIPointerHandler.h"

namespace eng {

// A viewport whose content the finger or the mouse drags, horizontally, vertically or both. Let
// go, the content glides on and slows down (inertia); pulled past an end it follows the finger
// ever more stiffly and springs back when released (elastic), or stops at the end (clamped).
// The content is moved by its anchoredPosition. Put a UIRectMask on the viewport so that what lies
// outside it is hidden, and a graphic (a clear one will do) so that a drag between the items
// lands on the view too. Buttons inside still take taps; a drag past UIEvents::DRAG_THRESHOLD
// scrolls instead and the button lets go without a click.
class UIScrollView : public Component, public UIDragHandler {
public:
    TOYSHOP_COMPONENT(UIScrollView)
    // content, viewport, horizontal, vertical, movementType, elasticity, inertia,
    // decelerationRate, indicator; operations stopMovement, scrollToStart
    static void describe(Fields<UIScrollView>& f);

    enum class MovementType { Elastic, Clamped, Unrestricted };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // empty: this object's rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Seconds the content takes to spring back from past an end.
    float elasticity = 0.1f;
    bool inertia = true;
    // The part of its speed the gliding content keeps after one second.
    float decelerationRate = 0.135f;
    // A bar that shows how much of the content is in view and where: it fills its parent (the
    // track) across and takes the view's share of the content along the scrolled axis (vertical
    // when the view scrolls vertically), at the place the view has reached. Hidden while the
    // content fits in the view.
    Ref<RectTransform> indicator;

    // Reference pixels per second in the content's parent, as it glides.
    Vec2 velocity() const { return velocity_; }
    bool isDragging() const { return dragFinger_ >= 0; }
    // Whether nothing moves: no drag, no glide, no spring.
    bool isStill() const { return settled_; }
    // Stops the glide where it is; for this frame the view leaves the content where someone else
    // put it (a tween sliding the content calls it as it goes).
    void stopMovement();
    // The start of the content in view: its left edge, its top edge.
    void scrollToStart();
    // Moves the content by delta (reference pixels, in its parent) along the scrolled axes, no
    // further than its ends, and stops any glide (the mouse wheel).
    void scrollBy(Vec2 delta);
    // How far the content lies past its ends (reference pixels, in its parent): what would bring
    // it back in. Zero when in bounds.
    Vec2 overshoot() const;

    RectTransform* viewRect() const;

    void onUIPotentialDrag(const UIPointerEvent& e) override;
    void onUIBeginDrag(const UIPointerEvent& e) override;
    void onUIDrag(const UIPointerEvent& e) override;
    void onUIEndDrag(const UIPointerEvent& e) override;

    void start() override;
    void lateUpdate() override;
    void onDisable() override;

    // How far content pulled `over` past an end of a view `viewSize` long actually moves.
    static float rubberBand(float over, float viewSize);

private:
    struct Bounds {
        Rect view;     // the viewport, in the content's parent
        Rect content;  // the content, in its parent
    };
    bool bounds(Bounds& out) const;
    // What brings content moved by `delta` back within its ends, per scrolled axis.
    Vec2 offsetFor(const Bounds& b, Vec2 delta) const;
    Vec2 axes(Vec2 v) const { return {horizontal ? v.x : 0, vertical ? v.y : 0}; }
    bool pointerInParent(Vec2 screen, Vec2& out) const;
    void setPosition(Vec2 p);
    void wake() { settled_ = false; }
    bool changedSinceSettled() const;
    void remember();
    void placeIndicator();

    int dragFinger_ = -1;
    Vec2 pointerStart_;
    Vec2 contentStart_;
    Vec2 velocity_;
    Vec2 lastPosition_;
    bool settled_ = false;
    long heldFrame_ = -1;
    // What the content looked like when it came to rest: a change wakes the view.
    Vec2 restPosition_, restOffset_, restSize_, restViewSize_;
};

template <>
struct FieldCodec<UIScrollView::MovementType> {
    static void load(UIScrollView::MovementType& dst, const FieldValue& j, LoadContext& ctx, const std::string& field);
    static void copy(UIScrollView::MovementType& dst, const UIScrollView::MovementType& src, CopyContext&) {
        dst = src;
    }
};

}  // namespace eng
