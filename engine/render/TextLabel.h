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

    void setText(const std::string& t) { text = t; }
    const std::string& getText() const { return text; }
    void setColor(Color c) { color = c; }
    void draw(RenderContext& ctx) override;
};

}  // namespace eng
