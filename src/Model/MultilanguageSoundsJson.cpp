/*
 * Turns a parsed sound table into plain records, stopping at the first wrong shape. The list
 * reader calls readGroup once per element and supplies its place, such as groupSounds[0].
 */
#include "Model/MultilanguageSoundsJson.h"

#include "Model/JsonShape.h"

namespace Model {

namespace {

GroupSoundsJsonArray readGroup(const nlohmann::json& j, const std::string& where) {
    GroupSoundsJsonArray g;
    g.nameID = JsonShape::string(JsonShape::member(j, "nameID", where), JsonShape::at(where, "nameID"));
    std::string pathsAt = JsonShape::at(where, "paths");
    // JsonShape::string reads each element, so a number there is reported as
    // "groupSounds[0].paths[1]: expected a string".
    g.paths = JsonShape::list<std::string>(JsonShape::member(j, "paths", where), pathsAt, JsonShape::string);
    return g;
}

}  // namespace

MultilanguageSoundJsonFrame MultilanguageSoundJsonFrame::read(const nlohmann::json& document) {
    MultilanguageSoundJsonFrame frame;
    frame.name = JsonShape::label(document, "name");
    frame.groupSounds =
        JsonShape::list<GroupSoundsJsonArray>(JsonShape::member(document, "groupSounds", ""), "groupSounds", readGroup);
    return frame;
}

}  // namespace Model
