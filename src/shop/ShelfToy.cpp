// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "shop/ShelfToy.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/Renderable.h"
#include "engine/tween/Tweens.h"
#include "input/DragGameObject.h"
#include "input/ScalePulse.h"

// Keeps a toy in its place through two flags that update steps through: a touch sets away_,
// letting go starts the hop and sets homing_, and landed clears both. The place, scale and drawing
// order to return to are taken once, in start.
TOYSHOP_REGISTER(ShelfToy)

using eng::Ref;
using eng::Vec3;

void ShelfToy::describe(eng::Fields<ShelfToy>& f) {
    f("coveredBy", &ShelfToy::coveredBy);
    f("liftedOrder", &ShelfToy::liftedOrder);
    f("homeSeconds", &ShelfToy::homeSeconds);
    f("audioSourceLand", &ShelfToy::audioSourceLand);
}

void ShelfToy::start() {
    home_ = transform()->position();
    homeScale_ = transform()->localScale();
    if (auto* r = gameObject()->getComponentInChildren<eng::Renderable>()) homeOrder_ = r->sortingOrder;
    drag_ = getComponent<DragGameObject>();
}

void ShelfToy::update() {
    bool covered = coveredBy && coveredBy->activeInHierarchy();
    for (auto* c : gameObject()->getComponents<eng::Collider2D>())
        if (c->enabled() == covered) c->setEnabled(!covered);
    if (!drag_) return;
    if (drag_->isTouch()) {
        // A toy caught in mid-hop must lose its tween, or the hop would go on pulling it home
        // against the finger.
        if (homing_) eng::Tweens::of(*world()).kill(gameObject());
        homing_ = false;
        away_ = true;
        if (auto* r = gameObject()->getComponentInChildren<eng::Renderable>()) r->sortingOrder = liftedOrder;
    } else if (away_ && !homing_) {
        // homing_ is set at once, so later frames don't start a second hop.
        goHome();
    }
}

void ShelfToy::goHome() {
    homing_ = true;
    // The toy may be destroyed before the hop ends; the Ref lets the callback check for that.
    Ref<ShelfToy> self = this;
    eng::Tweens::of(*world())
        .jump(gameObject(), home_, HOP_HEIGHT, 1, homeSeconds)
        ->setEase(eng::Ease::OutQuad)
        ->onComplete([self] {
            if (self) self->landed();
        });
}

void ShelfToy::landed() {
    homing_ = false;
    away_ = false;
    // Puts it exactly on home_, so small errors don't add up over many hops.
    transform()->setPosition(home_);
    if (auto* r = gameObject()->getComponentInChildren<eng::Renderable>()) r->sortingOrder = homeOrder_;
    if (audioSourceLand) audioSourceLand->play();
    ScalePulse::play(gameObject(), homeScale_, LAND_SQUASH, 0.12f);
}
