// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once

namespace eng {

class ParticleSystem;

// Ready-made looks in the game's palette. Each sets every field it relies on, so it can be applied
// to a fresh system or over one set in a scene; position, sorting and playOnAwake are left alone.
class ParticlePresets {
public:
    // A short burst of small stars that spin, grow, shrink away and fade: a happy "done!".
    static void sparkles(ParticleSystem& ps);
    // Bright paper flakes thrown up that flutter, sway and tumble down: the end of a play.
    static void confetti(ParticleSystem& ps);
};

}  // namespace eng
