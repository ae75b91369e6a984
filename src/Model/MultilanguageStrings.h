// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Model/MultilanguageStringsJson.h"

namespace Model {

// Localized words by group name and position ("toyNames", "numbers"), answered in the current
// language of the language manager. A plain object, read once by Init.
class MultilanguageStrings {
public:
    std::string dataText;
    static inline std::unique_ptr<MultilanguageStrings> instance;
    std::vector<std::string> hashNames;
    MultilanguagesStringJsonFrame json;
    // The language entry of the latest lookup (inside json, which never changes once read).
    const LanguageStringJsonFrame* textData = nullptr;

    static constexpr const char* GAME_PATH = "Game/multilanguage-strings";
    static constexpr const char* MODEL_PATH = "Model/multilanguage-strings";

    // Creates the table when there is none. A missing or malformed resource is logged and gives
    // an empty table, whose lookups throw.
    static void Init();
    static void resetForTests() { instance.reset(); }

    // Throws std::out_of_range for an unknown group, a position beyond the group or a language
    // without an entry.
    // The text lives as long as the table.
    const std::string& getText(const std::string& name, int index);

private:
    MultilanguageStrings();
    void read(const std::string& file);
    int getGroupID(const std::string& name) const;
};

}  // namespace Model
