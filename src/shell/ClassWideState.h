// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once

namespace toyshop {

// Puts the game's class-wide state (what the game keeps across scenes: the current minigame, the
// language tables, the music switch, the rack's and buttons' shared flags, ...) back as a new
// process has it. Tests, benchmarks and fuzzers start the game many times in one process and
// call this before each start; a class that adds such state adds its reset here.
void resetClassWideState();

}  // namespace toyshop
