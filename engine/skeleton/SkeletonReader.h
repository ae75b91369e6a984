// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <initializer_list>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/skeleton/SkeletonData.h"

namespace eng {

// Reads our skeleton JSON into SkeletonData. Every malformed entry is logged with the file and
// its place ("skeleton skeletons/toy_0: animations.accion.bones.body.rotate[2]: expected a
// number") and left out; the rest still loads.
//
// {
//   "bones": [{"name": "root"}, {"name": "body", "parent": "root", "x": 0, "y": 40,
//              "rotation": 0, "scaleX": 1, "scaleY": 1}],
//   "slots": [{"name": "body", "bone": "body", "attachment": "sprites/table/toy_0" | null,
//              "color": "#FFFFFFFF", "x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1,
//              "attachments": {"star": {"sprite": "sprites/fx/star", "x": 0, ...} | "sprites/fx/star"}}],
//   "animations": {"accion": {"duration": 1.2,
//       "bones": {"body": {"rotate": [{"time": 0, "value": 0, "curve": "outBack"}],
//                          "translate": [{"time": 0, "value": [0, 0]}],
//                          "scale": [{"time": 0, "value": [1, 1] | 1}]}},
//       "slots": {"body": {"color": [{"time": 0, "value": "#FFFFFFFF"}],
//                          "attachment": [{"time": 0, "value": "star" | "sprites/fx/star" | null}]}}}}
// }
class SkeletonReader {
public:
    using json = nlohmann::json;

    explicit SkeletonReader(std::string name) : name_(std::move(name)) {}
    std::shared_ptr<SkeletonData> read(const std::string& text);

private:
    void error(const std::string& place, const std::string& what) const;
    void checkFields(const json& obj, std::initializer_list<const char*> known, const std::string& place) const;
    void readNumber(const json& obj, const char* key, float& out, const std::string& place) const;
    void readPlacement(const json& obj, AttachmentData& out, const std::string& place) const;

    void readBones(const json& list);
    void readBone(const json& j, const std::string& place);
    void readSlots(const json& list);
    void readSlot(const json& j, const std::string& place);
    void readNamedAttachments(const json& map, SlotData& slot, const std::string& place) const;
    bool loadSprite(const std::string& path, AttachmentData& out, const std::string& place) const;

    void readAnimations(const json& map);
    void readAnimation(const std::string& name, const json& j, const std::string& place);
    void readBoneTimelines(const json& map, Animation& anim, const std::string& place) const;
    void readSlotTimelines(const json& map, Animation& anim, const std::string& place);

    template <class V, class ReadValue>
    std::vector<Key<V>> readKeys(const json& list, const std::string& place, ReadValue readValue) const;
    static int attachmentIndex(const json& value, SlotData& slot);

    std::string name_;
    std::shared_ptr<SkeletonData> data_;
};

}  // namespace eng
