// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include "camera/WidthFittingCamera.h"

// What the adaptive cameras share: a design `targetWidth` design pixels wide, 100 to a unit,
// fitted again whenever the screen's size changes, by the rule of the design's orientation
// (AdaptativeCameraLandscape, AdaptativeCameraPortrait).
class AdaptativeCamera : public WidthFittingCamera {
public:
    void fit() override;
    void setTargetWidth(int newTargetWidth, float time) { tweenTargetWidth(targetWidth, newTargetWidth, time); }

    int height = 0;
    int ScreenSizeX = 0;
    int ScreenSizeY = 0;

protected:
    explicit AdaptativeCamera(int designWidth) : targetWidth(designWidth) {}
    // The orientation's rule for a W x H screen: sets the camera's size and `height`, and bars
    // through `viewport` (the whole screen when left alone).
    virtual void fitTo(int W, int H, eng::Rect& viewport) = 0;

    int targetWidth;
    float pixelsToUnits = 100;
};
