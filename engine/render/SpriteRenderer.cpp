// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace eng {

// Draws a sprite at its object's world position, turn and scale, and reports the world area it
// covers. The bounds combine worldSize with the object's transform, and with no sprite set the
// size is zero, the bounds are empty and nothing is drawn.
TOYSHOP_REGISTER(SpriteRenderer)

void SpriteRenderer::describe(Fields<SpriteRenderer>& f) {
    f("sprite", &SpriteRenderer::sprite);
    f("color", &SpriteRenderer::color);
    f("flipX", &SpriteRenderer::flipX);
    f("flipY", &SpriteRenderer::flipY);
    f.sortingLayer("sortingLayer", &SpriteRenderer::sortingLayer);
    f("sortingOrder", &SpriteRenderer::sortingOrder);
    f("ambient", &SpriteRenderer::ambient);
    f("clipTo", &SpriteRenderer::clipTo);
}

Vec2 SpriteRenderer::worldSize() const {
    if (!sprite) return {0, 0};
    // A mirrored object has a negative scale, so the absolute value keeps the size positive.
    Vec3 s = transform()->lossyScale();
    return {sprite->worldWidth() * std::abs(s.x), sprite->worldHeight() * std::abs(s.y)};
}

std::optional<Rect> SpriteRenderer::worldBounds() {
    if (!sprite) return std::nullopt;
    const Transform* t = transform();
    Vec2 size = worldSize();
    // The pivot need not be the middle: find the middle in the turned frame.
    Vec3 s = t->lossyScale();
    // The signed scale puts the middle on the right side of the pivot: with pivot.x 0 and a width
    // of 2, px is 1 at scale 1 and -1 at scale -1.
    float px = (0.5f - sprite->pivot.x) * sprite->worldWidth() * s.x;
    float py = (0.5f - sprite->pivot.y) * sprite->worldHeight() * s.y;
    float deg = t->eulerAngles().z, c = std::cos(deg * DEG2RAD), sn = std::sin(deg * DEG2RAD);
    Vec3 at = t->position();
    return Rect::aroundTurnedBox(at.x + px * c - py * sn, at.y + px * sn + py * c, size.x, size.y, deg);
}

void SpriteRenderer::draw(RenderContext& ctx) {
    if (!sprite) return;
    const Transform* t = transform();
    Vec3 s = t->lossyScale();
    ctx.drawSprite(sprite, t->position(), t->eulerAngles().z, {s.x, s.y}, color, flipX, flipY);
}

}  // namespace eng
