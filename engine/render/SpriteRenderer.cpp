#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace eng {

TOYSHOP_REGISTER(SpriteRenderer)

void SpriteRenderer::describe(Fields<SpriteRenderer>& f) {
    f("sprite", &SpriteRenderer::sprite);
    f("color", &SpriteRenderer::color);
    f("flipX", &SpriteRenderer::flipX);
    f("flipY", &SpriteRenderer::flipY);
    f("sortingLayer", &SpriteRenderer::sortingLayer);
    f("sortingOrder", &SpriteRenderer::sortingOrder);
}

Vec2 SpriteRenderer::worldSize() const {
    if (!sprite) return {0, 0};
    Vec3 s = transform()->lossyScale();
    return {sprite->worldWidth() * std::abs(s.x), sprite->worldHeight() * std::abs(s.y)};
}

void SpriteRenderer::draw(RenderContext& ctx) {
    if (!sprite) return;
    const Transform* t = transform();
    Vec3 s = t->lossyScale();
    ctx.drawSprite(sprite, t->position(), t->eulerAngles().z, {s.x, s.y}, color, flipX, flipY);
}

}  // namespace eng
