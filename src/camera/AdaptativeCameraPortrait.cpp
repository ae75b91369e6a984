// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "camera/AdaptativeCameraPortrait.h"

// Sets the camera size and viewport from r, which is 9:16 divided by the screen's aspect, so r
// grows as the screen gets narrower: 1.125 is 1:2 and 0.75 is 3:4.
TOYSHOP_REGISTER(AdaptativeCameraPortrait)

void AdaptativeCameraPortrait::fitTo(int W, int H, eng::Rect& vp) {
    float r = 0.5625f / (static_cast<float>(W) / static_cast<float>(H));
    if (r > 1) {
        height = static_cast<int>(roundHalfEven(static_cast<float>(targetWidth) * static_cast<float>(H) / static_cast<float>(W)));
        if (r > 1.125f) {
            // At 1080x2700, r is 1.40625 and height 2700; the size becomes 10.8 and the viewport
            // 0.8 high, starting at 0.1.
            camera->orthographicSize = static_cast<float>(height) * 1.125f / r / pixelsToUnits * 0.5f;
            vp = {0, (1 - 1.125f / r) * 0.5f, 1, 1.125f / r};
        } else {
            camera->orthographicSize = static_cast<float>(height) / pixelsToUnits * 0.5f;
        }
    } else {
        camera->orthographicSize = 1920.0f / pixelsToUnits * 0.5f;
        if (r <= 0.75f) vp = {(1 - r / 0.75f) * 0.5f, 0, r / 0.75f, 1};
    }
}
