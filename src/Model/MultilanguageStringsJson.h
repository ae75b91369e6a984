// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
// The records of the localized string table ("multilanguage-strings").
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace Model {

struct GroupStringsJsonArray {
    std::string nameID;
    std::vector<std::string> strings;
};

struct LanguageStringJsonFrame {
    std::string language;  // free label: the position in "laguages" decides
    std::vector<GroupStringsJsonArray> stringsGroups;
};

struct MultilanguagesStringJsonFrame {
    std::string name;  // free label
    std::vector<LanguageStringJsonFrame> laguages;

    // Throws JsonShapeError naming the place that is wrong.
    static MultilanguagesStringJsonFrame read(const nlohmann::json& document);
};

}  // namespace Model
