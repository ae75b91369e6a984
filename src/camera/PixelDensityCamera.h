// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include "camera/WidthFittingCamera.h"

// One world unit is always pixelsToUnits screen pixels.
class PixelDensityCamera : public WidthFittingCamera {
public:
    TOYSHOP_COMPONENT(PixelDensityCamera)
    static void describe(eng::Fields<PixelDensityCamera>& f);
    void fit() override;

    float pixelsToUnits = 100;
};
