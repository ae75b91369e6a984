// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"

namespace eng {

// Works out where a UI element lies by asking its parent for a frame, which asks its own parent,
// up to a canvas or the bare screen. Nothing is cached: each query recomputes the chain from the
// current fields, so a change to an ancestor shows at once and the cost grows with depth. The
// setters solve the same equations backwards and write only sizeDelta and anchoredPosition.
TOYSHOP_REGISTER(RectTransform)

void RectTransform::describe(Fields<RectTransform>& f) {
    f("anchorMin", &RectTransform::anchorMin);
    f("anchorMax", &RectTransform::anchorMax);
    f("pivot", &RectTransform::pivot);
    f("sizeDelta", &RectTransform::sizeDelta);
    f("anchoredPosition", &RectTransform::anchoredPosition);
}

namespace {

Vec2 mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
Vec2 rectSize(const Rect& r) { return {r.w, r.h}; }

UiFrame screenFrame() {
    World* w = World::currentOrNull();
    Platform* p = w ? w->platform() : nullptr;
    Rect screen{0, 0, 1920, 1080};
    if (p) screen = {0, 0, static_cast<float>(p->screenWidth()), static_cast<float>(p->screenHeight())};
    return {Affine2{}, screen};
}

UiFrame canvasFrame(const Canvas& c) { return {c.toScreen(), c.rect()}; }

}  // namespace

// The canvas is looked for before the RectTransform, so on an object that has both the canvas
// wins, as it does in frame().
UiFrame RectTransform::childFrameOf(const GameObject* obj, bool withFeedback) {
    for (const GameObject* o = obj; o; o = o->parent()) {
        if (auto* c = o->getComponent<Canvas>()) return canvasFrame(*c);
        if (auto* rt = o->getComponent<RectTransform>()) return rt->frame(withFeedback);
    }
    return screenFrame();
}

Canvas* RectTransform::canvas() const { return Canvas::of(gameObject()); }

UiFrame RectTransform::parentFrame(bool withFeedback) const {
    return childFrameOf(gameObject()->parent(), withFeedback);
}

// With stretched anchors the pivot picks the point between them: anchors 0.2 and 0.6 with pivot
// 0.5 give 0.4, which is 400 in a parent 1000 wide that starts at 0.
Vec2 RectTransform::anchorReference(const Rect& parent) const {
    Vec2 origin{parent.x, parent.y};
    Vec2 anchorAtPivot = anchorMin + mul(anchorMax - anchorMin, pivot);
    return origin + mul(anchorAtPivot, rectSize(parent));
}

UiFrame RectTransform::frame(bool withFeedback) const {
    // The canvas decides the rectangle of its own object: the whole screen.
    if (auto* c = getComponent<Canvas>()) return canvasFrame(*c);
    UiFrame parent = parentFrame(withFeedback);
    // Anchors 0 and 1 in a parent 200 wide with sizeDelta -20 give a width of 180. When both
    // anchors coincide, the first term is zero and sizeDelta is the size itself.
    Vec2 sz = mul(anchorMax - anchorMin, rectSize(parent.rect)) + sizeDelta;
    Vec3 offset = transform()->localPosition();
    Vec2 pivotAt = anchorReference(parent.rect) + anchoredPosition + offset.xy();
    Vec3 scale = transform()->localScale();
    float feedback = withFeedback ? feedbackScale_ : 1.0f;
    // A turn about y or x is seen flat, as the element would look from the front: half a turn
    // about y mirrors it left to right, about x top to bottom.
    Vec3 euler = transform()->localEulerAngles();
    // The cosine is the width left when seen from the front: 60 degrees halves it, 180 gives -1
    // and so mirrors it.
    float turnX = euler.y == 0 ? 1.0f : std::cos(euler.y * DEG2RAD);
    float turnY = euler.x == 0 ? 1.0f : std::cos(euler.x * DEG2RAD);
    // Read from right to left: scale, turn, then move to the pivot's place. Scaling and turning
    // must come first, while the pivot is still the origin.
    Affine2 local = Affine2::translation(pivotAt) * Affine2::rotation(euler.z) *
                    Affine2::scaling({scale.x * feedback * turnX, scale.y * feedback * turnY});
    // Scale goes into the map and not into the rectangle, so a 100x100 element with a centred
    // pivot has the rectangle -50, -50, 100, 100 at any scale.
    return {parent.toScreen * local, {-pivot.x * sz.x, -pivot.y * sz.y, sz.x, sz.y}};
}

Vec2 RectTransform::size() const {
    UiFrame parent = parentFrame();
    return mul(anchorMax - anchorMin, rectSize(parent.rect)) + sizeDelta;
}

void RectTransform::setSize(Vec2 s) { sizeDelta += s - size(); }

// Stretched anchors with sizeDelta -20, pivot 0.5 and position 0 give offsets of 10 and -10: an
// inset of 10 at either side.
Vec2 RectTransform::offsetMin() const { return anchoredPosition - mul(sizeDelta, pivot); }
Vec2 RectTransform::offsetMax() const { return anchoredPosition + mul(sizeDelta, Vec2{1, 1} - pivot); }

void RectTransform::setOffsetMin(Vec2 v) {
    // The opposite corner must be read before sizeDelta changes, since it is computed from
    // sizeDelta.
    Vec2 keep = offsetMax();
    sizeDelta = keep - v;
    anchoredPosition = v + mul(sizeDelta, pivot);
}

void RectTransform::setOffsetMax(Vec2 v) {
    Vec2 keep = offsetMin();
    sizeDelta = v - keep;
    anchoredPosition = keep + mul(sizeDelta, pivot);
}

Vec2 RectTransform::localPosition() const {
    return anchorReference(parentFrame().rect) + anchoredPosition + transform()->localPosition().xy();
}

// The Transform's own offset is subtracted and left unchanged, so localPosition() gives back p.
void RectTransform::setLocalPosition(Vec2 p) {
    anchoredPosition = p - anchorReference(parentFrame().rect) - transform()->localPosition().xy();
}

std::array<Vec2, 4> RectTransform::worldCorners(bool withFeedback) const {
    UiFrame f = frame(withFeedback);
    const Rect& r = f.rect;
    return {f.toScreen.apply({r.x, r.y}), f.toScreen.apply({r.x, r.y + r.h}),
            f.toScreen.apply({r.x + r.w, r.y + r.h}), f.toScreen.apply({r.x + r.w, r.y})};
}

Rect RectTransform::screenRect(bool withFeedback) const {
    auto corners = worldCorners(withFeedback);
    Vec2 lo = corners[0], hi = corners[0];
    // A turn or a mirroring scale can put any corner lowest or leftmost, so all of them are
    // compared.
    for (Vec2 c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vec2 RectTransform::screenPosition() const { return frame().toScreen.apply({0, 0}); }

void RectTransform::setScreenPosition(Vec2 p) {
    UiFrame parent = parentFrame();
    // A parent scaled to nothing has no inverse; the element then stays where it is.
    if (!parent.toScreen.invertible()) return;
    setLocalPosition(parent.toScreen.inverse().apply(p));
}

bool RectTransform::containsScreenPoint(Vec2 p) const {
    UiFrame f = frame();
    if (!f.toScreen.invertible()) return false;  // scaled to nothing: nothing to hit
    // The point is taken back into the element's own space, so a turned rectangle is tested
    // exactly and not by its bounding box.
    return f.rect.contains(f.toScreen.inverse().apply(p));
}

}  // namespace eng
