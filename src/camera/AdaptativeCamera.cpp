// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "camera/AdaptativeCamera.h"

// Refits when the screen size differs from the last one fitted; fitTo starts from a full-screen
// viewport and changes it just for bars.
void AdaptativeCamera::fit() {
    if (!camera) return;
    int W = screenWidth(), H = screenHeight();
    if (W == ScreenSizeX && H == ScreenSizeY) return;
    eng::Rect vp{0, 0, 1, 1};
    fitTo(W, H, vp);
    camera->viewport = vp;
    ScreenSizeX = W;
    ScreenSizeY = H;
}
