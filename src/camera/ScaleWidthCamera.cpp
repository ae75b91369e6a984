// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "camera/ScaleWidthCamera.h"

#include <string>

// Derives a design height from targetWidth and the screen's proportions, then sizes the camera to
// half of it in world units.
TOYSHOP_REGISTER(ScaleWidthCamera)

void ScaleWidthCamera::describe(eng::Fields<ScaleWidthCamera>& f) {
    f("targetWidth", &ScaleWidthCamera::targetWidth);
    f("pixelsToUnits", &ScaleWidthCamera::pixelsToUnits);
}
void ScaleWidthCamera::fit() {
    if (!camera) return;
    int W = screenWidth(), H = screenHeight();
    // With targetWidth 640 on a 1920x1080 screen, 640 / 1920 * 1080 = 360, so the size becomes
    // 1.8.
    height = static_cast<int>(roundHalfEven(static_cast<float>(targetWidth) / static_cast<float>(W) * static_cast<float>(H)));
    camera->orthographicSize = static_cast<float>(height) / pixelsToUnits * 0.5f;
}
