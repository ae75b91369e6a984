// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "Model/MultilanguageStringsJson.h"

#include "Model/JsonShape.h"

namespace Model {

namespace {

// Builds the records of the string table from the top down. The frame's read hands readLanguage to
// JsonShape::list as the reader of one language entry, and readLanguage reads the groups of that
// entry in turn. The place is extended with JsonShape::at on the way down, for use in error
// messages.
LanguageStringJsonFrame readLanguage(const nlohmann::json& j, const std::string& where) {
    LanguageStringJsonFrame l;
    l.language = JsonShape::label(j, "language");
    std::string groupsAt = JsonShape::at(where, "stringsGroups");
    l.stringsGroups = JsonShape::list<GroupStringsJsonArray>(JsonShape::member(j, "stringsGroups", where), groupsAt,
                                                             JsonShape::group("strings", &GroupStringsJsonArray::strings));
    return l;
}

}  // namespace

MultilanguagesStringJsonFrame MultilanguagesStringJsonFrame::read(const nlohmann::json& document) {
    MultilanguagesStringJsonFrame frame;
    frame.name = JsonShape::label(document, "name");
    // The resource must use this same spelling, "laguages", as its key.
    frame.laguages =
        JsonShape::list<LanguageStringJsonFrame>(JsonShape::member(document, "laguages", ""), "laguages", readLanguage);
    return frame;
}

}  // namespace Model
