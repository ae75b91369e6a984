// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include "camera/ScaleWidthCamera.h"

// Keeps the whole design area (targetWidth x designHeight design pixels) in view on every screen:
// on screens narrower than the design it fits the width and shows more above and below, on wider
// ones it fits the height and shows more at the sides, and beyond widestAspect it keeps that
// aspect in a centred viewport with black bars. Refits every frame, so a window resize or a
// targetWidth tween shows at once.
class DesignAreaCamera : public ScaleWidthCamera {
public:
    TOYSHOP_COMPONENT(DesignAreaCamera)
    static void describe(eng::Fields<DesignAreaCamera>& f);  // targetWidth, designHeight, pixelsToUnits, widestAspect

    DesignAreaCamera() { targetWidth = 1780; }

    int designHeight = 1000;
    float widestAspect = 2.4f;

    void fit() override;
};
