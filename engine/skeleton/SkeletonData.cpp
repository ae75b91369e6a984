#include "engine/skeleton/SkeletonData.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonReader.h"

namespace eng {

namespace {

std::map<std::string, std::shared_ptr<const SkeletonData>>& cache() {
    static std::map<std::string, std::shared_ptr<const SkeletonData>> c;
    return c;
}

template <class T>
int indexByName(const std::vector<T>& items, const std::string& name) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace

int SlotData::findAttachment(const std::string& attachmentName) const { return indexByName(attachments, attachmentName); }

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
        empty->name = resourcePath;
        data = empty;
    }
    cache()[key] = data;
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::parse(const std::string& json, const std::string& name) {
    return SkeletonReader(name).read(json);
}

void SkeletonData::clearCache() { cache().clear(); }

int SkeletonData::findBone(const std::string& boneName) const { return indexByName(bones, boneName); }
int SkeletonData::findSlot(const std::string& slotName) const { return indexByName(slots, slotName); }

std::shared_ptr<const Animation> SkeletonData::findAnimation(const std::string& animationName) const {
    auto it = animations.find(animationName);
    return it == animations.end() ? nullptr : it->second;
}

}  // namespace eng
