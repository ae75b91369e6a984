// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "input/TakeOutGameObject.h"

#include <vector>

#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderable.h"

using eng::GameObject;
using eng::Vec3;

std::optional<float> TakeOutGameObject::rightX(GameObject* object) {
    if (!object) return std::nullopt;
    eng::Camera* cam = eng::Camera::main();
    eng::Platform* platform = object->world()->platform();
    if (!cam || !platform) {
        eng::Log::warning(object->path() + ": TakeOutGameObject.Right: no main camera or screen; left where it is");
        return std::nullopt;
    }
    // Its own picture's width; an object drawn only by the pictures below it (a cart of several
    // parts) takes the width of them all, else it would stop half on screen.
    std::optional<eng::Rect> bounds;
    if (auto* r = object->getComponent<eng::Renderable>()) {
        bounds = r->worldBounds();
    } else {
        std::vector<eng::Renderable*> parts;
        object->getComponentsInChildren(parts);
        for (auto* part : parts)
            if (auto b = part->worldBounds()) bounds = bounds ? bounds->unite(*b) : *b;
    }
    float width = bounds ? bounds->w : 0;
    Vec3 corner = cam->screenToWorldPoint(
        {static_cast<float>(platform->screenWidth()), static_cast<float>(platform->screenHeight()), 0});
    return width + corner.x;
}

void TakeOutGameObject::Right(GameObject* object) {
    auto x = rightX(object);
    if (!x) return;
    Vec3 p = object->transform()->position();
    object->transform()->setPosition({*x, p.y, p.z});
}
