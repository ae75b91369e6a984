#include "app/ObjectProbe.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

namespace toyshop {

std::optional<eng::Vec2> ObjectProbe::pressPoint(eng::GameObject& obj) { return obj.transform()->position().xy(); }

std::optional<eng::Rect> ObjectProbe::screenRect(eng::GameObject& obj) {
    auto* sr = obj.getComponent<eng::SpriteRenderer>();
    eng::Camera* cam = eng::Camera::main();
    if (!sr || !sr->sprite || !cam) return std::nullopt;
    eng::Vec2 size = sr->worldSize();
    eng::Vec3 c = obj.transform()->position();
    eng::Vec3 a = cam->worldToScreenPoint({c.x - size.x / 2, c.y - size.y / 2, 0});
    eng::Vec3 b = cam->worldToScreenPoint({c.x + size.x / 2, c.y + size.y / 2, 0});
    return eng::Rect{a.x, a.y, b.x - a.x, b.y - a.y};
}

std::optional<std::string> ObjectProbe::text(eng::GameObject& obj) {
    if (auto* t = obj.getComponent<eng::TextLabel>()) return t->getText();
    return std::nullopt;
}

}  // namespace toyshop
