// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/render/Camera.h"

using eng::Vec3;

using namespace eng;

namespace {
struct Case {
    int w, h;
    Rect viewport;
    Vec3 screen;  // pixels from the bottom-left of the screen
    Vec3 world;
};
}  // namespace

// A camera at (3, -2) seeing 5 units above and below its centre, at a few screens and viewports.
TEST(RenderCameraTest, ScreenAndWorldPointsConvertBothWays) {
    const Case cases[] = {
        {1920, 1080, {0, 0, 1, 1}, {960, 540, 0}, {3, -2, 0}},
        {1920, 1080, {0, 0, 1, 1}, {0, 0, 0}, {3 - 960.0f / 108.0f, -7, 0}},
        {1280, 720, {0, 0, 1, 1}, {1280, 720, 0}, {3 + 640.0f / 72.0f, 3, 0}},
        // Pillarboxed: the camera's centre is the viewport's centre, its scale the viewport height.
        {1920, 1080, {0.25f, 0, 0.5f, 1}, {480, 0, 0}, {3 - 480.0f / 108.0f, -7, 0}},
        // Letterboxed in the top half: 540 pixels for 10 units.
        {1920, 1080, {0, 0.5f, 1, 0.5f}, {960, 810 + 54, 0}, {3, -1, 0}},
        {1000, 1000, {0, 0.125f, 1, 0.75f}, {500, 125, 0}, {3, -7, 0}},
    };
    for (const auto& c : cases) {
        TestWorld tw(TestWorld::screen(c.w, c.h, false));
        auto* o = tw.create("Cam");
        o->transform()->setPosition({3, -2, -10});
        auto* cam = o->addComponent<Camera>();
        cam->viewport = c.viewport;
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " viewport y " + std::to_string(c.viewport.y));
        Vec3 world = cam->screenToWorldPoint(c.screen);
        EXPECT_NEAR(world.x, c.world.x, 1e-4);
        EXPECT_NEAR(world.y, c.world.y, 1e-4);
        EXPECT_EQ(world.z, 0);
        Vec3 back = cam->worldToScreenPoint(c.world);
        EXPECT_NEAR(back.x, c.screen.x, 1e-3);
        EXPECT_NEAR(back.y, c.screen.y, 1e-3);
        EXPECT_NEAR(cam->pixelsPerUnit(), c.viewport.h * static_cast<float>(c.h) / 10.0f, 1e-4);
    }
}

TEST(RenderCameraTest, MainCameraIsTheTaggedOneElseTheFirstEnabled) {
    TestWorld tw;
    EXPECT_EQ(Camera::main(), nullptr);
    auto* first = tw.create("A")->addComponent<Camera>();
    auto* tagged = tw.create("B");
    tagged->setTag("MainCamera");
    auto* main = tagged->addComponent<Camera>();
    EXPECT_EQ(Camera::main(), main);
    tagged->setActive(false);
    EXPECT_EQ(Camera::main(), first);
}
