// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include "GameCommon.h"

// The press answer of world buttons and touch targets: from its own scale the object swells
// uniformly to `to` over `seconds` and comes back (two yo-yo loops, in-out-sine). Any tween
// still running on the object stops first, so a quick second press starts over.
namespace ScalePulse {
void play(eng::GameObject* object, eng::Vec3 originalScale, float to, float seconds);
}
