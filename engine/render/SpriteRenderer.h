// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/render/Renderable.h"
#include "engine/scene/Registry.h"

namespace eng {

class SpriteRenderer : public Renderable {
public:
    TOYSHOP_COMPONENT(SpriteRenderer)
    static void describe(Fields<SpriteRenderer>& f);  // sprite, color, flipX, flipY, sortingLayer, sortingOrder

    std::shared_ptr<Sprite> sprite;
    Color color{1, 1, 1, 1};
    bool flipX = false;
    bool flipY = false;

    // World-space size of the drawn sprite (design size times the world scale).
    Vec2 worldSize() const;
    std::optional<Rect> worldBounds() override;
    void draw(RenderContext& ctx) override;
};

}  // namespace eng
