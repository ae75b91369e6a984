// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/ui/UI.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"

namespace eng {

namespace {
// No canvas has been enabled in a world without the UI service: nothing to hit.
UiSystem* uiOf(World* w) { return w ? w->findService<UiSystem>() : nullptr; }
}  // namespace

bool UI::isPointerOverUI(World& world, Vec2 screenPos) {
    UiSystem* ui = uiOf(&world);
    return ui && ui->raycast(screenPos) != nullptr;
}

bool UI::isPointerOverUI(Vec2 screenPos) {
    World* w = World::currentOrNull();
    // The null test must come first, as the world is passed on by reference.
    return w && isPointerOverUI(*w, screenPos);
}

bool UI::isPointerOverUI() {
    World* w = World::currentOrNull();
    return w && isPointerOverUI(*w, Input::of(*w).mousePosition());
}

UIGraphic* UI::raycast(Vec2 screenPos) {
    UiSystem* ui = uiOf(World::currentOrNull());
    return ui ? ui->raycast(screenPos) : nullptr;
}

std::vector<UIGraphic*> UI::raycastAll(Vec2 screenPos) {
    UiSystem* ui = uiOf(World::currentOrNull());
    return ui ? ui->raycastAll(screenPos) : std::vector<UIGraphic*>{};
}

}  // namespace eng
