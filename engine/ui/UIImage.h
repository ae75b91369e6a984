// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/scene/Registry.h"
#include "engine/ui/UIGraphic.h"

namespace eng {

// A sprite stretched over its rectangle, tinted by colour (alpha included); without a sprite, a
// plain rectangle of that colour (panel backgrounds, curtains).
class UIImage : public UIGraphic {
public:
    TOYSHOP_COMPONENT(UIImage)
    static void describe(Fields<UIImage>& f);  // sprite, color, preserveAspect, raycastTarget

    std::shared_ptr<Sprite> sprite;
    // Fit the sprite inside the rectangle, centred, instead of stretching it.
    bool preserveAspect = false;

    void setSprite(std::shared_ptr<Sprite> s) { sprite = std::move(s); }
    // Where the picture lands inside `rect` (the rectangle itself unless the aspect is kept).
    Rect drawnRect(const Rect& rect) const;

protected:
    void draw(UiPainter& painter, const UiFrame& frame) const override;
};

}  // namespace eng
