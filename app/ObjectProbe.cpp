// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "app/ObjectProbe.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderable.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"

namespace toyshop {

// Answers where one game object can be pressed and where it lies on screen, each as an optional
// that stays empty when there is no answer. Colliders and renderers measure in world units and
// pass through the main camera to become pixels, while a RectTransform already gives screen
// pixels; without a camera the UI rectangles are therefore still answered and the world ones are
// not. pressPoint goes the other way and turns a UI rectangle's centre into world units.
// screenRect falls back on touchRect when the object draws nothing.
std::optional<eng::Vec2> ObjectProbe::pressPoint(eng::GameObject& obj) {
    if (auto* box = obj.getComponent<eng::BoxCollider2D>())
        return obj.transform()->transformPoint({box->offset.x, box->offset.y, 0}).xy();
    if (auto* rt = obj.getComponent<eng::RectTransform>()) {
        eng::Camera* cam = eng::Camera::main();
        eng::Rect r = rt->screenRect();
        if (!cam) return std::nullopt;
        // The centre of the rectangle: one at (100, 50) of 40 x 20 is pressed at (120, 60), here
        // turned into world units.
        return cam->screenToWorldPoint({r.x + r.w / 2, r.y + r.h / 2, 0}).xy();
    }
    return obj.transform()->position().xy();
}

std::optional<eng::Rect> ObjectProbe::screenRect(eng::GameObject& obj) {
    if (auto* rt = obj.getComponent<eng::RectTransform>()) return rt->screenRect();
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return std::nullopt;
    // Empty until the first renderer is found, so that its bounds are taken as they are and not
    // united with a zero rectangle at the origin.
    std::optional<eng::Rect> world;
    for (auto& c : obj.components()) {
        auto* r = dynamic_cast<eng::Renderable*>(c.get());
        if (!r || !r->isActiveAndEnabled()) continue;
        if (auto b = r->worldBounds()) world = world ? world->unite(*b) : *b;
    }
    if (world) return cam->worldToScreenRect(*world);
    return touchRect(obj);
}

std::optional<eng::Rect> ObjectProbe::touchRect(eng::GameObject& obj) {
    if (auto* button = obj.getComponent<eng::UIButton>(); button && button->isActiveAndEnabled()) {
        // A button without a RectTransform falls through to the collider below.
        if (auto* rt = obj.getComponent<eng::RectTransform>()) return rt->screenRect();
    }
    auto* box = obj.getComponent<eng::BoxCollider2D>();
    if (!box || !box->isActiveAndEnabled()) return std::nullopt;
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return std::nullopt;
    return cam->worldToScreenRect(box->worldBounds());
}

std::optional<eng::Rect> ObjectProbe::textRect(eng::GameObject& obj) {
    if (auto* t = obj.getComponent<eng::UIText>(); t && t->isActiveAndEnabled() && !t->getText().empty()) {
        if (auto* rt = obj.getComponent<eng::RectTransform>()) return rt->screenRect();
    }
    auto* label = obj.getComponent<eng::TextLabel>();
    if (!label || !label->isActiveAndEnabled() || label->getText().empty()) return std::nullopt;
    eng::Camera* cam = eng::Camera::main();
    auto b = label->worldBounds();
    if (!cam || !b) return std::nullopt;
    return cam->worldToScreenRect(*b);
}

std::optional<std::string> ObjectProbe::text(eng::GameObject& obj) {
    if (auto* t = obj.getComponent<eng::UIText>()) return t->getText();
    if (auto* t = obj.getComponent<eng::TextLabel>()) return t->getText();
    return std::nullopt;
}

std::optional<eng::Rect> ObjectProbe::visibleRect() {
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return std::nullopt;
    return cam->pixelRect();
}

}  // namespace toyshop
