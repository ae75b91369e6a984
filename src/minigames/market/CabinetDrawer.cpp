// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "minigames/market/CabinetDrawer.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

using eng::GameObject;
using eng::Ref;
using eng::Vec3;

// Slides the drawer front down and a little larger, then starts a second pair of tweens that waits
// and brings it back. The first pull stores the closed position and scale, and later pulls start
// from and return to those. On each update the collider is switched by whether its bounds lie
// whole in the camera's view.
TOYSHOP_REGISTER(CabinetDrawer)

void CabinetDrawer::describe(eng::Fields<CabinetDrawer>& f) {
    f("pullDown", &CabinetDrawer::pullDown);
    f("pullScale", &CabinetDrawer::pullScale);
    f.op("pull", &CabinetDrawer::pull);
}

void CabinetDrawer::pull() {
    auto& tweens = eng::Tweens::of(*world());
    tweens.kill(gameObject());
    // Stored once only: a pull that interrupts another finds the front displaced, and reading it
    // then would shift the closed place.
    if (!closedAt_) {
        closedAt_ = transform()->localPosition();
        closedScale_ = transform()->localScale();
    }
    transform()->setLocalPosition(*closedAt_);
    transform()->setLocalScale(closedScale_);
    const Vec3 closed = *closedAt_;
    const Vec3 rest = closedScale_;
    Ref<GameObject> front(gameObject());
    tweens.moveLocalY(gameObject(), closed.y - pullDown, OUT_SECONDS)->setEase(eng::Ease::OutQuad);
    // Both outward tweens last equally long, so one completion starts the way back for both. A
    // whole pull takes 0.17 + 0.15 + 0.18 = 0.5 s.
    tweens.scale(gameObject(), rest * pullScale, OUT_SECONDS)->setEase(eng::Ease::OutQuad)->onComplete([front, closed, rest] {
        if (!front) return;
        auto& t = eng::Tweens::of(*front->world());
        t.moveLocalY(front.get(), closed.y, IN_SECONDS)->setEase(eng::Ease::InQuad)->setDelay(STAY_SECONDS);
        t.scale(front.get(), rest, IN_SECONDS)->setEase(eng::Ease::InQuad)->setDelay(STAY_SECONDS);
    });
}

bool CabinetDrawer::isOut() const {
    return closedAt_ && (transform()->localPosition().y < closedAt_->y - 1e-4f);
}

void CabinetDrawer::update() {
    auto* box = getComponent<eng::BoxCollider2D>();
    eng::Camera* camera = eng::Camera::main();
    if (!box || !camera) return;
    const eng::Rect b = box->worldBounds();
    const eng::Rect shown = camera->worldToScreenRect(b);
    const eng::Rect view = camera->pixelRect();
    // Half a pixel of slack keeps rounding at the screen's edge from switching the drawer off.
    const bool whole = shown.x >= view.x - 0.5f && shown.y >= view.y - 0.5f &&
                       shown.x + shown.w <= view.x + view.w + 0.5f && shown.y + shown.h <= view.y + view.h + 0.5f;
    if (box->enabled() != whole) box->setEnabled(whole);
}
