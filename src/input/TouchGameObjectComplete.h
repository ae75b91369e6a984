// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include "GameCommon.h"

// A marker for a touch target whose job is done; it has no fields and does nothing.
class TouchGameObjectComplete : public eng::Component {
public:
    TOYSHOP_COMPONENT(TouchGameObjectComplete)
    bool wantsUpdate() const override { return false; }
};
