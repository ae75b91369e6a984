// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class World;
class UIGraphic;

// Questions about the UI of the current world, for code that only has a screen point.
class UI {
public:
    // Whether a ray-cast target of an active canvas lies under the point (pixels, bottom-left).
    static bool isPointerOverUI(Vec2 screenPos);
    static bool isPointerOverUI(World& world, Vec2 screenPos);
    // The same at the mouse position the input layer reports.
    static bool isPointerOverUI();
    // The top-most ray-cast target under the point, or all of them top-most first.
    static UIGraphic* raycast(Vec2 screenPos);
    static std::vector<UIGraphic*> raycastAll(Vec2 screenPos);
};

}  // namespace eng
