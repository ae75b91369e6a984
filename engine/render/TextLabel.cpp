// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/render/TextLabel.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace eng {

// Draws a text label with an optional rounded plate behind it, and measures the area both cover.
// The text is measured by the render system's text service; plate turns that measure into a centre
// and size, which worldBounds joins to the ink box and draw paints before the text. An empty text
// has no plate, no bounds and no drawing.
TOYSHOP_REGISTER(TextLabel)

void TextLabel::describe(Fields<TextLabel>& f) {
    f("text", &TextLabel::text);
    f("font", &TextLabel::font);
    f("size", &TextLabel::size);
    f("color", &TextLabel::color);
    f.sortingLayer("sortingLayer", &TextLabel::sortingLayer);
    f("sortingOrder", &TextLabel::sortingOrder);
    f("plateColor", &TextLabel::plateColor);
    f("plateOutline", &TextLabel::plateOutline);
    f("plateMargin", &TextLabel::plateMargin);
    f("plateOutlineWidth", &TextLabel::plateOutlineWidth);
}

namespace {
std::optional<TextRenderer::Extent> extentOf(TextLabel& label, World& world) {
    // Only the vertical scale counts, as in draw, so the measured text and the drawn text have the
    // same cap height.
    float cap = label.size * std::abs(label.transform()->lossyScale().y);
    std::string file = label.font && !label.font->file.empty() ? label.font->file : TextRenderer::defaultFontFile();
    return world.service<RenderSystem>().text().measure(file, label.text, cap);
}
}  // namespace

std::optional<TextLabel::Plate> TextLabel::plate() {
    if (plateColor.a <= 0 || text.empty()) return std::nullopt;
    auto e = extentOf(*this, *world());
    if (!e) return std::nullopt;
    // The same band for every word, whatever its letters: capitals to descenders.
    float cap = e->capTop - e->baseline;
    // With capTop 0.5, baseline -0.5 and margin 0.2, cap is 1, top is 0.7, bottom is -1.0 and h is
    // 1.7.
    float top = e->capTop + plateMargin, bottom = e->baseline - 0.3f * cap - plateMargin;
    float h = top - bottom;
    // The extra h makes room for the two half-circle ends: a text 4 wide with those numbers gives
    // w = 6.1, leaving a straight middle of 4.4, the text plus both margins.
    float w = e->width + 2 * plateMargin + h;
    Vec3 at = transform()->position();
    float deg = transform()->eulerAngles().z, c = std::cos(deg * DEG2RAD), s = std::sin(deg * DEG2RAD);
    float mid = (top + bottom) / 2;
    // The offset (0, mid) in the label's frame is turned by deg, which gives (-mid * s, mid * c).
    return Plate{{at.x - mid * s, at.y + mid * c, at.z}, {w, h}};
}

std::optional<Rect> TextLabel::worldBounds() {
    if (text.empty()) return std::nullopt;
    auto e = extentOf(*this, *world());
    if (!e) return std::nullopt;
    const Transform* t = transform();
    float deg = t->eulerAngles().z, c = std::cos(deg * DEG2RAD), s = std::sin(deg * DEG2RAD);
    float mid = (e->inkTop + e->inkBottom) / 2;
    Vec3 at = t->position();
    Rect ink = Rect::aroundTurnedBox(at.x - mid * s, at.y + mid * c, e->width, e->inkTop - e->inkBottom, deg);
    if (auto p = plate()) ink = ink.unite(Rect::aroundTurnedBox(p->centre.x, p->centre.y, p->size.x, p->size.y, deg));
    return ink;
}

void TextLabel::draw(RenderContext& ctx) {
    if (text.empty()) return;
    const Transform* t = transform();
    float scale = std::abs(t->lossyScale().y);
    float deg = t->eulerAngles().z;
    // A negative plateMargin can bring the height to zero or below, and then no plate is drawn.
    if (auto p = plate(); p && p->size.y > 0) {
        float c = std::cos(deg * DEG2RAD), s = std::sin(deg * DEG2RAD);
        auto pill = [&](Vec2 size, Color colour) {
            float half = (size.x - size.y) / 2;
            ctx.drawRect(p->centre, {size.x - size.y, size.y}, deg, colour);
            ctx.drawCircle({p->centre.x - half * c, p->centre.y - half * s, p->centre.z}, size.y / 2, colour);
            ctx.drawCircle({p->centre.x + half * c, p->centre.y + half * s, p->centre.z}, size.y / 2, colour);
        };
        // The rim is a larger pill painted first, so the plate covers all but its edge. Width and
        // height grow by the same amount, so the straight middle keeps its length and the end
        // circles keep their centres.
        if (plateOutline.a > 0 && plateOutlineWidth > 0)
            pill({p->size.x + 2 * plateOutlineWidth, p->size.y + 2 * plateOutlineWidth}, plateOutline);
        pill(p->size, plateColor);
    }
    ctx.drawText(font, text, t->position(), size * scale, color, deg);
}

}  // namespace eng
