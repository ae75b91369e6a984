// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/ui/UIImage.h"

#include "engine/render/UiPainter.h"

namespace eng {

// Draws a tinted sprite or, without one, a plain filled rectangle, with drawnRect deciding how
// much of the frame the sprite covers.
TOYSHOP_REGISTER(UIImage)

void UIImage::describe(Fields<UIImage>& f) {
    f("sprite", &UIImage::sprite);
    f("color", &UIImage::color);
    f("preserveAspect", &UIImage::preserveAspect);
    f("raycastTarget", &UIImage::raycastTarget);
}

Rect UIImage::drawnRect(const Rect& rect) const {
    // Both divisions below need sizes above zero, so a degenerate sprite or rectangle is handed
    // back as it came.
    if (!preserveAspect || !sprite || sprite->width <= 0 || sprite->height <= 0 || rect.w <= 0 || rect.h <= 0)
        return rect;
    float spriteAspect = sprite->width / sprite->height;
    float w = rect.w, h = rect.h;
    // A 200 by 100 sprite in a 300 by 300 rectangle keeps w at 300, gets h 150 and starts 75
    // higher.
    if (rect.w / rect.h > spriteAspect) w = rect.h * spriteAspect;
    else h = rect.w / spriteAspect;
    return {rect.x + (rect.w - w) * 0.5f, rect.y + (rect.h - h) * 0.5f, w, h};
}

void UIImage::draw(UiPainter& painter, const UiFrame& frame) const {
    if (sprite) painter.drawSprite(sprite, frame.toScreen, drawnRect(frame.rect), color);
    else painter.fillRect(frame.toScreen, frame.rect, color);
}

}  // namespace eng
