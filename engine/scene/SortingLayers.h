// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace eng {

// The named sorting layers a scene file may give a renderer: drawing goes by layer, then by the
// order in the layer. A layer's number is its place in the drawing (lower is further back);
// "Default" is 0, where every renderer starts.
class SortingLayers {
public:
    // Back to front.
    static const std::vector<std::pair<std::string, int>>& all();
    static std::optional<int> id(const std::string& name);
    // The name of a layer number, or the number itself when it has none.
    static std::string name(int id);
};

}  // namespace eng
