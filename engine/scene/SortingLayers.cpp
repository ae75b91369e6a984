// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/scene/SortingLayers.h"

namespace eng {

const std::vector<std::pair<std::string, int>>& SortingLayers::all() {
    // Room between the numbers, so a layer can come between two without renumbering.
    static const std::vector<std::pair<std::string, int>> layers = {
        {"Background", -100}, {"Default", 0}, {"Foreground", 100}, {"Effects", 200}, {"Overlay", 300},
    };
    return layers;
}

std::optional<int> SortingLayers::id(const std::string& name) {
    for (auto& [n, v] : all())
        if (n == name) return v;
    return std::nullopt;
}

std::string SortingLayers::name(int id) {
    for (auto& [n, v] : all())
        if (v == id) return n;
    return std::to_string(id);
}

}  // namespace eng
