// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/ui/UIText.h"

#include "engine/render/SdlUiPainter.h"
#include "engine/render/UiPainter.h"

namespace eng {

TOYSHOP_REGISTER(UIText)

void UIText::describe(Fields<UIText>& f) {
    f("text", &UIText::text);
    f("font", &UIText::font);
    f("fontSize", &UIText::fontSize);
    f("color", &UIText::color);
    f("horizontalAlignment", &UIText::horizontalAlignment);
    f("verticalAlignment", &UIText::verticalAlignment);
    f("raycastTarget", &UIText::raycastTarget);
}

// Labels usually sit on buttons or panels that catch the pointer themselves; a bare label should
// not swallow touches meant for the world behind it.
UIText::UIText() {
    color = {0.23f, 0.18f, 0.29f, 1};
    raycastTarget = false;
}

float UIText::lineHeight() const { return SdlUiPainter::lineSkip(font, fontSize); }

float UIText::lineWidth(const std::string& line) const { return SdlUiPainter::lineWidth(font, fontSize, line); }

void UIText::draw(UiPainter& painter, const UiFrame& frame) const {
    if (text.empty() || fontSize <= 0) return;
    painter.drawText(text, {font, fontSize, color, horizontalAlignment, verticalAlignment}, frame.toScreen,
                     frame.rect);
}

}  // namespace eng
