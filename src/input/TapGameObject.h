// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include "GameCommon.h"

// A marker a scene puts on objects meant to be tapped; it has no fields and does nothing.
class TapGameObject : public eng::Component {
public:
    TOYSHOP_COMPONENT(TapGameObject)
    bool wantsUpdate() const override { return false; }
};
