// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/skeleton/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace eng {

float TrackEntry::animationTime() const {
    float d = duration();
    if (d <= 0 || time <= 0) return 0;
    return loop ? std::fmod(time, d) : std::min(time, d);
}

}  // namespace eng
