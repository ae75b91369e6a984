#include "engine/render/DisplayList.h"

#include "engine/assets/Sprite.h"

namespace eng {

void DisplayList::hash(FrameHash& h) const {
    h.add(calls_.size());
    for (const Call& c : calls_) {
        h.add(c.kind);
        h.add(c.sprite.get());
        h.add(c.font.get());
        h.add(c.text);
        h.add(c.position);
        h.add(c.degrees);
        h.add(c.size);
        h.add(c.color);
        h.add(c.flipX);
        h.add(c.flipY);
        // A picture that was unreadable is drawn as nothing; one that changes its file redraws.
        if (c.sprite) {
            h.add(c.sprite->pivot);
            h.add(c.sprite->width);
            h.add(c.sprite->height);
        }
    }
}

void DisplayList::replay(RenderContext& ctx) const {
    for (const Call& c : calls_) {
        switch (c.kind) {
            case Call::Kind::Sprite: ctx.drawSprite(c.sprite, c.position, c.degrees, c.size, c.color, c.flipX, c.flipY); break;
            case Call::Kind::Rect: ctx.drawRect(c.position, c.size, c.degrees, c.color); break;
            case Call::Kind::Circle: ctx.drawCircle(c.position, c.size.x, c.color); break;
            case Call::Kind::Text: ctx.drawText(c.font, c.text, c.position, c.size.x, c.color, c.degrees); break;
        }
    }
}

void RecordingContext::drawSprite(const std::shared_ptr<Sprite>& sprite, Vec3 position, float degrees, Vec2 scale,
                                  Color tint, bool flipX, bool flipY) {
    if (!sprite || tint.a <= 0) return;
    list_.add({DisplayList::Call::Kind::Sprite, sprite, nullptr, {}, position, degrees, scale, tint, flipX, flipY});
}

void RecordingContext::drawRect(Vec3 centre, Vec2 size, float degrees, Color color) {
    list_.add({DisplayList::Call::Kind::Rect, nullptr, nullptr, {}, centre, degrees, size, color});
}

void RecordingContext::drawCircle(Vec3 centre, float radius, Color color) {
    list_.add({DisplayList::Call::Kind::Circle, nullptr, nullptr, {}, centre, 0, {radius, 0}, color});
}

void RecordingContext::drawText(const std::shared_ptr<Font>& font, const std::string& text, Vec3 position, float size,
                                Color color, float degrees) {
    if (color.a <= 0) return;
    list_.add({DisplayList::Call::Kind::Text, nullptr, font, text, position, degrees, {size, 0}, color});
}

}  // namespace eng
