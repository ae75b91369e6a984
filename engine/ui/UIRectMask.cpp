// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/ui/UIRectMask.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng {

// Turns the object's rectangle into a screen clip, and walks up the parents to tell whether a clip
// hides a point from the pointer.
TOYSHOP_REGISTER(UIRectMask)

void UIRectMask::describe(Fields<UIRectMask>&) {}

std::optional<Rect> UIRectMask::screenClip(bool withFeedback) const {
    auto* rt = getComponent<RectTransform>();
    if (!rt) return std::nullopt;
    return rt->screenRect(withFeedback);
}

bool UIRectMask::masksPoint(const GameObject* obj, Vec2 screen) {
    for (const GameObject* o = obj; o; o = o->parent()) {
        auto* mask = o->getComponent<UIRectMask>();
        if (mask && mask->isActiveAndEnabled()) {
            auto clip = mask->screenClip(false);
            // A mask without a rectangle hides nothing, and the walk goes on.
            if (clip && !clip->contains(screen)) return true;
        }
        // Tested after the mask, so one on the canvas object itself still counts.
        if (o->getComponent<Canvas>()) break;
    }
    return false;
}

}  // namespace eng
