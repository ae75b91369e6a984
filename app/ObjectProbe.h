// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace toyshop {

// What the scenario runner reads of an object: where to press it, where it is on screen, and the
// text it shows. Screen rectangles are pixels with the origin at the bottom-left.
struct ObjectProbe {
    static std::optional<eng::Vec2> pressPoint(eng::GameObject& obj);  // world units
    // What the object itself draws (sprites, skeletons, labels, UI rectangles), else its touch area.
    static std::optional<eng::Rect> screenRect(eng::GameObject& obj);
    // The area a finger can press: an enabled collider's box or a button's rectangle.
    static std::optional<eng::Rect> touchRect(eng::GameObject& obj);
    // The box of its shown text, when it has a non-empty label.
    static std::optional<eng::Rect> textRect(eng::GameObject& obj);
    static std::optional<std::string> text(eng::GameObject& obj);
    // The part of the screen the main camera draws into.
    static std::optional<eng::Rect> visibleRect();
};

}  // namespace toyshop
