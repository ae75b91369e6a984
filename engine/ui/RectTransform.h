// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Affine2.h"
#include "engine/scene/Registry.h"

namespace eng {

class Canvas;

// Where a frame puts its children: a rectangle and the map from its space to screen pixels.
struct UiFrame {
    Affine2 toScreen;
    Rect rect;
};

// The rectangle of a UI element inside its parent's rectangle (the parent's RectTransform, or the
// canvas), in reference pixels. The anchors pick a point or an area of the parent (fractions of its
// size); the element's pivot sits at the anchors' reference point plus anchoredPosition, and its
// size is the anchored area plus sizeDelta. The object's Transform adds to that: its local position
// is an extra offset in reference pixels, its local scale and z rotation apply about the pivot,
// and they carry over to the children. Objects without a RectTransform take no part in layout:
// their children are laid out in the nearest rectangle above them.
class RectTransform : public Component {
public:
    TOYSHOP_COMPONENT(RectTransform)
    static void describe(Fields<RectTransform>& f);

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};
    Vec2 anchoredPosition{0, 0};

    Canvas* canvas() const;
    // The parent rectangle, in the parent's own space.
    UiFrame parentFrame(bool withFeedback = false) const;
    // The element's rectangle in its own space (the pivot at the origin) and the map to the screen.
    // With feedback, the press scale of buttons is included: what is drawn, not what is hit.
    UiFrame frame(bool withFeedback = false) const;

    Vec2 size() const;
    Rect rect() const { return frame().rect; }
    void setSize(Vec2 size);  // grows or shrinks around the pivot, anchors unchanged
    void setWidth(float w) { setSize({w, size().y}); }
    void setHeight(float h) { setSize({size().x, h}); }
    // Distances of the lower-left and upper-right corners from their anchors.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void setOffsetMin(Vec2 v);
    void setOffsetMax(Vec2 v);
    void setAnchors(Vec2 min, Vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }

    // The pivot in the parent rectangle's space (the parent's pivot at the origin) and back.
    Vec2 localPosition() const;
    void setLocalPosition(Vec2 p);

    // Screen pixels, origin bottom-left: corners counter-clockwise from the bottom-left, their
    // bounding box, the pivot, and whether a point lies inside the (possibly rotated) rectangle.
    // With feedback, as drawn: a held button's press scale included.
    std::array<Vec2, 4> worldCorners(bool withFeedback = false) const;
    Rect screenRect(bool withFeedback = false) const;
    Vec2 screenPosition() const;
    void setScreenPosition(Vec2 p);
    bool containsScreenPoint(Vec2 p) const;

    // A visual-only scale about the pivot (a button held down), left out of hit tests so that a
    // shrinking button does not slip from under the finger that holds it.
    float feedbackScale() const { return feedbackScale_; }
    void setFeedbackScale(float s) { feedbackScale_ = s; }

    // The frame a child of `obj` is laid out in: obj's canvas, its RectTransform or, for objects
    // with neither, the frame above it; with nothing above, the screen at scale 1.
    static UiFrame childFrameOf(const GameObject* obj, bool withFeedback);

    bool wantsUpdate() const override { return false; }

private:
    Vec2 anchorReference(const Rect& parent) const;
    float feedbackScale_ = 1.0f;
};


}  // namespace eng
