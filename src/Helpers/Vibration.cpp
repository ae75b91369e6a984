// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "Helpers/Vibration.h"

#include "Helpers/Tools.h"
#include "engine/platform/Platform.h"

namespace Helpers {

// Passes each vibration call on to the running world's platform, which is looked up anew every
// time, and silently does nothing when Tools::currentPlatform() returns null, as it does outside a
// world.
void Vibration::Vibrate(int64_t milliseconds) {
    if (auto* p = Tools::currentPlatform()) p->vibrate(milliseconds);
}

void Vibration::Vibrate(const std::vector<int64_t>& pattern, int repeat) {
    if (auto* p = Tools::currentPlatform()) p->vibratePattern(pattern, repeat);
}

void Vibration::Vibrate() { Vibrate(DEFAULT_MILLISECONDS); }

void Vibration::Cancel() {
    if (auto* p = Tools::currentPlatform()) p->cancelVibration();
}

}  // namespace Helpers
