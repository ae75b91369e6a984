// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "camera/DesignAreaCamera.h"

// Works out the visible height in design pixels from the screen's aspect, then turns it into the
// camera's size and viewport. It keeps no last screen size, so changed fields take effect at the
// next fit.
TOYSHOP_REGISTER(DesignAreaCamera)

void DesignAreaCamera::describe(eng::Fields<DesignAreaCamera>& f) {
    f("targetWidth", &DesignAreaCamera::targetWidth);
    f("designHeight", &DesignAreaCamera::designHeight);
    f("pixelsToUnits", &DesignAreaCamera::pixelsToUnits);
    f("widestAspect", &DesignAreaCamera::widestAspect);
}

void DesignAreaCamera::fit() {
    // Written as !(x > 0) so that a NaN is refused too.
    if (!camera || targetWidth <= 0 || designHeight <= 0 || !(pixelsToUnits > 0)) return;
    float W = static_cast<float>(screenWidth()), H = static_cast<float>(screenHeight());
    if (W <= 0 || H <= 0) return;
    float a = W / H;
    float design = static_cast<float>(targetWidth) / static_cast<float>(designHeight);
    eng::Rect vp{0, 0, 1, 1};
    if (a <= design) {
        // With the default 1780 width, a 4:3 screen gets a height of 1335.
        height = static_cast<int>(roundHalfEven(static_cast<float>(targetWidth) / a));
    } else {
        height = designHeight;
        // A widestAspect no wider than the design turns the bars off; at aspect 3 with 2.4
        // allowed, the viewport is 0.8 wide from 0.1.
        if (widestAspect > design && a > widestAspect) vp = {(1 - widestAspect / a) * 0.5f, 0, widestAspect / a, 1};
    }
    camera->orthographicSize = static_cast<float>(height) / pixelsToUnits * 0.5f;
    camera->viewport = vp;
}
