/*
 * Sizes an orthographic camera from the screen's aspect relative to 16:9, shrinking the viewport
 * past either limit. The fitted screen size is stored so that an unchanged screen is skipped.
 */
#include "camera/AdaptativeCameraLandscape.h"

#include <string>

TOYSHOP_REGISTER(AdaptativeCameraLandscape)

void AdaptativeCameraLandscape::fit() {
    if (!camera) return;
    int W = screenWidth(), H = screenHeight();
    if (W == ScreenSizeX && H == ScreenSizeY) return;
    float a = (static_cast<float>(W) / static_cast<float>(H)) / 1.7777778f;
    eng::Rect vp{0, 0, 1, 1};
    if (a > 1) {
        // 1920 gives 1080, hence an orthographic size of 5.4.
        height = targetWidth / 16 * 9;
        camera->orthographicSize = static_cast<float>(height) / pixelsToUnits * 0.5f;
        if (a > 1.125f) vp = {(1 - 1.125f / a) * 0.5f, 0, 1.125f / a, 1};
    } else {
        height = static_cast<int>(roundHalfEven(static_cast<float>(targetWidth) / static_cast<float>(W) * static_cast<float>(H)));
        if (a <= 0.75f) {
            // The size shrinks with the viewport to keep the full width visible: a square screen
            // has a = 0.5625, size 7.2 and viewport height 0.75.
            camera->orthographicSize = a * static_cast<float>(height) / 0.75f / pixelsToUnits * 0.5f;
            vp = {0, (1 - a / 0.75f) * 0.5f, 1, a / 0.75f};
        } else {
            camera->orthographicSize = static_cast<float>(height) / pixelsToUnits * 0.5f;
        }
    }
    camera->viewport = vp;
    ScreenSizeX = W;
    ScreenSizeY = H;
}
