// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/Registry.h"

namespace eng {

// Shows what lies below its object only inside the object's rectangle (the viewport of a scroll
// view): the rest is neither drawn nor hit by the pointer. Masks inside masks clip to what they
// share. A turned rectangle clips to the upright box around it.
class UIRectMask : public Component {
public:
    TOYSHOP_COMPONENT(UIRectMask)
    static void describe(Fields<UIRectMask>& f);  // no fields: the rectangle is the object's

    // The screen pixels (origin bottom-left) the mask lets through; none without a rectangle.
    // With feedback, as drawn (a held button's press scale included); without, as hit.
    std::optional<Rect> screenClip(bool withFeedback) const;

    // Whether a screen point is hidden from the pointer by a mask on obj or above it, up to its canvas.
    static bool masksPoint(const GameObject* obj, Vec2 screen);

    bool wantsUpdate() const override { return false; }
};

}  // namespace eng
