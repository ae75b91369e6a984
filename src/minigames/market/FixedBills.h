// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include "GameCommon.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

// Design name: a bill of the cash drawer.
// A bill lying in the cash drawer. While the drawer is open the child may take it; let go, it
// falls, and once it is out of sight below the screen it pops back into its place.
class FixedBills : public eng::Component {
public:
    TOYSHOP_COMPONENT(FixedBills)

    static constexpr int SORTING_ORDER_HELD = 20;
    // Screen pixels below the bottom edge at which a falling bill goes home.
    static constexpr float RESET_SCREEN_Y = -100;
    static constexpr float POP_SECONDS = 0.5f;

private:
    eng::Vec3 originPosition{0, 0, 0};
    eng::Ref<eng::Rigidbody2D> rigidbody2D;
    eng::Ref<eng::BoxCollider2D> boxCollider2D;
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    int originSortingOrder = 0;

public:
    void touch();
    void free();
    void reset();
    // Back in its place at once, at rest and at full size (the checkout is left).
    void putBack();
    eng::SpriteRenderer* getSpriteRenderer() const { return spriteRenderer.get(); }
    void updateColliderSize();

    void awake() override;
    void update() override;
};
