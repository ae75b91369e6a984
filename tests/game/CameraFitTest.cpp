// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <cmath>

#include "TestWorld.h"
#include "camera/AdaptativeCameraLandscape.h"
#include "camera/AdaptativeCameraPortrait.h"
#include "camera/FixedCameraRatio.h"
#include "camera/PixelDensityCamera.h"
#include "camera/ScaleWidthCamera.h"

using eng::Camera;

namespace {
// Fits a camera to several screen sizes with different components and compares the orthographic
// size and the viewport. The helper fitted sets the screen, adds the component and runs one frame,
// after which the fit is done. It points cam at the newest camera, and earlier ones stay in the
// world unless the test destroys them. The orthographic size is half the visible height in units,
// at 100 pixels to a unit.
struct CameraFitTest : ::testing::Test {
    TestWorld tw;
    Camera* cam = nullptr;
    void screen(int w, int h) { tw.platform.resize(w, h); }
    template <class T>
    T* fitted(int w, int h) {
        screen(w, h);
        auto* o = tw.create("Cam");
        cam = o->addComponent<Camera>();
        T* c = o->addComponent<T>();
        tw.frames(1);
        return c;
    }
};
}  // namespace

TEST_F(CameraFitTest, LandscapeCameraAtItsReferenceAndBeyond) {
    struct Case {
        int w, h;
        int height;
        float ortho;
        eng::Rect viewport;
    };
    // The size follows from the height: 1080 / 100 / 2 = 5.4. At 2400 by 1080 the picture stops at
    // 2:1, which is 2160 pixels or 0.9 of the width. The square screen uses 0.5625 / 0.75 = 0.75
    // of its height, and its size comes to 7.2, as at 4:3.
    const Case cases[] = {
        {1920, 1080, 1080, 5.4f, {0, 0, 1, 1}},
        {2400, 1080, 1080, 5.4f, {0.05f, 0, 0.9f, 1}},
        {2048, 1536, 1440, 7.2f, {0, 0, 1, 1}},  // exactly 4:3: the letterbox branch, full screen
        {1000, 1000, 1920, 0.5625f * 1920 / 0.75f / 100 * 0.5f, {0, (1 - 0.5625f / 0.75f) * 0.5f, 1, 0.5625f / 0.75f}},
    };
    for (auto& c : cases) {
        auto* fit = fitted<AdaptativeCameraLandscape>(c.w, c.h);
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_EQ(fit->height, c.height);
        EXPECT_NEAR(cam->orthographicSize, c.ortho, 1e-4);
        EXPECT_NEAR(cam->viewport.x, c.viewport.x, 1e-5);
        EXPECT_NEAR(cam->viewport.y, c.viewport.y, 1e-5);
        EXPECT_NEAR(cam->viewport.w, c.viewport.w, 1e-5);
        EXPECT_NEAR(cam->viewport.h, c.viewport.h, 1e-5);
        tw.world().destroy(fit->gameObject());
        tw.frames(1);
    }
}

TEST_F(CameraFitTest, CachingCamerasTouchTheCameraOnlyWhenTheScreenChanges) {
    fitted<AdaptativeCameraLandscape>(1920, 1080);
    // A value no fit would give. It survives three frames only if the component leaves the camera
    // alone while the screen stays the same.
    cam->orthographicSize = 1;
    tw.frames(3);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 1);
    screen(2400, 1080);
    tw.frames(1);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 5.4f);
}

TEST_F(CameraFitTest, PortraitFixedRatioScaleWidthAndPixelDensity) {
    fitted<AdaptativeCameraPortrait>(1080, 1920);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 9.6f);
    EXPECT_EQ(cam->viewport, (eng::Rect{0, 0, 1, 1}));

    auto* fixed = fitted<FixedCameraRatio>(2400, 1080);
    EXPECT_EQ(fixed->height, 990);  // 1770 div 16 times 9, not 996
    EXPECT_TRUE(eng::Log::contains("Largo"));

    auto* sw = fitted<ScaleWidthCamera>(1920, 1080);
    // The field is written directly, without a call, and the next frame must take it up.
    sw->targetWidth = 1780;
    tw.frames(1);
    EXPECT_EQ(sw->height, 1001);  // 1780 / 1920 * 1080 = 1001.25
    EXPECT_NEAR(cam->orthographicSize, 5.005f, 1e-5);
    screen(1280, 960);
    tw.frames(1);
    // The left edge lies half the target width from the centre, 1780 / 100 / 2 = 8.9 units, on
    // this 4:3 screen as well.
    EXPECT_NEAR(cam->screenToWorldPoint({0, 0, 0}).x - cam->transform()->position().x, -8.9f, 1e-3);

    fitted<PixelDensityCamera>(1280, 720);
    // 720 pixels / 100 / 2 = 3.6.
    EXPECT_FLOAT_EQ(cam->orthographicSize, 3.6f);
}

TEST_F(CameraFitTest, ScaleWidthTweenStoresWholeNumbersEveryFrame) {
    auto* sw = fitted<ScaleWidthCamera>(1920, 1080);
    sw->setTargetWidth(1280, 2);
    float last = cam->orthographicSize;
    int lastWidth = sw->targetWidth;
    int changes = 0;
    for (int i = 0; i < 120; ++i) {
        tw.frames(1);
        if (cam->orthographicSize != last) ++changes;
        last = cam->orthographicSize;
        // The width grows from 640 to 1280 by whole pixels, and the view is fitted to a whole
        // width: its height is a whole number of pixels too.
        EXPECT_GE(sw->targetWidth, lastWidth);
        EXPECT_LE(sw->targetWidth, 1280);
        lastWidth = sw->targetWidth;
        // Turns the orthographic size back into pixels: twice the half height, times the pixels
        // per unit.
        const float heightPixels = cam->orthographicSize * 2 * sw->pixelsToUnits;
        EXPECT_NEAR(heightPixels, std::round(heightPixels), 1e-3f);
    }
    // 640 pixels over 120 frames are about five a frame, so nearly every frame must change the
    // view. A jump straight to the end would fail here.
    EXPECT_GT(changes, 100);
    // Two more frames, so that rounding in the frame times cannot leave the tween just short of
    // its end.
    tw.frames(2);
    EXPECT_EQ(sw->targetWidth, 1280);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 3.6f);  // 1280 wide on 16:9 shows 720 pixels
}

TEST_F(CameraFitTest, WithoutACameraNothingHappens) {
    auto* o = tw.create("NoCam");
    o->addComponent<ScaleWidthCamera>();
    tw.frames(2);
    // A missing camera is accepted without an error in the log, also when the component runs its
    // frames.
    EXPECT_EQ(eng::Log::count(eng::LogLevel::Error), 0);
}
