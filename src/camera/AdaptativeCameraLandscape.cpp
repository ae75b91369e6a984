// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "camera/AdaptativeCameraLandscape.h"

// Sets the camera size and viewport from a, the screen's aspect divided by 16:9, so 1 is the
// reference shape, 1.125 is 2:1 and 0.75 is 4:3.
TOYSHOP_REGISTER(AdaptativeCameraLandscape)

void AdaptativeCameraLandscape::fitTo(int W, int H, eng::Rect& vp) {
    float a = (static_cast<float>(W) / static_cast<float>(H)) / 1.7777778f;
    if (a > 1) {
        height = targetWidth / 16 * 9;
        camera->orthographicSize = static_cast<float>(height) / pixelsToUnits * 0.5f;
        if (a > 1.125f) vp = {(1 - 1.125f / a) * 0.5f, 0, 1.125f / a, 1};
    } else {
        height = static_cast<int>(roundHalfEven(static_cast<float>(targetWidth) / static_cast<float>(W) * static_cast<float>(H)));
        if (a <= 0.75f) {
            // The size covers the viewport's share of the height: at 1080x1080, a is 0.5625 and
            // height 1920, giving size 7.2 in a viewport 0.75 high.
            camera->orthographicSize = a * static_cast<float>(height) / 0.75f / pixelsToUnits * 0.5f;
            vp = {0, (1 - a / 0.75f) * 0.5f, 1, a / 0.75f};
        } else {
            camera->orthographicSize = static_cast<float>(height) / pixelsToUnits * 0.5f;
        }
    }
}
