// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "minigames/rack/Clothes.h"

#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

using eng::Ref;

// Carries a garment through being held and then one of three endings: putBack undoes putOver, free
// lets physics drop it, and putInCar makes it jump into the cart and reports the landing. putOver
// comes first, since it saves the sorting order that putBack restores.
TOYSHOP_REGISTER(Clothes)

void Clothes::awake() {
    rigidbody2D = getComponent<eng::Rigidbody2D>();
    boxCollider2D = getComponent<eng::BoxCollider2D>();
    // The picture may sit on a child, so the garment's own scale can stay at 1.
    spriteRenderer = gameObject()->getComponentInChildren<eng::SpriteRenderer>(true);
}

void Clothes::putOver() {
    // The collider stays off after free() and putInCar() too; only putBack() turns it on again.
    if (boxCollider2D) boxCollider2D->setEnabled(false);
    if (spriteRenderer) {
        restingSortingOrder = spriteRenderer->sortingOrder;
        spriteRenderer->sortingOrder = SORTING_ORDER_HELD;
    }
}

void Clothes::putBack(eng::Vec3 place) {
    transform()->setPosition(place);
    if (boxCollider2D) boxCollider2D->setEnabled(true);
    if (spriteRenderer) spriteRenderer->sortingOrder = restingSortingOrder;
}

void Clothes::free() {
    falling = true;
    if (spriteRenderer) spriteRenderer->sortingOrder = SORTING_ORDER_FALLING;
    if (rigidbody2D) {
        rigidbody2D->bodyType = eng::Rigidbody2D::BodyType::Dynamic;
        rigidbody2D->constraints = eng::Rigidbody2D::Constraints::FreezeRotation;
    }
}

// The jump aims at carPosition, so setCarPosition must come first. A cart at y = -2 gives a
// landing at y = -3.5, reached after 0.4 s.
void Clothes::putInCar() {
    Ref<Clothes> self(this);
    eng::Tweens::of(*world())
        .jump(gameObject(), {carPosition.x, carPosition.y - 1.5f, 0}, 1.0f, 1, 0.4f)
        ->onComplete([self] {
            if (!self) return;
            self->world()->destroy(self->gameObject());
            if (self->onPutInMarketCar) self->onPutInMarketCar();
        });
}

void Clothes::update() {
    if (!falling) return;
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return;
    // The limit of -100 lets the garment's origin sink well past the screen's lower edge before it
    // is removed.
    if (cam->worldToScreenPoint(transform()->position()).y < -100) world()->destroy(gameObject());
}
