// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "minigames/hint/HeldOnTop.h"

#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Renderable.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"

// Shows a copy of the held object's picture as a UI image while the object overlaps a button on
// this canvas. Callers name the object through hold() and letGo(), which reach the component
// through the shared instance and do nothing without one. The image itself is placed, sized and
// switched on or off in lateUpdate(), so it follows the object from frame to frame.
TOYSHOP_REGISTER(HeldOnTop)

void HeldOnTop::awake() { instance = this; }

void HeldOnTop::onDestroy() {
    if (instance.get() == this) instance.reset();
}

void HeldOnTop::hold(eng::GameObject* object, std::shared_ptr<eng::Sprite> picture) {
    HeldOnTop* self = instance.get();
    if (!self || !object) return;
    // Dropped first, so that a picture passed in is never measured by the renderer of an earlier
    // hold.
    self->pictureRenderer_.reset();
    if (!picture)
        if (auto* renderer = object->getComponentInChildren<eng::SpriteRenderer>()) {
            // The sprite is taken once, at the moment of the hold; a later change on the renderer
            // isn't followed.
            picture = renderer->sprite;
            self->pictureRenderer_ = renderer;
        }
    self->held_ = object;
    self->picture_ = std::move(picture);
}

void HeldOnTop::letGo(eng::GameObject* object) {
    HeldOnTop* self = instance.get();
    // Only the object held now can end the hold, so a late release of an earlier one leaves its
    // successor showing.
    if (!self || !object || self->held_.get() != object) return;
    self->held_.reset();
    self->picture_.reset();
    self->pictureRenderer_.reset();
    self->hide();
}

bool HeldOnTop::isShowing() const {
    auto* image = getComponent<eng::UIImage>();
    return image && image->enabled();
}

void HeldOnTop::hide() {
    if (auto* image = getComponent<eng::UIImage>(); image && image->enabled()) image->setEnabled(false);
}

bool HeldOnTop::overAButton(const eng::Rect& screen) const {
    eng::Canvas* canvas = eng::Canvas::of(gameObject());
    if (!canvas) return false;
    std::vector<eng::UIButton*> buttons;
    canvas->gameObject()->getComponentsInChildren(buttons);
    for (auto* button : buttons) {
        auto* rect = button->getComponent<eng::RectTransform>();
        if (!rect || !button->isActiveAndEnabled()) continue;
        const eng::Rect b = rect->screenRect();
        // Strict comparisons mean that touching edges don't overlap: a button spanning x 100 to
        // 200 misses a picture that starts at 200.
        if (b.x < screen.x + screen.w && screen.x < b.x + b.w && b.y < screen.y + screen.h && screen.y < b.y + b.h)
            return true;
    }
    return false;
}

void HeldOnTop::lateUpdate() {
    eng::GameObject* held = held_.get();
    auto* image = getComponent<eng::UIImage>();
    auto* rect = getComponent<eng::RectTransform>();
    eng::Canvas* canvas = eng::Canvas::of(gameObject());
    eng::Camera* camera = eng::Camera::main();
    if (!held || !held->activeInHierarchy() || !image || !rect || !canvas || !camera || !picture_) {
        hide();
        return;
    }
    // Where the picture is drawn: its own renderer's box, or for a stand-in the union of the
    // thing's pictures (the scanner's skeleton).
    std::optional<eng::Rect> box;
    if (pictureRenderer_) {
        box = pictureRenderer_->worldBounds();
    } else {
        std::vector<eng::Renderable*> drawn;
        held->getComponentsInChildren(drawn);
        for (auto* r : drawn)
            if (auto b = r->isActiveAndEnabled() ? r->worldBounds() : std::nullopt) box = box ? box->unite(*b) : *b;
    }
    // Nothing drawn gives no box, and so nothing to place.
    if (!box) {
        hide();
        return;
    }
    const eng::Rect screen = camera->worldToScreenRect(*box);
    if (!overAButton(screen)) {
        hide();
        return;
    }
    const float scale = canvas->scaleFactor();
    image->sprite = picture_;
    image->preserveAspect = true;
    // The copy lies over buttons, so it must not catch the pointer in their place.
    image->raycastTarget = false;
    // With both anchors on one point, sizeDelta is the full size rather than an addition to a
    // stretched one.
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->pivot = {0.5f, 0.5f};
    // Screen pixels become canvas units: 200 pixels at a scale factor of 2 give 100.
    rect->sizeDelta = {screen.w / scale, screen.h / scale};
    // The pivot is the middle, so the position is the box's centre: x 300 with width 200 gives
    // 400.
    rect->setScreenPosition({screen.x + screen.w / 2, screen.y + screen.h / 2});
    if (!image->enabled()) image->setEnabled(true);
}
