// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "camera/FixedCameraRatio.h"

#include <string>

#include "engine/core/Log.h"

// Fits the camera to the screen's aspect relative to 16:9, with the viewport narrowed on very wide
// screens and shortened on tall ones. The work and its log lines are skipped until the screen size
// changes.
TOYSHOP_REGISTER(FixedCameraRatio)

void FixedCameraRatio::describe(eng::Fields<FixedCameraRatio>& f) { f("targetWidth", &FixedCameraRatio::targetWidth); }

void FixedCameraRatio::fit() {
    if (!camera) return;
    int W = screenWidth(), H = screenHeight();
    if (W == ScreenSizeX && H == ScreenSizeY) return;
    float a = (static_cast<float>(W) / static_cast<float>(H)) / 1.7777778f;
    eng::Log::debug("FixedCameraRatio " + std::to_string(a));
    eng::Rect vp{0, 0, 1, 1};
    if (a > 1) {
        height = targetWidth / 16 * 9;
        camera->orthographicSize = static_cast<float>(height) / pixelsToUnits * 0.5f;
        eng::Log::debug("Largo");
        // The limit 1.2 is an aspect of about 2.13; at a = 1.5 the viewport is 0.8 wide and starts
        // at 0.1.
        if (a > 1.2f) vp = {(1 - 1.2f / a) * 0.5f, 0, 1.2f / a, 1};
    } else {
        eng::Log::debug("Ancho");
        if (a <= 0.75f) {
            // From 4:3 downwards the height stays at three quarters of the width, so a taller
            // screen shows no more of the scene.
            height = static_cast<int>(roundHalfEven(static_cast<float>(targetWidth) * 0.75f));
            vp = {0, (0.75f - a) * 0.5f, 1, 1 - (0.75f - a)};
        } else {
            height = static_cast<int>(roundHalfEven(static_cast<float>(targetWidth) / static_cast<float>(W) * static_cast<float>(H)));
        }
        camera->orthographicSize = static_cast<float>(height) / pixelsToUnits * 0.5f;
    }
    camera->viewport = vp;
    ScreenSizeX = W;
    ScreenSizeY = H;
}
