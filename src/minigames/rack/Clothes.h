// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <functional>

#include "GameCommon.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

// Design name: any article in play on the rack and at the checkout.
// A garment: it is lifted, dropped or jumps into the cart, and removes itself once it has
// fallen below the screen. A held garment never removes itself, wherever the finger takes it:
// only its release decides what becomes of it.
class Clothes : public eng::Component {
public:
    TOYSHOP_COMPONENT(Clothes)
    using ClotheCallback = std::function<void()>;

    static constexpr int SORTING_ORDER_HELD = 8;
    static constexpr int SORTING_ORDER_FALLING = 11;

    ClotheCallback onPutInMarketCar;
    eng::Ref<eng::Rigidbody2D> rigidbody2D;
    eng::Ref<eng::BoxCollider2D> boxCollider2D;
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    int positionID = 0;
    int clotheID = 0;
    eng::Vec3 carPosition{0, 0, 0};
    bool falling = false;  // let go away from the cart: gone once below the screen
    int restingSortingOrder = 0;

    void putOver();
    // Back on the rack as it hung, at this place (a touch taken back).
    void putBack(eng::Vec3 place);
    void free();
    void putInCar();
    void setPositionID(int id) { positionID = id; }
    int getPositionID() const { return positionID; }
    void setClotheID(int id) { clotheID = id; }
    int getClotheID() const { return clotheID; }
    bool isFalling() const { return falling; }
    void setCarPosition(eng::Vec3 p) { carPosition = p; }
    void setOnPutInMarketCar(ClotheCallback cb) { onPutInMarketCar = std::move(cb); }

    void awake() override;
    void update() override;
};
