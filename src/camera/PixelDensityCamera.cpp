// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "camera/PixelDensityCamera.h"

#include <string>

// Sets the orthographic size to half the screen height in world units: 1080 px at 100 px per unit
// gives 5.4.
TOYSHOP_REGISTER(PixelDensityCamera)

void PixelDensityCamera::describe(eng::Fields<PixelDensityCamera>& f) {
    f("pixelsToUnits", &PixelDensityCamera::pixelsToUnits);
}
void PixelDensityCamera::fit() {
    if (!camera) return;
    camera->orthographicSize = static_cast<float>(screenHeight()) / pixelsToUnits * 0.5f;
}
