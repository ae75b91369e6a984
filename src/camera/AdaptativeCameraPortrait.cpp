/*
 * Fits a camera to the screen by comparing 9:16 with its aspect, so a ratio above 1 means a
 * narrower screen. Narrow screens keep the target width, others a fixed height.
 */
#include "camera/AdaptativeCameraPortrait.h"

#include <string>

TOYSHOP_REGISTER(AdaptativeCameraPortrait)

void AdaptativeCameraPortrait::fit() {
    if (!camera) return;
    int W = screenWidth(), H = screenHeight();
    if (W == ScreenSizeX && H == ScreenSizeY) return;
    float r = 0.5625f / (static_cast<float>(W) / static_cast<float>(H));
    eng::Rect vp{0, 0, 1, 1};
    if (r > 1) {
        height = static_cast<int>(roundHalfEven(static_cast<float>(targetWidth) * static_cast<float>(H) / static_cast<float>(W)));
        if (r > 1.125f) {
            // At 1000 by 2500 r is 1.40625, so the viewport height is 0.8 and the size 10.8
            // instead of 13.5.
            camera->orthographicSize = static_cast<float>(height) * 1.125f / r / pixelsToUnits * 0.5f;
            vp = {0, (1 - 1.125f / r) * 0.5f, 1, 1.125f / r};
        } else {
            camera->orthographicSize = static_cast<float>(height) / pixelsToUnits * 0.5f;
        }
    } else {
        camera->orthographicSize = 1920.0f / pixelsToUnits * 0.5f;
        if (r <= 0.75f) vp = {(1 - r / 0.75f) * 0.5f, 0, r / 0.75f, 1};
    }
    camera->viewport = vp;
    ScreenSizeX = W;
    ScreenSizeY = H;
}
