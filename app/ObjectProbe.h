#pragma once
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace toyshop {

// What the scenario runner reads of an object: where to press it, where it is on screen, and the
// text it shows.
struct ObjectProbe {
    static std::optional<eng::Vec2> pressPoint(eng::GameObject& obj);     // world units
    static std::optional<eng::Rect> screenRect(eng::GameObject& obj);     // pixels, bottom-left origin
    static std::optional<std::string> text(eng::GameObject& obj);
};

}  // namespace toyshop
