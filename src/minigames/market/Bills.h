// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include "GameCommon.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

// Design name: one bill or coin of the wallet.
// A bill or coin of the wallet. The checkout makes one object per bill and names it after its
// value ("bill-20"); the component gives the object its picture, collider, layer and tag.
class Bills : public eng::Component {
public:
    TOYSHOP_COMPONENT(Bills)

    // The layer of the wallet's money (the game has no layer names: this number stands for "Bills").
    static constexpr int LAYER_BILLS = 8;
    static constexpr int SORTING_ORDER_HELD = 40;

private:
    eng::Vec3 originPosition{0, 0, 0};
    eng::Ref<eng::BoxCollider2D> boxCollider2D;
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    int originSortingOrder = 0;
    eng::Vec3 fanPosition{0, 0, 0};
    eng::Vec3 fanAngles{0, 0, 0};
    int id = 0;

public:
    // Taken out of the fan: where it lay is kept for putBack.
    void touch();
    void putBack();
    eng::SpriteRenderer* getSpriteRenderer() const { return spriteRenderer.get(); }
    void updateColliderSize();
    void setID(int newId) { id = newId; }
    int getID() const { return id; }

    void awake() override;
    bool wantsUpdate() const override { return false; }
};
