// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/ui/UIScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {

// Scrolls content by writing its anchoredPosition: drag events place it under the finger, and
// lateUpdate then glides, springs or clamps it once the finger is gone. Both boxes are compared in
// the content's parent space, where bounds puts them, and offsetFor gives the move that brings the
// content back in range. During a drag lateUpdate measures the speed that the glide starts from on
// release. When nothing moves any more, remember stores the layout, and lateUpdate returns early
// until that layout changes or wake is called.
TOYSHOP_REGISTER(UIScrollView)

void UIScrollView::describe(Fields<UIScrollView>& f) {
    f("content", &UIScrollView::content);
    f("viewport", &UIScrollView::viewport);
    f("horizontal", &UIScrollView::horizontal);
    f("vertical", &UIScrollView::vertical);
    f("movementType", &UIScrollView::movementType);
    f("elasticity", &UIScrollView::elasticity);
    f("inertia", &UIScrollView::inertia);
    f("decelerationRate", &UIScrollView::decelerationRate);
    f("indicator", &UIScrollView::indicator);
    f.op("stopMovement", &UIScrollView::stopMovement);
    f.op("scrollToStart", &UIScrollView::scrollToStart);
}

void FieldCodec<UIScrollView::MovementType>::load(UIScrollView::MovementType& dst, const FieldValue& j,
                                                  LoadContext& ctx, const std::string& field) {
    loadNamedEnum(dst, j, ctx, field, {"Elastic", "Clamped", "Unrestricted"});
}

