// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "scenes/Curtain.h"

#include "engine/render/RenderSystem.h"

// Draws the texture over the whole screen in white, so only alpha alters its look; without a
// texture nothing is drawn.
void Curtain::draw(eng::World& world, const std::shared_ptr<eng::Sprite>& texture, float alpha, int depth) {
    if (!texture) return;
    world.service<eng::RenderSystem>().drawFullScreen(texture, eng::Color{1, 1, 1, alpha}, static_cast<float>(depth));
}
