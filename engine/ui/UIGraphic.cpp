// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/ui/UIGraphic.h"

#include "engine/ui/UIRectMask.h"

namespace eng {

// Drawing and hit testing share the isShown gate, and a hit must also pass raycastTarget, lie
// inside the rectangle and not be cut off by a mask.
bool UIGraphic::hitTest(Vec2 screen) const {
    if (!raycastTarget || !isShown()) return false;
    return rectTransform()->containsScreenPoint(screen) && !UIRectMask::masksPoint(gameObject(), screen);
}

void UIGraphic::drawWith(UiPainter& painter) const {
    if (!isShown() || color.a <= 0) return;
    draw(painter, rectTransform()->frame(true));
}

}  // namespace eng
