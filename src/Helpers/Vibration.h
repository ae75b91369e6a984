// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <cstdint>
#include <vector>

namespace Helpers {

// Short vibrations through the platform: a rumbling game controller on the desktop, the
// vibrator on a phone; nothing at all where the device has neither.
class Vibration {
public:
    static void Vibrate(int64_t milliseconds);
    static void InstantVibrate(int32_t Time) { Vibrate(static_cast<int64_t>(Time)); }
    // Alternating pauses and vibrations in ms; repeat is the index to loop from, -1 for once.
    static void Vibrate(const std::vector<int64_t>& pattern, int repeat);
    // A short tap.
    static void Vibrate();
    static void Cancel();
    // Answers yes without asking the device: where there is none, a vibration does nothing.
    static bool HasVibrator() { return true; }

    static constexpr int64_t DEFAULT_MILLISECONDS = 40;
};

}  // namespace Helpers
