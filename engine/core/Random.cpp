// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/core/Random.h"

namespace eng {

namespace {
// xorshift64*: small, fast and identical everywhere.
uint64_t state = 0x9E3779B97F4A7C15ull;
}

void Random::seed(uint64_t s) {
    state = s * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull;
    // Zero is a fixed point of the shifts: every later draw would be zero.
    if (state == 0) state = 1;
    for (int i = 0; i < 4; ++i) next();
}

uint32_t Random::next() {
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    return static_cast<uint32_t>((state * 0x2545F4914F6CDD1Dull) >> 32);
}

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened to 64 bits first, since the span of two ints can exceed an int.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Scales by the high half of the product: a draw of 0x80000000 with span 10 gives 5.
    return static_cast<int>(minInclusive + static_cast<int64_t>((static_cast<uint64_t>(next()) * span) >> 32));
}

// Dividing by 2^32 - 1 lets the largest draw reach 1.
float Random::value() { return static_cast<float>(next() / 4294967295.0); }

float Random::range(float min, float max) { return min + (max - min) * value(); }

}  // namespace eng
