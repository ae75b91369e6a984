// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/skeleton/SkeletonData.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonReader.h"

namespace eng {

namespace {

// Shares parsed skeletons between callers and keeps the lists of bones, slots and attachments in
// step with their name indexes. load looks in this process-wide cache first and hands the text of
// a new resource to parse, which leaves the work to SkeletonReader. The add methods go through
// append and the find methods mostly through lookUp, so the lists must grow through the add
// methods for names to be found.
std::map<std::string, std::shared_ptr<const SkeletonData>>& cache() {
    static std::map<std::string, std::shared_ptr<const SkeletonData>> c;
    return c;
}

int lookUp(const std::unordered_map<std::string, int>& index, const std::string& name) {
    auto it = index.find(name);
    return it == index.end() ? -1 : it->second;
}

// The name is indexed before the item is moved into the list. emplace leaves an existing entry
// alone, so a second item of the same name is stored but found only by its index.
template <class T>
int append(std::vector<T>& items, std::unordered_map<std::string, int>& index, T item) {
    int i = static_cast<int>(items.size());
    index.emplace(item.name, i);
    items.push_back(std::move(item));
    return i;
}

}  // namespace

int SlotData::findAttachment(const std::string& attachmentName) const { return lookUp(attachmentIndex_, attachmentName); }
int SlotData::addAttachment(AttachmentData a) { return append(attachments, attachmentIndex_, std::move(a)); }

std::shared_ptr<const SkeletonData> SkeletonData::load(const std::string& resourcePath) {
    // Keyed by the resources folder too, so switching folders (tests, mods) never serves stale data.
    std::string key = Assets::instance().root() + "|" + resourcePath;
    auto it = cache().find(key);
    if (it != cache().end()) return it->second;
    std::shared_ptr<const SkeletonData> data;
    if (auto text = Assets::instance().text(resourcePath)) {
        data = parse(*text, resourcePath);
    } else {
        Log::error("skeleton " + resourcePath + ": no such resource");
        auto empty = std::make_shared<SkeletonData>();
        // The empty result is cached like a real one, so a missing resource is reported once until
        // the cache is cleared.
        empty->name = resourcePath;
        data = empty;
    }
    cache()[key] = data;
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::parse(const std::string& json, const std::string& name) {
    return SkeletonReader(name).read(json);
}

// Skeletons in use stay alive through their own shared pointers; only later loads read the
// resource again.
void SkeletonData::clearCache() { cache().clear(); }

int SkeletonData::findBone(const std::string& boneName) const { return lookUp(boneIndex_, boneName); }
int SkeletonData::findSlot(const std::string& slotName) const { return lookUp(slotIndex_, slotName); }
int SkeletonData::addBone(BoneData bone) { return append(bones, boneIndex_, std::move(bone)); }
int SkeletonData::addSlot(SlotData slot) { return append(slots, slotIndex_, std::move(slot)); }

std::shared_ptr<const Animation> SkeletonData::findAnimation(const std::string& animationName) const {
    auto it = animations.find(animationName);
    return it == animations.end() ? nullptr : it->second;
}

}  // namespace eng
