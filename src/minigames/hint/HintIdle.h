// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include "GameCommon.h"

// When a hint hand may show the way: only once the child has left the game alone, no finger (nor
// the mouse button) down anywhere on the screen and no panel over the game, for a while. A finger
// on a shop toy or a grown-up's gate counts as busy as a finger on the minigame.
namespace HintIdle {

// Seconds without a touch before a hand shows the way, the same in every minigame.
inline constexpr float WAIT = 7.0f;

// A finger or the mouse button is down, a key or a controller button was pressed this frame, or a
// panel lies over the game. The focus ring's finger holding what it picked up is no child busy.
bool busy(eng::World& world);
// A touch began this frame, on the game or on a panel: a hand that shows hides at once.
bool touchBegan(eng::World& world);
// Ends once the game has been left alone `seconds` in a row; any touch or open panel starts the
// count again.
eng::Sequence waitIdle(eng::World& world, float seconds = WAIT);

// Played with the focus ring (keys, one switch, a controller), a hand shows no drag: it points at
// what the ring should reach next, `from` (what to pick up) or, while the ring holds something,
// `to` (where it goes). Null in touch play, where the hand shows its gesture.
eng::GameObject* ringStep(eng::World& world, eng::GameObject* from, eng::GameObject* to);
// The hand over `target`, tapping the air just above it, again and again; what it carries in the
// touch gesture (its first child's picture) is not drawn.
void pointAt(eng::World& world, eng::GameObject* hand, eng::GameObject* target);

}  // namespace HintIdle
