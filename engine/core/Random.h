// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <cstdint>

namespace eng {

// One global generator for the whole game, seedable so runs repeat exactly. The distributions are
// our own so every platform draws the same numbers from the same seed.
class Random {
public:
    static void seed(uint64_t s);
    // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int range(int minInclusive, int maxExclusive);
    // Float in [min, max], both ends included.
    static float range(float min, float max);
    static float value();  // [0, 1]
    static uint32_t next();
};

}  // namespace eng
