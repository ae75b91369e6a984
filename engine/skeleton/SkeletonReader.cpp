// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/skeleton/SkeletonReader.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/JsonFloats.h"
#include "engine/scene/Registry.h"

namespace eng {

namespace {

// Turns skeleton JSON into a SkeletonData, keeping whatever is well formed and logging the place
// of each entry it refuses. Control runs from read down through bones, slots and animations, and
// each level passes on a place string such as slots[2].attachments, which the two helpers here
// extend. Names are resolved to indexes against data_ while reading, so whatever is referred to
// must have been added before. Errors do not stop the reading as a whole: a method reports, then
// skips the entry or keeps its default.
std::string at(const std::string& place, size_t i) { return place + "[" + std::to_string(i) + "]"; }
// At the top level the place is empty, and the key then stands alone without a leading dot.
std::string dot(const std::string& place, const std::string& key) { return place.empty() ? key : place + "." + key; }

// The angle goes into x with y at 0, so rotation keys can share the Vec2 key type with translation
// and scale.
bool readRotate(const nlohmann::json& v, Vec2& out) {
    if (!v.is_number()) return false;
    out = {v.get<float>(), 0};
    return true;
}

bool readPair(const nlohmann::json& v, Vec2& out) {
    // Everything is checked before out is written, so a refused value leaves it unchanged.
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
    out = {v[0].get<float>(), v[1].get<float>()};
    return true;
}

bool readScale(const nlohmann::json& v, Vec2& out) {
    if (v.is_number()) {
        // A single number scales both axes: 2 gives {2, 2}.
        out = {v.get<float>(), v.get<float>()};
        return true;
    }
    return readPair(v, out);
}

}  // namespace

std::shared_ptr<SkeletonData> SkeletonReader::read(const std::string& text) {
    // A fresh object with its name is made before parsing, so even text that is not JSON yields a
    // usable empty skeleton.
    data_ = std::make_shared<SkeletonData>();
    data_->name = name_;
    json root;
    try {
        root = json::parse(text);
    } catch (const json::exception& e) {  // a syntax error, or a number beyond any double
        Log::error("skeleton " + name_ + ": not valid JSON: " + e.what());
        return data_;
    }
    // This has to come before the first get<float>, since a number may fit a double and still be
    // too large for a float, such as 1e39.
    leaveOutNumbersBeyondFloats(root, [&](const std::string& where, const std::string& number) {
        error(where, "the number " + number + " is beyond what the game can hold; left out");
    });
    if (!root.is_object()) {
        error("", "expected {\"bones\": [...], \"slots\": [...], \"animations\": {...}} at the top");
        return data_;
    }
    checkFields(root, {"bones", "slots", "animations"}, "");
    // The order matters: slots look up bones by name, and animations look up both. Reading
    // animations first would refuse all their timelines.
    if (root.contains("bones")) readBones(root["bones"]);
    if (root.contains("slots")) readSlots(root["slots"]);
    if (root.contains("animations")) readAnimations(root["animations"]);
    return data_;
}

void SkeletonReader::error(const std::string& place, const std::string& what) const {
    Log::error("skeleton " + name_ + ": " + (place.empty() ? "" : place + ": ") + what);
}

// Only reports. An unknown field does not cause its entry to be dropped, so a misspelt optional
// field leaves that value at its default.
void SkeletonReader::checkFields(const json& obj, std::initializer_list<const char*> known,
                                 const std::string& place) const {
    for (auto it = obj.begin(); it != obj.end(); ++it)
        if (std::none_of(known.begin(), known.end(), [&](const char* k) { return it.key() == k; }))
            error(dot(place, it.key()), "no such field");
}

void SkeletonReader::readNumber(const json& obj, const char* key, float& out, const std::string& place) const {
    // A missing key is no error. Here and after a wrong type, out keeps the value the caller gave
    // it.
    if (!obj.contains(key)) return;
    if (obj[key].is_number()) out = obj[key].get<float>();
    else error(dot(place, key), "expected a number");
}

void SkeletonReader::readPlacement(const json& obj, AttachmentData& out, const std::string& place) const {
    readNumber(obj, "x", out.x, place);
    readNumber(obj, "y", out.y, place);
    readNumber(obj, "rotation", out.rotation, place);
    readNumber(obj, "scaleX", out.scaleX, place);
    readNumber(obj, "scaleY", out.scaleY, place);
}

// ---- bones ----

void SkeletonReader::readBones(const json& list) {
    if (!list.is_array()) {
        error("bones", "expected a list");
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        // The limit counts bones kept, not entries read, so refused entries do not use it up.
        if (data_->bones.size() >= SkeletonData::MAX_BONES)
            return error(at("bones", i), "more than " + std::to_string(SkeletonData::MAX_BONES) +
                                             " bones; the rest are left out");
        readBone(list[i], at("bones", i));
    }
}

void SkeletonReader::readBone(const json& j, const std::string& place) {
    if (!j.is_object()) return error(place, "expected a bone {\"name\": ...}");
    if (!j.contains("name") || !j["name"].is_string()) return error(dot(place, "name"), "expected a name");
    BoneData bone;
    bone.name = j["name"].get<std::string>();
    // Refusing duplicates keeps each name tied to one bone, so a parent or timeline reference
    // cannot be ambiguous.
    if (data_->findBone(bone.name) >= 0) return error(dot(place, "name"), "a bone named " + bone.name + " exists already");
    if (j.contains("parent") && !j["parent"].is_null()) {
        const json& p = j["parent"];
        // Only bones already added can be found. This gives the order
        // Skeleton::updateWorldTransform needs for its single pass, and rules out a bone that is
        // its own parent or part of a loop. The children of a refused bone are refused in turn.
        bone.parent = p.is_string() ? data_->findBone(p.get<std::string>()) : -1;
        if (bone.parent < 0)
            return error(dot(place, "parent"), "no bone named " + (p.is_string() ? p.get<std::string>() : p.dump()) +
                                                   " before this one");
    }
    checkFields(j, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY"}, place);
    readNumber(j, "x", bone.x, place);
    readNumber(j, "y", bone.y, place);
    readNumber(j, "rotation", bone.rotation, place);
    readNumber(j, "scaleX", bone.scaleX, place);
    readNumber(j, "scaleY", bone.scaleY, place);
    data_->addBone(std::move(bone));
}

// ---- slots ----

void SkeletonReader::readSlots(const json& list) {
    if (!list.is_array()) {
        error("slots", "expected a list");
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        if (data_->slots.size() >= SkeletonData::MAX_SLOTS)
            return error(at("slots", i), "more than " + std::to_string(SkeletonData::MAX_SLOTS) +
                                             " slots; the rest are left out");
        readSlot(list[i], at("slots", i));
    }
}

void SkeletonReader::readSlot(const json& j, const std::string& place) {
    if (!j.is_object()) return error(place, "expected a slot {\"name\": ..., \"bone\": ...}");
    if (!j.contains("name") || !j["name"].is_string()) return error(dot(place, "name"), "expected a name");
    SlotData slot;
    slot.name = j["name"].get<std::string>();
    if (data_->findSlot(slot.name) >= 0) return error(dot(place, "name"), "a slot named " + slot.name + " exists already");
    // A missing key gives a null value, so leaving the bone out and writing null mean the same.
    const json bone = j.value("bone", json());
    // Without a bone name the slot goes on bone 0, provided there is one. Any other type, an
    // unknown name or a skeleton without bones gives -1 and the slot is refused.
    slot.bone = bone.is_string() ? data_->findBone(bone.get<std::string>()) : (bone.is_null() && !data_->bones.empty() ? 0 : -1);
    if (slot.bone < 0)
        return error(dot(place, "bone"), bone.is_string() ? "no bone named " + bone.get<std::string>() : "expected a bone name");
    checkFields(j, {"name", "bone", "attachment", "color", "x", "y", "rotation", "scaleX", "scaleY", "attachments"}, place);
    // A bad colour is reported but does not cost the slot.
    if (j.contains("color") && !parseColor(FieldValue(&j["color"]), slot.color)) error(dot(place, "color"), "expected a colour \"#RRGGBBAA\"");

    AttachmentData setup;
    readPlacement(j, setup, place);
    const json attachment = j.value("attachment", json());
    // The result is ignored on purpose of the slot's layout: with a missing sprite the attachment
    // still takes its place, with a name and placement but no picture.
    if (attachment.is_string()) loadSprite(attachment.get<std::string>(), setup, dot(place, "attachment"));
    else if (!attachment.is_null()) error(dot(place, "attachment"), "expected a sprite path or null");
    // The setup attachment is added even when it is empty, so that it has index 0.
    // setAttachmentSprite and attachmentIndex both use the first element without checking for it.
    slot.addAttachment(std::move(setup));
    // Named attachments go in while the slot is still local; the next line moves it into the
    // skeleton.
    if (j.contains("attachments")) readNamedAttachments(j["attachments"], slot, dot(place, "attachments"));
    data_->addSlot(std::move(slot));
}

void SkeletonReader::readNamedAttachments(const json& map, SlotData& slot, const std::string& place) const {
    if (!map.is_object()) return error(place, "expected {name: {\"sprite\": ...}}");
    for (auto it = map.begin(); it != map.end(); ++it) {
        std::string where = dot(place, it.key());
        AttachmentData a;
        const json& v = it.value();
        std::string sprite;
        // A plain string is the short form and leaves the placement at its defaults, not at that
        // of the setup attachment.
        if (v.is_string()) {
            sprite = v.get<std::string>();
        } else if (v.is_object() && v.contains("sprite") && v["sprite"].is_string()) {
            checkFields(v, {"sprite", "x", "y", "rotation", "scaleX", "scaleY"}, where);
            sprite = v["sprite"].get<std::string>();
            readPlacement(v, a, where);
        } else {
            error(where, "expected a sprite path or {\"sprite\": path, \"x\": ..., \"y\": ...}");
            continue;
        }
        // Unlike the setup attachment, a named one without a sprite is left out altogether.
        if (!loadSprite(sprite, a, dot(where, "sprite"))) continue;
        // loadSprite has set the name to the sprite path, so the key must be written after it.
        a.name = it.key();
        // The setup attachment counts as well, so with a limit of 100 a slot takes at most 99
        // named ones.
        if (slot.attachments.size() >= SkeletonData::MAX_ATTACHMENTS)
            return error(place, "more than " + std::to_string(SkeletonData::MAX_ATTACHMENTS) +
                                    " attachments; the rest are left out");
        slot.addAttachment(std::move(a));
    }
}

bool SkeletonReader::loadSprite(const std::string& path, AttachmentData& out, const std::string& place) const {
    // The name is set even if the sprite is not found; callers decide whether the attachment is
    // kept.
    out.name = path;
    out.sprite = Assets::instance().sprite(path);
    if (!out.sprite) error(place, "no sprite " + path);
    return out.sprite != nullptr;
}

// ---- animations ----

void SkeletonReader::readAnimations(const json& map) {
    if (!map.is_object()) {
        error("animations", "expected {name: {\"duration\": ..., \"bones\": ..., \"slots\": ...}}");
        return;
    }
    for (auto it = map.begin(); it != map.end(); ++it) {
        if (data_->animations.size() >= SkeletonData::MAX_ANIMATIONS)
            return error("animations", "more than " + std::to_string(SkeletonData::MAX_ANIMATIONS) +
                                           " animations; the rest are left out");
        readAnimation(it.key(), it.value(), dot("animations", it.key()));
    }
}

void SkeletonReader::readAnimation(const std::string& name, const json& j, const std::string& place) {
    if (!j.is_object()) return error(place, "expected {\"duration\": ..., \"bones\": ..., \"slots\": ...}");
    checkFields(j, {"duration", "bones", "slots"}, place);
    auto anim = std::make_shared<Animation>();
    anim->name = name;
    if (j.contains("bones")) readBoneTimelines(j["bones"], *anim, dot(place, "bones"));
    if (j.contains("slots")) readSlotTimelines(j["slots"], *anim, dot(place, "slots"));
    // Worked out after the timelines are read, since it depends on their keys. It stands when the
    // file gives no valid duration.
    anim->duration = anim->lastKeyTime();
    if (j.contains("duration")) {
        const json& d = j["duration"];
        // A given duration replaces the one from the keys even if it is shorter than the last key
        // time.
        if (d.is_number() && d.get<float>() >= 0) anim->duration = d.get<float>();
        else error(dot(place, "duration"), "expected a number of seconds, 0 or more");
    }
    // The animation is stored even if all its timelines were refused, so its name can still be
    // found.
    data_->animations[name] = std::move(anim);
}

void SkeletonReader::readBoneTimelines(const json& map, Animation& anim, const std::string& place) const {
    if (!map.is_object()) return error(place, "expected {bone: {\"rotate\": [...], ...}}");
    for (auto it = map.begin(); it != map.end(); ++it) {
        std::string where = dot(place, it.key());
        int bone = data_->findBone(it.key());
        if (bone < 0) {
            error(where, "no bone named " + it.key());
            continue;
        }
        if (!it.value().is_object()) {
            error(where, "expected {\"rotate\": [...], \"translate\": [...], \"scale\": [...]}");
            continue;
        }
        for (auto tl = it.value().begin(); tl != it.value().end(); ++tl) {
            std::string tlPlace = dot(where, tl.key());
            BoneTimeline timeline;
            timeline.bone = bone;
            if (tl.key() == "rotate") {
                timeline.kind = BoneTimeline::Kind::Rotate;
                // The reader passed to readKeys returns an empty text for a good value and the
                // complaint otherwise.
                timeline.keys = readKeys<Vec2>(tl.value(), tlPlace, [](const json& v, Vec2& out) {
                    return readRotate(v, out) ? "" : "expected a number";
                });
            } else if (tl.key() == "translate") {
                timeline.kind = BoneTimeline::Kind::Translate;
                timeline.keys = readKeys<Vec2>(tl.value(), tlPlace, [](const json& v, Vec2& out) {
                    return readPair(v, out) ? "" : "expected [x, y]";
                });
            } else if (tl.key() == "scale") {
                timeline.kind = BoneTimeline::Kind::Scale;
                timeline.keys = readKeys<Vec2>(tl.value(), tlPlace, [](const json& v, Vec2& out) {
                    return readScale(v, out) ? "" : "expected a number or [x, y]";
                });
            } else {
                error(tlPlace, "no such timeline (rotate, translate or scale)");
                continue;
            }
            // A timeline left without keys is dropped, so the animation gets only timelines with
            // at least one key.
            if (!timeline.keys.empty()) anim.bones.push_back(std::move(timeline));
        }
    }
}

void SkeletonReader::readSlotTimelines(const json& map, Animation& anim, const std::string& place) {
    if (!map.is_object()) return error(place, "expected {slot: {\"color\": [...], \"attachment\": [...]}}");
    for (auto it = map.begin(); it != map.end(); ++it) {
        std::string where = dot(place, it.key());
        int index = data_->findSlot(it.key());
        if (index < 0) {
            error(where, "no slot named " + it.key());
            continue;
        }
        if (!it.value().is_object()) {
            error(where, "expected {\"color\": [...], \"attachment\": [...]}");
            continue;
        }
        // The reference is not const because attachmentIndex may append to the slot. It stays
        // valid since no slots are added while animations are read.
        SlotData& slot = data_->slots[index];
        for (auto tl = it.value().begin(); tl != it.value().end(); ++tl) {
            std::string tlPlace = dot(where, tl.key());
            if (tl.key() == "color") {
                SlotColorTimeline timeline{index, readKeys<Color>(tl.value(), tlPlace, [](const json& v, Color& out) {
                                               return parseColor(FieldValue(&v), out) ? "" : "expected a colour \"#RRGGBBAA\"";
                                           })};
                if (!timeline.keys.empty()) anim.colors.push_back(std::move(timeline));
            } else if (tl.key() == "attachment") {
                SlotAttachmentTimeline timeline{index, {}};
                // The return type is spelled out because the branches return both literals and
                // std::string, which could not be deduced as one type.
                timeline.keys = readKeys<int>(tl.value(), tlPlace, [&](const json& v, int& out) -> std::string {
                    out = attachmentIndex(v, slot);
                    // -1 is a good value that hides the slot; only -2 is an error.
                    if (out >= -1) return "";
                    if (v.is_string()) return "no attachment or sprite named " + v.get<std::string>();
                    return "expected an attachment name, a sprite path or null";
                });
                // Indexes cannot be blended: halfway between 0 and 2 lies 1, an unrelated
                // attachment. Any curve from the file is therefore replaced.
                for (auto& k : timeline.keys) k.curve = Curve::stepped();
                if (!timeline.keys.empty()) anim.attachments.push_back(std::move(timeline));
            } else {
                error(tlPlace, "no such timeline (color or attachment)");
            }
        }
    }
}

// -1 hides the slot, -2 means the value names nothing.
int SkeletonReader::attachmentIndex(const json& value, SlotData& slot) {
    if (value.is_null()) return -1;
    if (!value.is_string()) return -2;
    std::string name = value.get<std::string>();
    int found = slot.findAttachment(name);
    if (found >= 0) return found;
    // A sprite path that the slot has not named: shown with the setup attachment's placement.
    AttachmentData a = slot.attachments.front();
    // Naming the copy by its path lets a later key with the same path find it above, so it is
    // added only once.
    a.name = name;
    a.sprite = Assets::instance().sprite(name);
    // A full slot gives the same result as an unknown sprite, so both are reported with the same
    // message.
    if (!a.sprite || slot.attachments.size() >= SkeletonData::MAX_ATTACHMENTS) return -2;
    return slot.addAttachment(std::move(a));
}

// Returns the keys that passed every check, in file order with times that never decrease. A bad
// key is reported and skipped without affecting the others. readValue fills the value and returns
// an empty text, or returns what was expected.
template <class V, class ReadValue>
std::vector<Key<V>> SkeletonReader::readKeys(const json& list, const std::string& place, ReadValue readValue) const {
    std::vector<Key<V>> keys;
    if (!list.is_array()) {
        error(place, "expected a list of keys");
        return keys;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const json& k = list[i];
        std::string where = at(place, i);
        if (!k.is_object()) {
            error(where, "expected a key {\"time\": ..., \"value\": ...}");
            continue;
        }
        checkFields(k, {"time", "value", "curve"}, where);
        Key<V> key;
        // contains is tested first because operator[] on a const json object needs the key to
        // exist.
        if (!k.contains("time") || !k["time"].is_number() || k["time"].get<float>() < 0) {
            error(dot(where, "time"), "expected a number of seconds, 0 or more");
            continue;
        }
        key.time = k["time"].get<float>();
        // The comparison is with the last key kept, so times 0, 2, 1, 3 leave 0, 2, 3. Equal times
        // are allowed.
        if (!keys.empty() && key.time < keys.back().time) {
            error(dot(where, "time"), "earlier than the key before it");
            continue;
        }
        if (!k.contains("value")) {
            error(where, "expected a value");
            continue;
        }
        std::string bad = readValue(k["value"], key.value);
        if (!bad.empty()) {
            error(where, bad);
            continue;
        }
        // A bad curve does not cost the key: Curve::parse leaves key.curve as it was, so the key
        // keeps its default curve.
        if (k.contains("curve") && !(k["curve"].is_string() && Curve::parse(k["curve"].get<std::string>(), key.curve)))
            error(dot(where, "curve"), "expected \"linear\", \"stepped\" or an ease name such as \"inOutSine\"");
        keys.push_back(std::move(key));
    }
    return keys;
}

}  // namespace eng
