/*
 * Builds the string table's records from a JSON document, outermost first: the frame reads its
 * languages, each language its groups and each group its strings. Each level passes down the place
 * it has reached, so an error deep inside can name where it is.
 */
#include "Model/MultilanguageStringsJson.h"

#include "Model/JsonShape.h"

namespace Model {

namespace {

GroupStringsJsonArray readGroup(const nlohmann::json& j, const std::string& where) {
    GroupStringsJsonArray g;
    g.nameID = JsonShape::string(JsonShape::member(j, "nameID", where), JsonShape::at(where, "nameID"));
    std::string stringsAt = JsonShape::at(where, "strings");
    g.strings = JsonShape::list<std::string>(JsonShape::member(j, "strings", where), stringsAt, JsonShape::string);
    return g;
}

LanguageStringJsonFrame readLanguage(const nlohmann::json& j, const std::string& where) {
    LanguageStringJsonFrame l;
    l.language = JsonShape::label(j, "language");
    std::string groupsAt = JsonShape::at(where, "stringsGroups");
    l.stringsGroups =
        JsonShape::list<GroupStringsJsonArray>(JsonShape::member(j, "stringsGroups", where), groupsAt, readGroup);
    return l;
}

}  // namespace

MultilanguagesStringJsonFrame MultilanguagesStringJsonFrame::read(const nlohmann::json& document) {
    MultilanguagesStringJsonFrame frame;
    frame.name = JsonShape::label(document, "name");
    // The document must use this same spelling of the key, since the list is looked up by it.
    frame.laguages =
        JsonShape::list<LanguageStringJsonFrame>(JsonShape::member(document, "laguages", ""), "laguages", readLanguage);
    return frame;
}

}  // namespace Model
