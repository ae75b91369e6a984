// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <memory>
#include <string>

#include "engine/assets/Font.h"
#include "engine/render/TextAlignment.h"
#include "engine/scene/Registry.h"
#include "engine/ui/UIGraphic.h"

namespace eng {

// A text label laid out in its rectangle: one line per '\n', aligned left, centre or right and
// top, middle or bottom. Reads and writes like TextLabel so game code can hold either.
class UIText : public UIGraphic {
public:
    TOYSHOP_COMPONENT(UIText)
    // text, font, fontSize, color, horizontalAlignment, verticalAlignment, raycastTarget
    static void describe(Fields<UIText>& f);

    UIText();

    std::string text;
    std::shared_ptr<Font> font;  // null: the engine's default font
    float fontSize = 36;         // reference pixels
    HorizontalAlignment horizontalAlignment = HorizontalAlignment::Center;
    VerticalAlignment verticalAlignment = VerticalAlignment::Middle;

    void setText(const std::string& t) { text = t; }
    // Reference pixels from one line to the next in this label's font and size.
    float lineHeight() const;
    // Reference pixels one line of `line` takes in this label's font and size.
    float lineWidth(const std::string& line) const;
    const std::string& getText() const { return text; }

protected:
    void draw(UiPainter& painter, const UiFrame& frame) const override;
};

}  // namespace eng
