// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIGraphic.h"
#include "engine/ui/UIRectMask.h"
#include "engine/ui/UiSystem.h"

namespace eng {

// Turns the size of the screen or the main camera's viewport into a scale and a map from reference
// pixels to screen pixels, and lists the graphics to draw below the canvas. The scale, the canvas
// rectangle and the map start from the same screen area, so together they cover exactly that area.
// Enabling the component registers it with the UI service and disabling it takes it out again.
TOYSHOP_REGISTER(Canvas)

void Canvas::describe(Fields<Canvas>& f) {
    f("referenceResolution", &Canvas::referenceResolution);
    f("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
    f("sortingOrder", &Canvas::sortingOrder);
    f("scaleWithScreenSize", &Canvas::scaleWithScreenSize);
    f("constantScale", &Canvas::constantScale);
    f("fitMainCamera", &Canvas::fitMainCamera);
}

Vec2 Canvas::screenSize() const {
    Platform* p = world() ? world()->platform() : nullptr;
    if (!p) return {1920, 1080};
    return {static_cast<float>(p->screenWidth()), static_cast<float>(p->screenHeight())};
}

// A missing main camera or an empty viewport falls back to the whole screen, so fitMainCamera
// cannot by itself shrink the canvas to nothing.
Rect Canvas::screenArea() const {
    const Vec2 screen = screenSize();
    const Rect whole{0, 0, screen.x, screen.y};
    if (!fitMainCamera) return whole;
    const Camera* camera = Camera::main();
    if (!camera) return whole;
    const Rect view = camera->pixelRect();
    return view.w > 0 && view.h > 0 ? view : whole;
}

// With a 1920x1080 reference, a 3840x1080 screen and match 0.5, the logs are 1 and 0, the blend is
// 0.5 and the scale is about 1.41.
float Canvas::scaleFactor() const {
    if (!scaleWithScreenSize) return constantScale > 0 ? constantScale : 1.0f;
    const Rect area = screenArea();
    const Vec2 screen{area.w, area.h};
    // The logarithms below need positive ratios, and rect() divides by the result, so a size of
    // zero ends here with scale 1.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) {
        if (!warnedBadReference_)
            Log::warning("Canvas on " + gameObject()->path() + ": referenceResolution must be positive; using scale 1");
        warnedBadReference_ = true;
        return 1.0f;
    }
    // Blending in log space keeps a screen twice as wide and half as high at scale 1 when matching
    // halfway, where a linear blend would grow it.
    float logW = std::log2(screen.x / referenceResolution.x);
    float logH = std::log2(screen.y / referenceResolution.y);
    return std::exp2(lerpf(logW, logH, clamp01(matchWidthOrHeight)));
}

Rect Canvas::rect() const {
    const Rect area = screenArea();
    Vec2 size = Vec2{area.w, area.h} / scaleFactor();
    return {0, 0, size.x, size.y};
}

// The scale applies first, then the shift: with scale 2 and an area starting at x 100, reference x
// 10 lands on screen x 120.
Affine2 Canvas::toScreen() const {
    float s = scaleFactor();
    const Rect area = screenArea();
    return Affine2::translation({area.x, area.y}) * Affine2::scaling({s, s});
}

namespace {
void collectGraphics(const GameObject* obj, std::vector<UIGraphic*>& out) {
    // An inactive object hides its whole branch, not just its own graphics.
    if (!obj->activeInHierarchy()) return;
    for (auto* g : obj->getComponents<UIGraphic>())
        if (g->isShown()) out.push_back(g);
    for (auto& child : obj->children())
        if (!child->getComponent<Canvas>()) collectGraphics(child.get(), out);
}

// The clip is passed by value, so a mask narrows it for its own descendants and leaves its
// siblings' clip alone.
void collectItems(const GameObject* obj, std::optional<Rect> clip, std::vector<Canvas::DrawItem>& out) {
    if (!obj->activeInHierarchy()) return;
    for (auto* g : obj->getComponents<UIGraphic>())
        if (g->isShown()) out.push_back({g, clip});
    if (obj->children().empty()) return;
    // The mask's own graphics (a viewport's background) are not cut by it: only what lies inside.
    auto* mask = obj->getComponent<UIRectMask>();
    // Nested masks intersect. A mask that yields no rectangle leaves the inherited clip as it was.
    if (mask && mask->isActiveAndEnabled())
        if (auto own = mask->screenClip(true)) clip = clip ? clip->intersect(*own) : *own;
    for (auto& child : obj->children())
        if (!child->getComponent<Canvas>()) collectItems(child.get(), clip, out);
}
}  // namespace

void Canvas::graphicsInDrawOrder(std::vector<UIGraphic*>& out) const { collectGraphics(gameObject(), out); }

void Canvas::drawItems(std::vector<DrawItem>& out) const { collectItems(gameObject(), std::nullopt, out); }

Canvas* Canvas::of(const GameObject* obj) {
    for (const GameObject* o = obj; o; o = o->parent())
        if (auto* c = o->getComponent<Canvas>()) return c;
    return nullptr;
}

// The first canvas brings the UI services to life: pointer events and drawing.
void Canvas::onEnable() {
    world()->service<UiSystem>().addCanvas(this);
}
// Uses findService, which can return null, so disabling a canvas does not depend on the UI service
// being there.
void Canvas::onDisable() {
    if (auto* ui = world()->findService<UiSystem>()) ui->removeCanvas(this);
}

}  // namespace eng
