// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once

namespace eng {
class World;
}

namespace Model {

// The grown-ups' switches kept in the settings, each 1 on and any other value off:
// - "sounds_model_config": sounds and voices, every clip but the music (absent: on). Off, every
//   touch still answers with its motion and particles, and what waits for a clip waits as long.
// - "kiosk_mode": full screen that only the parents' Quit leaves (absent: off); `--kiosk` turns it
//   on for one run without storing it.
class ParentsSettings {
public:
    static constexpr const char* SOUNDS_KEY = "sounds_model_config";
    static constexpr const char* KIOSK_KEY = "kiosk_mode";

    static bool soundsOn(eng::World& world);
    // Stores the switch and applies it; switched off, what plays now stops.
    static void setSounds(eng::World& world, bool on);
    static bool kioskOn(eng::World& world);
    static void setKiosk(eng::World& world, bool on);
    // The sound device and the window follow the stored switches (at start).
    static void apply(eng::World& world);
};

}  // namespace Model
