// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <memory>
#include <string>

#include "engine/assets/Font.h"
#include "engine/render/Renderable.h"
#include "engine/scene/Registry.h"

namespace eng {

// A world-space text label, centred on its object (multi-line on "\n").
class TextLabel : public Renderable {
public:
    TOYSHOP_COMPONENT(TextLabel)
    static void describe(Fields<TextLabel>& f);  // text, font, size, color, sortingLayer, sortingOrder

    std::string text;
    std::shared_ptr<Font> font;
    float size = 0.5f;  // cap height in world units
    Color color{0.23f, 0.18f, 0.29f, 1};
    // A soft rounded plate behind the text (none while plateColor is clear): it reaches
    // plateMargin beyond the capitals and the descenders, and as far again plus half its
    // height beyond the ends of the widest line; plateOutline draws a rim of plateOutlineWidth.
    Color plateColor{0, 0, 0, 0};
    Color plateOutline{0, 0, 0, 0};
    float plateMargin = 0.2f;
    float plateOutlineWidth = 0.05f;

    void setText(const std::string& t) { text = t; }
    const std::string& getText() const { return text; }
    void setColor(Color c) { color = c; }
    // The box of the ink of its lines and of its plate, measured with the label's font.
    std::optional<Rect> worldBounds() override;
    void draw(RenderContext& ctx) override;

private:
    struct Plate {
        Vec3 centre;
        Vec2 size;  // the straight middle is size.x - size.y long; the ends are half circles
    };
    std::optional<Plate> plate();
};

}  // namespace eng
