// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <optional>

#include "GameCommon.h"

// Parks an object just outside the right edge of the view: its y and z stay, its centre goes
// one full width of its picture (or of the pictures below it, when it has none) beyond the edge.
class TakeOutGameObject {
public:
    static void Right(eng::GameObject* object);
    // The world x Right gives the object, for something that travels there on its own; none
    // (logged) without a main camera or a screen.
    static std::optional<float> rightX(eng::GameObject* object);
};
