// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "camera/CameraResolution.h"

#include "engine/platform/Platform.h"

// Compares the screen's aspect with the reference and shrinks the viewport's height or width to
// match, skipping the work while the screen size stays the same.
TOYSHOP_REGISTER(CameraResolution)

void CameraResolution::fit() {
    eng::Camera* cam = getComponent<eng::Camera>();
    eng::Platform* p = world()->platform();
    if (!cam || !p) return;
    int W = p->screenWidth(), H = p->screenHeight();
    if (W == ScreenSizeX && H == ScreenSizeY) return;
    float s = (static_cast<float>(W) / static_cast<float>(H)) / REFERENCE;
    // At 1024x768, s is 0.75: the viewport is 0.75 high and starts at 0.125.
    if (s < 1) cam->viewport = {0, (1 - s) * 0.5f, 1, s};
    else cam->viewport = {(1 - 1 / s) * 0.5f, 0, 1 / s, 1};
    ScreenSizeX = W;
    ScreenSizeY = H;
}
