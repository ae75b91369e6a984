/*
 * Declares a portrait camera whose fit sets the view size and viewport.
 */
#pragma once
#include "camera/WidthFittingCamera.h"

// Portrait design at a 9:16 reference; bars beyond 1:2 and beyond 3:4.
class AdaptativeCameraPortrait : public WidthFittingCamera {
public:
    TOYSHOP_COMPONENT(AdaptativeCameraPortrait)
    void fit() override;
    void setTargetWidth(int newTargetWidth, float time) { tweenTargetWidth(targetWidth, newTargetWidth, time); }

    int height = 0;
    // Screen size at the last fit; the initial zeros let the first real size through.
    int ScreenSizeX = 0;
    int ScreenSizeY = 0;

private:
    int targetWidth = 1080;
    float pixelsToUnits = 100;
};
