#include "engine/render/TextLabel.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace eng {

TOYSHOP_REGISTER(TextLabel)

void TextLabel::describe(Fields<TextLabel>& f) {
    f("text", &TextLabel::text);
    f("font", &TextLabel::font);
    f("size", &TextLabel::size);
    f("color", &TextLabel::color);
    f("sortingLayer", &TextLabel::sortingLayer);
    f("sortingOrder", &TextLabel::sortingOrder);
}

void TextLabel::draw(RenderContext& ctx) {
    if (text.empty()) return;
    const Transform* t = transform();
    float scale = std::abs(t->lossyScale().y);
    ctx.drawText(font, text, t->position(), size * scale, color, t->eulerAngles().z);
}

}  // namespace eng
