// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
// The records of the localized sound table ("multilanguage-sounds").
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace Model {

struct GroupSoundsJsonArray {
    std::string nameID;
    // One file name for every language, or one per language separated by '|'.
    std::vector<std::string> paths;
};

struct MultilanguageSoundJsonFrame {
    std::string name;  // free label
    std::vector<GroupSoundsJsonArray> groupSounds;

    // Throws JsonShapeError naming the place that is wrong.
    static MultilanguageSoundJsonFrame read(const nlohmann::json& document);
};

}  // namespace Model
