// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include "camera/WidthFittingCamera.h"

// Landscape like the adaptive camera, with bars beyond 32:15 and a cruder bar below 4:3.
class FixedCameraRatio : public WidthFittingCamera {
public:
    TOYSHOP_COMPONENT(FixedCameraRatio)
    static void describe(eng::Fields<FixedCameraRatio>& f);
    void fit() override;
    void setTargetWidth(int newTargetWidth, float time) { tweenTargetWidth(targetWidth, newTargetWidth, time); }

    int targetWidth = 1770;
    int height = 0;
    int ScreenSizeX = 0;
    int ScreenSizeY = 0;

private:
    float pixelsToUnits = 100;
};
