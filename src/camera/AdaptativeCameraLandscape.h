#pragma once
#include "camera/WidthFittingCamera.h"

// Landscape design at a 16:9 reference; bars beyond 2:1 and below 4:3; refits on a size change.
class AdaptativeCameraLandscape : public WidthFittingCamera {
public:
    TOYSHOP_COMPONENT(AdaptativeCameraLandscape)
    void fit() override;
    void setTargetWidth(int newTargetWidth, float time) { tweenTargetWidth(targetWidth, newTargetWidth, time); }

    int height = 0;
    int ScreenSizeX = 0;
    int ScreenSizeY = 0;

private:
    int targetWidth = 1920;
    float pixelsToUnits = 100;
};
