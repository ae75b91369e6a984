// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once

namespace eng {

// `count` particles at `time` seconds into each cycle of the system.
struct ParticleBurst {
    float time = 0;
    int count = 10;
    bool operator==(const ParticleBurst&) const = default;
};

}  // namespace eng
