// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
// What the tween animators (AnimateGameObject, AnimateUI, ModalAnimation) share: how a stored
// tween is finished from the designer's fields, and where the screen's edges lie for an object.
#include <string>

#include "GameCommon.h"
#include "engine/tween/Tween.h"

namespace motion {

struct TweenSettings {
    eng::Ease ease = eng::Ease::OutQuad;
    bool repeat = false;
    bool infinite = false;
    int loops = 2;
    eng::LoopType loopType = eng::LoopType::Restart;
    float delay = 0;
    std::string id;
    bool playInit = true;
};

// Ease; loops (for ever with `infinite`) when `repeat`; the delay when above 0; the id; paused
// unless `playInit`.
void finishTween(const eng::TweenPtr& tween, const TweenSettings& s);

// Screen edges, in the order of the animators' direction fields.
enum class Edge { Top, Right, Bottom, Left };

// The size of one screen in the units the object's position is in: reference pixels for an
// element of a UI canvas, drawable pixels otherwise.
eng::Vec2 screenSizeFor(const eng::GameObject& obj);

// `from` moved one screen towards the edge, in the plane (depth 0).
eng::Vec3 edgePosition(eng::Vec3 from, Edge edge, eng::Vec2 screen);

}  // namespace motion
