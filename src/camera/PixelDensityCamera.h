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
