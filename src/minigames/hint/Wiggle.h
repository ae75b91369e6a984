// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include "GameCommon.h"

// A quick side-to-side wiggle of an upright object, dying out: what a toy does when a small
// finger pokes it. The object's other tweens stop; one started again while one runs starts over.
namespace Wiggle {

inline constexpr float DEGREES = 12.0f;
inline constexpr float SECONDS = 0.5f;
inline constexpr float SWINGS = 3.0f;

void play(eng::GameObject* obj, float degrees = DEGREES, float seconds = SECONDS);

}  // namespace Wiggle
