#include "engine/render/UiDisplayList.h"

namespace eng {

void UiDisplayList::fillRect(const Affine2& toScreen, const Rect& rect, Color color) {
    calls_.push_back({Call::Kind::Fill, toScreen, rect, color, nullptr, {}, {}});
}

void UiDisplayList::drawSprite(const std::shared_ptr<Sprite>& sprite, const Affine2& toScreen, const Rect& rect,
                               Color tint) {
    calls_.push_back({Call::Kind::Sprite, toScreen, rect, tint, sprite, {}, {}});
}

void UiDisplayList::drawText(const std::string& text, const TextStyle& style, const Affine2& toScreen,
                             const Rect& rect) {
    calls_.push_back({Call::Kind::Text, toScreen, rect, style.color, nullptr, text, style});
}

void UiDisplayList::setClipRect(const std::optional<Rect>& screen) {
    if (screen) calls_.push_back({Call::Kind::Clip, {}, *screen, {}, nullptr, {}, {}});
    else calls_.push_back({Call::Kind::NoClip, {}, {}, {}, nullptr, {}, {}});
}

void UiDisplayList::hash(FrameHash& h) const {
    h.add(calls_.size());
    for (const Call& c : calls_) {
        h.add(c.kind);
        h.add(c.toScreen);
        h.add(c.rect);
        h.add(c.color);
        h.add(c.sprite.get());
        h.add(c.text);
        h.add(c.style.font.get());
        h.add(c.style.size);
        h.add(c.style.horizontal);
        h.add(c.style.vertical);
    }
}

void UiDisplayList::replay(UiPainter& painter) const {
    bool clipped = false;
    for (const Call& c : calls_) {
        clipped = clipped || c.kind == Call::Kind::Clip;
        switch (c.kind) {
            case Call::Kind::Fill: painter.fillRect(c.toScreen, c.rect, c.color); break;
            case Call::Kind::Sprite: painter.drawSprite(c.sprite, c.toScreen, c.rect, c.color); break;
            case Call::Kind::Text: painter.drawText(c.text, c.style, c.toScreen, c.rect); break;
            case Call::Kind::Clip: painter.setClipRect(c.rect); break;
            case Call::Kind::NoClip: painter.setClipRect(std::nullopt); break;
        }
    }
    // Whatever paints after the UI paints everywhere.
    if (clipped) painter.setClipRect(std::nullopt);
}

}  // namespace eng
