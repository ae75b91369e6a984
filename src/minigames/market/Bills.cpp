// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "minigames/market/Bills.h"

#include "input/TouchArea.h"

// Gives a wallet bill its picture and collider in awake and remembers its place in the fan while a
// finger holds it. touch has to come before putBack, which writes back the position, angles and
// sorting order that touch saved.
TOYSHOP_REGISTER(Bills)

void Bills::awake() {
    spriteRenderer = gameObject()->addComponent<eng::SpriteRenderer>();
    boxCollider2D = gameObject()->addComponent<eng::BoxCollider2D>();
    originPosition = transform()->localPosition();
    gameObject()->setActive(true);
    gameObject()->setLayer(LAYER_BILLS);
    gameObject()->setTag("Bills");
    originSortingOrder = spriteRenderer->sortingOrder;
}

void Bills::touch() {
    fanPosition = transform()->localPosition();
    fanAngles = transform()->localEulerAngles();
    if (spriteRenderer) {
        // Read again here because the checkout sets the order after awake has run.
        originSortingOrder = spriteRenderer->sortingOrder;
        spriteRenderer->sortingOrder = SORTING_ORDER_HELD;
    }
}

void Bills::putBack() {
    transform()->setLocalPosition(fanPosition);
    transform()->setLocalEulerAngles(fanAngles);
    if (spriteRenderer) spriteRenderer->sortingOrder = originSortingOrder;
}

void Bills::updateColliderSize() {
    // Without a sprite there is no size to take, so call this after the picture and the scale are
    // set.
    if (!boxCollider2D || !spriteRenderer || !spriteRenderer->sprite) return;
    boxCollider2D->size = touchAreaFor({spriteRenderer->sprite->worldWidth(), spriteRenderer->sprite->worldHeight()},
                                       transform()->lossyScale());
}
