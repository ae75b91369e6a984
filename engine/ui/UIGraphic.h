// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class UiPainter;

// Something a canvas draws and the pointer ray cast can hit: the rectangle of the RectTransform
// on the same object. Hidden or disabled graphics neither draw nor catch pointers.
class UIGraphic : public Component {
public:
    Color color{1, 1, 1, 1};
    // Off: the pointer passes through to whatever lies below.
    bool raycastTarget = true;

    RectTransform* rectTransform() const { return getComponent<RectTransform>(); }
    // Part of the picture: enabled, on an active object, with a rectangle to fill.
    bool isShown() const { return isActiveAndEnabled() && rectTransform() != nullptr; }
    // Whether the ray cast counts this graphic at a screen point.
    bool hitTest(Vec2 screen) const;

    void setColor(Color c) { color = c; }
    Color getColor() const { return color; }

    void drawWith(UiPainter& painter) const;
    bool wantsUpdate() const override { return false; }

protected:
    virtual void draw(UiPainter& painter, const UiFrame& frame) const = 0;
};

}  // namespace eng
