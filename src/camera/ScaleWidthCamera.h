// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include "camera/WidthFittingCamera.h"

// The visible world width is always targetWidth / pixelsToUnits; refits every frame.
class ScaleWidthCamera : public WidthFittingCamera {
public:
    TOYSHOP_COMPONENT(ScaleWidthCamera)
    static void describe(eng::Fields<ScaleWidthCamera>& f);
    void fit() override;
    void setTargetWidth(int newTargetWidth, float time) { tweenTargetWidth(targetWidth, newTargetWidth, time); }

    int targetWidth = 640;
    float pixelsToUnits = 100;
    int height = 0;
};
