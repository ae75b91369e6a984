// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "Model/MultilanguageSoundsJson.h"

#include "Model/JsonShape.h"

namespace Model {

// Turns the parsed sound table into records, with a member pointer telling JsonShape which field
// receives the "paths" list. The frame is built locally, so a throw leaves the caller's own frame
// as it was.
MultilanguageSoundJsonFrame MultilanguageSoundJsonFrame::read(const nlohmann::json& document) {
    MultilanguageSoundJsonFrame frame;
    frame.name = JsonShape::label(document, "name");
    frame.groupSounds = JsonShape::list<GroupSoundsJsonArray>(JsonShape::member(document, "groupSounds", ""),
                                                              "groupSounds",
                                                              JsonShape::group("paths", &GroupSoundsJsonArray::paths));
    return frame;
}

}  // namespace Model
