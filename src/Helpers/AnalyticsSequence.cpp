// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "Helpers/AnalyticsSequence.h"

#include "Helpers/Tools.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"

namespace Helpers {

// Carries a step counter across runs: the constructor loads the last reported index, or takes -1
// when none is stored. The name overload turns names into indices, and the index overload sends,
// stores and advances.
AnalyticsSequence::AnalyticsSequence(std::string eventName, std::string key)
    : eventName(std::move(eventName)), key(std::move(key)) {
    if (auto* p = Tools::currentPlatform()) state = static_cast<int16_t>(p->settings().get(this->key, -1));
}

void AnalyticsSequence::saveNextEvent(const std::string& name) {
    for (int16_t i = 0; i >= 0 && static_cast<size_t>(i) < events.size(); ++i)
        if (events[static_cast<size_t>(i)] == name) saveNextEvent(i);
}

void AnalyticsSequence::saveNextEvent(int16_t next) {
    // With state 1, index 2 alone passes, and then just when the list has a third entry.
    if (next != state + 1 || next < 0 || static_cast<size_t>(next) >= events.size()) return;
    if (auto* p = Tools::currentPlatform()) {
        p->analytics().customEvent(eventName, key, events[static_cast<size_t>(next)]);
        p->settings().set(key, next);
    }
    state = next;
}

}  // namespace Helpers
