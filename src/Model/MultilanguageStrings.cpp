// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "Model/MultilanguageStrings.h"

#include <stdexcept>

#include "Model/CurrentLanguage.h"
#include "Model/JsonShape.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace Model {

// Loads the table of localized words and answers lookups by group name and position. The
// constructor takes the Game/ resource, else the Model/ one, and read parses it and collects the
// group names from the entry of the language current at that moment. getText turns a name into a
// group number through those names and applies it to whichever language is current by then, so
// every language entry must list its groups in the same order.
MultilanguageStrings::MultilanguageStrings() {
    std::string file = GAME_PATH;
    auto text = eng::Assets::instance().text(file);
    if (!text) {
        file = MODEL_PATH;
        text = eng::Assets::instance().text(file);
    }
    if (!text) {
        eng::Log::error(std::string("string table: neither ") + GAME_PATH + " nor " + MODEL_PATH +
                        " exists; the table is empty");
        return;
    }
    dataText = *text;
    read(file);
}

void MultilanguageStrings::Init() {
    if (instance) return;
    instance.reset(new MultilanguageStrings());
}

void MultilanguageStrings::read(const std::string& file) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(dataText);
    } catch (const nlohmann::json::parse_error& e) {
        eng::Log::error(file + ": " + JsonShape::place(dataText, e.byte) + ": not JSON; the string table is empty");
        return;
    } catch (const nlohmann::json::exception& e) {  // a number beyond any double
        eng::Log::error(file + ": " + e.what() + "; the string table is empty");
        return;
    }
    try {
        json = MultilanguagesStringJsonFrame::read(document);
        // at() makes a language without an entry throw into the catch below; a negative one
        // converts to a huge index and ends there too.
        textData = &json.laguages.at(static_cast<size_t>(currentLanguage()));
    } catch (const std::exception& e) {
        eng::Log::error(file + ": " + e.what() + "; the string table is empty");
        json = {};
        // textData points into json, whose entries have just been destroyed, so both must be reset
        // together.
        textData = nullptr;
        return;
    }
    // Reached only after a good read; otherwise hashNames stays empty.
    for (auto& group : textData->stringsGroups) hashNames.push_back(group.nameID);
}

const std::string& MultilanguageStrings::getText(const std::string& name, int index) {
    int language = currentLanguage();
    if (language < 0 || language >= static_cast<int>(json.laguages.size()))
        throw std::out_of_range("string table: no language " + std::to_string(language));
    // Set anew on each lookup, since the language may have changed since the last one; it moves
    // even when the group or position then proves unknown.
    textData = &json.laguages[static_cast<size_t>(language)];
    int g = getGroupID(name);
    if (g < 0) throw std::out_of_range("string table: no group \"" + name + "\"");
    // The group number comes from the language read at load time. If "numbers" was group 1 there,
    // a language entry holding a single group fails here.
    if (static_cast<size_t>(g) >= textData->stringsGroups.size())
        throw std::out_of_range("string table: language " + std::to_string(language) + " lacks group \"" + name + "\"");
    const auto& strings = textData->stringsGroups[static_cast<size_t>(g)].strings;
    if (index < 0 || static_cast<size_t>(index) >= strings.size())
        throw std::out_of_range("string table: group \"" + name + "\" has no position " + std::to_string(index));
    return strings[static_cast<size_t>(index)];
}

int MultilanguageStrings::getGroupID(const std::string& name) const {
    for (size_t g = 0; g < hashNames.size(); ++g)
        if (hashNames[g] == name) return static_cast<int>(g);
    return -1;
}

}  // namespace Model
