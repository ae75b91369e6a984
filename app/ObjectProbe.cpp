#include "app/ObjectProbe.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"

namespace toyshop {

namespace {
eng::Vec2 scaled(eng::Vec2 v, eng::Vec3 s) { return {v.x * s.x, v.y * s.y}; }
}  // namespace

std::optional<eng::Vec2> ObjectProbe::pressPoint(eng::GameObject& obj) {
    if (auto* box = obj.getComponent<eng::BoxCollider2D>())
        return obj.transform()->transformPoint({box->offset.x, box->offset.y, 0}).xy();
    if (auto* rt = obj.getComponent<eng::RectTransform>()) {
        eng::Camera* cam = eng::Camera::main();
        eng::Rect r = rt->screenRect();
        if (!cam) return std::nullopt;
        return cam->screenToWorldPoint({r.x + r.w / 2, r.y + r.h / 2, 0}).xy();
    }
    return obj.transform()->position().xy();
}

std::optional<eng::Rect> ObjectProbe::screenRect(eng::GameObject& obj) {
    if (auto* rt = obj.getComponent<eng::RectTransform>()) return rt->screenRect();
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return std::nullopt;
    eng::Vec2 size;
    eng::Vec2 centre = obj.transform()->position().xy();
    if (auto* sr = obj.getComponent<eng::SpriteRenderer>(); sr && sr->sprite) {
        size = sr->worldSize();
    } else if (auto* box = obj.getComponent<eng::BoxCollider2D>()) {
        size = scaled(box->size, obj.transform()->lossyScale());
        centre = obj.transform()->transformPoint({box->offset.x, box->offset.y, 0}).xy();
    } else {
        return std::nullopt;
    }
    eng::Vec3 a = cam->worldToScreenPoint({centre.x - size.x / 2, centre.y - size.y / 2, 0});
    eng::Vec3 b = cam->worldToScreenPoint({centre.x + size.x / 2, centre.y + size.y / 2, 0});
    return eng::Rect{a.x, a.y, b.x - a.x, b.y - a.y};
}

std::optional<std::string> ObjectProbe::text(eng::GameObject& obj) {
    if (auto* t = obj.getComponent<eng::UIText>()) return t->getText();
    if (auto* t = obj.getComponent<eng::TextLabel>()) return t->getText();
    return std::nullopt;
}

}  // namespace toyshop
