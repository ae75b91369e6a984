// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/World.h"

namespace eng {

// Builds scene-file object trees. Every malformed or dangling entry gives one error line (scene,
// object path, field, what was expected) and the rest loads.
class SceneReader {
public:
    // Real scenes nest a dozen levels; the walks over the tree recurse, so a file may not nest
    // without end.
    static constexpr int MAX_DEPTH = 1000;

    // Builds the objects of a parsed scene document as new roots; returns them.
    static std::vector<GameObject*> build(World& world, const nlohmann::json& doc, const std::string& sceneName);
    // Builds one object description (and its children) under parent.
    static GameObject* buildObject(World& world, const nlohmann::json& obj, GameObject* parent,
                                   const std::string& sceneName);
    // Reads and parses a scene text; logs and returns a null document when broken.
    static nlohmann::json parse(const std::string& text, const std::string& sceneName);
};

// Deep-copies a template subtree under parent (keeping its local transform). References inside
// the subtree point at the copies; fields the code fills at run time start at their defaults.
GameObject* instantiate(GameObject* original, GameObject* parent);
GameObject* instantiate(GameObject* original, GameObject* parent, Vec3 worldPosition);

}  // namespace eng
