// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "minigames/market/FixedBills.h"

#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "input/TouchArea.h"

using eng::Vec3;

// Holds a drawer bill still in its place until a finger lets it go, then lets it fall and brings
// it home with a pop. awake stores the home position and sorting order, free makes the body
// dynamic, and update calls reset once the bill is far enough below the screen. reset goes through
// putBack, which makes the body static again, and then starts the growing tween.
TOYSHOP_REGISTER(FixedBills)

using BodyType = eng::Rigidbody2D::BodyType;
using Constraints = eng::Rigidbody2D::Constraints;

void FixedBills::awake() {
    spriteRenderer = getComponent<eng::SpriteRenderer>();
    if (!spriteRenderer)
        eng::Log::error(gameObject()->path() + ": FixedBills needs a SpriteRenderer on its object");
    boxCollider2D = gameObject()->addComponent<eng::BoxCollider2D>();
    // A trigger falls through the keys and the scanner instead of coming to rest on them, so a
    // dropped bill always leaves the screen and comes home.
    boxCollider2D->setTrigger(true);
    // Needs the renderer and the collider, so it comes after both are set.
    updateColliderSize();
    rigidbody2D = gameObject()->addComponent<eng::Rigidbody2D>();
    rigidbody2D->constraints = Constraints::FreezeAll;
    rigidbody2D->bodyType = BodyType::Static;
    originPosition = transform()->localPosition();
    gameObject()->setActive(true);
    originSortingOrder = spriteRenderer ? spriteRenderer->sortingOrder : 0;
}

void FixedBills::touch() {
    if (spriteRenderer) spriteRenderer->sortingOrder = SORTING_ORDER_HELD;
}

void FixedBills::free() {
    if (!rigidbody2D) return;
    rigidbody2D->bodyType = BodyType::Dynamic;
    rigidbody2D->constraints = Constraints::FreezeAll;
    // Only the rotation stays frozen, so the bill falls without tipping over.
    rigidbody2D->constraints = Constraints::FreezeRotation;
}

void FixedBills::update() {
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return;
    if (cam->worldToScreenPoint(transform()->position()).y < RESET_SCREEN_Y) reset();
}

void FixedBills::putBack() {
    // A pop still running would go on changing the scale set below.
    eng::Tweens::of(*world()).kill(gameObject());
    if (rigidbody2D) {
        rigidbody2D->bodyType = BodyType::Static;
        rigidbody2D->constraints = Constraints::FreezeAll;
        // Without this the next fall could begin with the speed of the last one.
        rigidbody2D->setVelocity({0, 0});
    }
    transform()->setLocalPosition(originPosition);
    if (spriteRenderer) spriteRenderer->sortingOrder = originSortingOrder;
    transform()->setLocalScale({1, 1, 0});
}

void FixedBills::reset() {
    putBack();
    // putBack leaves the bill at full size; the pop has to grow from nothing.
    transform()->setLocalScale({0, 0, 0});
    eng::Tweens::of(*world()).scale(gameObject(), Vec3{1, 1, 0}, POP_SECONDS)->setEase(eng::Ease::InOutElastic);
}

void FixedBills::updateColliderSize() {
    if (!boxCollider2D || !spriteRenderer || !spriteRenderer->sprite) return;
    boxCollider2D->size = touchAreaFor({spriteRenderer->sprite->worldWidth(), spriteRenderer->sprite->worldHeight()},
                                       transform()->lossyScale());
}
