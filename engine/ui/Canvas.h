// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Affine2.h"
#include "engine/scene/Registry.h"

namespace eng {

class UIGraphic;

// The root of a screen-space user interface, drawn over the world cameras. Its descendants with a
// RectTransform are laid out in reference pixels: a design made for `referenceResolution` is
// scaled to the real screen, following the width (match 0), the height (match 1) or a blend.
class Canvas : public Component {
public:
    TOYSHOP_COMPONENT(Canvas)
    static void describe(Fields<Canvas>& f);

    Vec2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 0.5f;
    // Canvases draw in increasing order; the highest receives the pointer first.
    int sortingOrder = 0;
    // Off: one reference pixel is `constantScale` screen pixels whatever the screen.
    bool scaleWithScreenSize = true;
    float constantScale = 1.0f;
    // On: the canvas covers the main camera's viewport rather than the whole screen, so where that
    // camera keeps black bars (a screen wider than it allows) the UI stays inside the picture.
    bool fitMainCamera = false;

    // Screen pixels per reference pixel.
    float scaleFactor() const;
    // Drawable pixels of the screen (1920x1080 without a platform).
    Vec2 screenSize() const;
    // The screen pixels the canvas covers, origin bottom-left: the screen, or the main camera's
    // viewport with fitMainCamera.
    Rect screenArea() const;
    // The canvas rectangle in reference pixels, origin bottom-left: what its children fill.
    Rect rect() const;
    // From reference pixels to screen pixels (bottom-left origin).
    Affine2 toScreen() const;

    // The shown graphics of this canvas, back to front: parents before children, earlier siblings
    // before later ones. A canvas further down is a canvas of its own and is left out.
    void graphicsInDrawOrder(std::vector<UIGraphic*>& out) const;
    // The same, each with the screen rectangle its masks let it draw in (none: unmasked).
    struct DrawItem {
        UIGraphic* graphic;
        std::optional<Rect> clip;
    };
    void drawItems(std::vector<DrawItem>& out) const;

    // The nearest canvas on the object or above it; null when there is none.
    static Canvas* of(const GameObject* obj);

    void onEnable() override;
    void onDisable() override;
    bool wantsUpdate() const override { return false; }

private:
    mutable bool warnedBadReference_ = false;  // one log line, not one per frame
};

}  // namespace eng