namespace {

// The indicator never gets shorter than this share of its track: a finger's worth to see.
constexpr float MIN_INDICATOR = 0.1f;
// Closer than this (reference pixels) counts as at the end; slower than this (per second) as still.
constexpr float AT_END = 0.01f;
constexpr float SNAP_DISTANCE = 0.5f;
constexpr float STILL_SPEED = 1.0f;
// How quickly the measured speed follows the finger: a fraction per second.
constexpr float SPEED_FOLLOW = 20.0f;
// How stiff the rubber band is: smaller pulls further.
constexpr float RUBBER = 0.55f;

// Returns a reference, so the per-axis loops can write x or y through the same code.
float& axis(Vec2& v, int a) { return a == 0 ? v.x : v.y; }

Rect boxAround(const std::array<Vec2, 4>& corners, const Affine2& into) {
    Vec2 lo = into.apply(corners[0]), hi = lo;
    for (Vec2 c : corners) {
        Vec2 p = into.apply(c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// What brings [lo, lo + len] back inside [viewLo, viewLo + viewLen]; content shorter than the
// view sits at its start (`atHigh`: the top).
float offsetOnAxis(float lo, float len, float viewLo, float viewLen, bool atHigh) {
    // With a view from 0 to 100, content from -150 to 50 gives 50, which brings its far end to
    // 100. Content from 0 to 40 with atHigh gives 60, which puts its top at 100.
    float hi = lo + len, viewHi = viewLo + viewLen;
    float off = 0;
    if (len < viewLen) off = atHigh ? viewHi - hi : viewLo - lo;
    else if (lo > viewLo) off = viewLo - lo;
    else if (hi < viewHi) off = viewHi - hi;
    // Rounding leftovers become exactly zero; lateUpdate compares with zero before it lets the
    // view settle.
    return std::fabs(off) < AT_END ? 0 : off;
}

}  // namespace

float UIScrollView::rubberBand(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result grows ever more slowly and levels off towards viewSize: pulling 100 past the end
    // of a 550 view moves the content 50.
    float pulled = (1 - 1 / (std::fabs(over) * RUBBER / viewSize + 1)) * viewSize;
    return over < 0 ? -pulled : pulled;
}

RectTransform* UIScrollView::viewRect() const {
    if (viewport) return viewport.get();
    return getComponent<RectTransform>();
}

bool UIScrollView::bounds(Bounds& out) const {
    RectTransform* view = viewRect();
    if (!content || !view) return false;
    UiFrame parent = content->parentFrame();
    // A parent scaled to nothing has no inverse, so callers must check the result before they use
    // the boxes.
    if (!parent.toScreen.invertible()) return false;
    Affine2 into = parent.toScreen.inverse();
    out.view = boxAround(view->worldCorners(), into);
    out.content = boxAround(content->worldCorners(), into);
    return true;
}

Vec2 UIScrollView::offsetFor(const Bounds& b, Vec2 delta) const {
    if (movementType == MovementType::Unrestricted) return {};
    Vec2 off;
    if (horizontal) off.x = offsetOnAxis(b.content.x + delta.x, b.content.w, b.view.x, b.view.w, false);
    // y grows upwards, so the start of vertical content is its high edge.
    if (vertical) off.y = offsetOnAxis(b.content.y + delta.y, b.content.h, b.view.y, b.view.h, true);
    return off;
}

Vec2 UIScrollView::overshoot() const {
    Bounds b;
    return bounds(b) ? offsetFor(b, {}) : Vec2{};
}

// Uses content unchecked: callers test it first.
bool UIScrollView::pointerInParent(Vec2 screen, Vec2& out) const {
    UiFrame parent = content->parentFrame();
    if (!parent.toScreen.invertible()) return false;
    out = parent.toScreen.inverse().apply(screen);
    return true;
}

void UIScrollView::setPosition(Vec2 p) {
    if (content) content->anchoredPosition = p;
}

void UIScrollView::stopMovement() {
    velocity_ = {};
    // lateUpdate compares this with the current frame, so the hold runs out by itself on the next
    // one.
    heldFrame_ = world() ? world()->frameCount() : -1;
    wake();
}

void UIScrollView::scrollBy(Vec2 delta) {
    Bounds b;
    if (!content || !bounds(b)) return;
    delta = axes(delta);
    // Asked for 120 with only 50 left to scroll, offsetFor answers -70 and the content moves 50.
    Vec2 off = movementType == MovementType::Unrestricted ? Vec2{} : offsetFor(b, delta);
    // Already past an end (springing back), the wheel does not push it further out.
    Vec2 pos = content->anchoredPosition + delta + off;
    setPosition(pos);
    stopMovement();
}

void UIScrollView::scrollToStart() {
    Bounds b;
    if (!bounds(b)) return;
    Vec2 delta{b.view.x - b.content.x, (b.view.y + b.view.h) - (b.content.y + b.content.h)};
    setPosition(content->anchoredPosition + axes(delta));
    velocity_ = {};
    wake();
}

void UIScrollView::onUIPotentialDrag(const UIPointerEvent&) {
    // A finger on a gliding list stops it.
    if (!isDragging()) velocity_ = {};
}

void UIScrollView::onUIBeginDrag(const UIPointerEvent& e) {
    // isDragging is tested first so that a second finger cannot overwrite pointerStart_ of the
    // first.
    if (isDragging() || !content || !pointerInParent(e.position, pointerStart_)) return;
    dragFinger_ = e.fingerId;
    contentStart_ = content->anchoredPosition;
    lastPosition_ = contentStart_;
    velocity_ = {};
    wake();
}

void UIScrollView::onUIDrag(const UIPointerEvent& e) {
    Vec2 at;
    Bounds b;
    if (e.fingerId != dragFinger_ || !content || !pointerInParent(e.position, at) || !bounds(b)) return;
    // Counted from where the drag began, not from the last position, so the rubber band is not
    // applied on top of itself.
    Vec2 raw = contentStart_ + axes(at - pointerStart_);
    Vec2 pos = raw;
    // The bounds were measured at the present position, so the offset is asked for the step from
    // there to raw.
    Vec2 off = offsetFor(b, raw - content->anchoredPosition);
    for (int a = 0; a < 2; ++a) {
        if (axis(off, a) == 0) continue;
        // With raw at 130 and an offset of -30 the edge is 100; in a view 165 long, elastic
        // content goes to 115 and clamped content stays at 100.
        float edge = axis(raw, a) + axis(off, a);
        float viewSize = a == 0 ? b.view.w : b.view.h;
        axis(pos, a) = movementType == MovementType::Elastic ? edge + rubberBand(-axis(off, a), viewSize) : edge;
    }
    setPosition(pos);
}

void UIScrollView::onUIEndDrag(const UIPointerEvent& e) {
    if (e.fingerId != dragFinger_) return;
    dragFinger_ = -1;
    // Content past an end still springs back from zero speed.
    if (!inertia) velocity_ = {};
    wake();
}

void UIScrollView::start() {
    if (!content) Log::warning(gameObject()->path() + ": UIScrollView: no content to scroll");
    else if (!viewRect()) Log::warning(gameObject()->path() + ": UIScrollView: no RectTransform for its viewport");
}

void UIScrollView::onDisable() {
    dragFinger_ = -1;
    velocity_ = {};
    wake();
}

// Needs content to be set. A value added to this comparison must be stored in remember too.
bool UIScrollView::changedSinceSettled() const {
    RectTransform* view = viewRect();
    return !(content->anchoredPosition == restPosition_) || !(content->transform()->localPosition().xy() == restOffset_) ||
           !(content->sizeDelta == restSize_) || (view && !(view->sizeDelta == restViewSize_));
}

void UIScrollView::remember() {
    settled_ = true;
    restPosition_ = content->anchoredPosition;
    restOffset_ = content->transform()->localPosition().xy();
    restSize_ = content->sizeDelta;
    if (RectTransform* view = viewRect()) restViewSize_ = view->sizeDelta;
}

void UIScrollView::placeIndicator() {
    Bounds b;
    if (!indicator || !bounds(b)) return;
    bool along = vertical;  // the axis the bar follows
    float viewLen = along ? b.view.h : b.view.w, contentLen = along ? b.content.h : b.content.w;
    bool fits = contentLen <= viewLen + AT_END;
    if (indicator->gameObject()->activeSelf() == fits) indicator->gameObject()->setActive(!fits);
    // Past this point the content is longer than the view, which keeps the divisor below above
    // zero.
    if (fits) return;
    float share = std::clamp(viewLen / contentLen, MIN_INDICATOR, 1.0f);
    // How far along: 0 with the start in view (the top, the left edge), 1 at the end.
    float gone = along ? (b.content.y + b.content.h) - (b.view.y + b.view.h) : b.view.x - b.content.x;
    // Clamped so that the bar stays on its track while the content is pulled past an end.
    float done = std::clamp(gone / (contentLen - viewLen), 0.0f, 1.0f);
    float lo = (1 - share) * done;  // from the start of the track
    // Anchors count from the bottom, the scroll from the top: a 200 view of 800 content scrolled
    // by 150 has share 0.25 and lo 0.1875, so the bar spans 0.5625 to 0.8125.
    if (along) indicator->setAnchors({0, 1 - lo - share}, {1, 1 - lo});
    else indicator->setAnchors({lo, 0}, {lo + share, 1});
    indicator->sizeDelta = {0, 0};
    indicator->anchoredPosition = {0, 0};
}

// After the tweens: a tween that slid the content this frame has had its say.
void UIScrollView::lateUpdate() {
    if (!content) return;
    // Still, the view costs a few comparisons a frame.
    if (settled_ && !changedSinceSettled()) return;
    settled_ = false;
    float dt = world()->deltaTime();
    Bounds b;
    // settled_ is already false here, so a frame without time or bounds is simply tried again.
    if (dt <= 0 || !bounds(b)) return;
    Vec2 pos = content->anchoredPosition;
    if (heldFrame_ == world()->frameCount()) {
        // Takes in the outside move, so that it is not later measured as finger speed.
        lastPosition_ = pos;
        placeIndicator();
        return;
    }
    if (isDragging()) {
        Vec2 measured = (pos - lastPosition_) / dt;
        // Blends towards the newest reading, by 0.4 in a frame of 0.02 s. A finger that rests
        // before it lifts lets the speed fade, so there is little or no glide.
        velocity_ = velocity_ + (measured - velocity_) * std::min(1.0f, dt * SPEED_FOLLOW);
        lastPosition_ = pos;
        placeIndicator();
        return;
    }
    Vec2 off = offsetFor(b, {});
    Vec2 next = pos;
    for (int a = 0; a < 2; ++a) {
        if (!(a == 0 ? horizontal : vertical)) {
            // Leftover speed on a locked axis would keep the view from settling.
            axis(velocity_, a) = 0;
            continue;
        }
        float& v = axis(velocity_, a);
        float o = axis(off, a);
        if (o != 0 && movementType == MovementType::Elastic) {
            // Springs back, keeping the speed it came with at first.
            Vec3 speed{v, 0, 0};
            float target = axis(pos, a) + o;
            float moved = smoothDamp(Vec3{axis(pos, a), 0, 0}, Vec3{target, 0, 0}, speed, elasticity, dt).x;
            v = speed.x;
            // The spring only creeps up on its target, so the last half pixel is jumped once it is
            // slow enough.
            if (std::fabs(target - moved) < SNAP_DISTANCE && std::fabs(v) < STILL_SPEED * 10) {
                moved = target;
                v = 0;
            }
            axis(next, a) = moved;
        } else if (inertia && v != 0) {
            // Raising to dt makes the slowdown independent of the frame rate: at 0.135, a speed of
            // 1000 is down to 135 after a second.
            v *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
            if (std::fabs(v) < STILL_SPEED) v = 0;
            axis(next, a) += v * dt;
        } else {
            v = 0;
            if (o != 0) axis(next, a) += o;  // clamped: straight back to the end
        }
    }
    if (movementType == MovementType::Clamped) {
        // Elastic content may glide past its end and spring back next frame; clamped content is
        // cut to the end here and loses its speed on that axis.
        Vec2 back = offsetFor(b, next - pos);
        next = next + back;
        if (back.x != 0) velocity_.x = 0;
        if (back.y != 0) velocity_.y = 0;
    }
    if (!(next == pos)) setPosition(next);
    lastPosition_ = content->anchoredPosition;
    placeIndicator();
    // Zero speed alone is not enough: content still past an end has to keep moving. Stored after
    // setPosition, so the view's own last step does not wake it.
    if (velocity_ == Vec2{} && offsetFor(b, next - pos) == Vec2{}) remember();
}

}  // namespace eng
