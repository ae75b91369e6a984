// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <cmath>

#include "Helpers/FollowCamera.h"
#include "TestWorld.h"
#include "camera/CameraRatio.h"
#include "camera/CameraResolution.h"
#include "camera/CameraShake.h"
#include "camera/DesignAreaCamera.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

using eng::Color;
using eng::GameObject;
using eng::Vec2;
using eng::Vec3;

using eng::Camera;
using eng::Rect;

namespace {
// Puts camera components on a screen of a chosen size, changes that size or lets frames pass, and
// reads back the viewport and the position. The camera helper sets the screen before it makes the
// camera, so a component added afterwards fits itself to that size at once. Later resizes are
// picked up by some components in the next frame, while CameraRatio is told through SetCamera.
// Viewports are fractions of the screen and are compared with a small tolerance.
struct CameraEffectsTest : ::testing::Test {
    TestWorld tw;
    void SetUp() override {
        // These are static and would carry the cameras and the ratio of one test into the next.
        CameraRatio::cam = nullptr;
        CameraRatio::backgroundCam = nullptr;
        CameraRatio::wantedAspectRatio = 0;
    }
    GameObject* camera(int w, int h) {
        tw.platform.resize(w, h);
        GameObject* o = tw.create("Cam");
        o->addComponent<Camera>();
        o->transform()->setPosition({0, 0, -10});
        return o;
    }
    // A destroyed object can still be listed among the roots until its removal is carried out, so
    // those marked for it are not counted.
    int backgroundCams() {
        int n = 0;
        for (auto& r : tw.world().roots())
            if (r->name() == "BackgroundCam" && !r->destroyPending()) ++n;
        return n;
    }
};

void expectViewport(const Rect& got, const Rect& want) {
    EXPECT_NEAR(got.x, want.x, 1e-5);
    EXPECT_NEAR(got.y, want.y, 1e-5);
    EXPECT_NEAR(got.w, want.w, 1e-5);
    EXPECT_NEAR(got.h, want.h, 1e-5);
}
}  // namespace

TEST_F(CameraEffectsTest, CameraRatioBarsOnlyWhereTheScreenDiffersAndPaintsThemOnce) {
    GameObject* o = camera(1920, 1080);
    o->addComponent<CameraRatio>();
    expectViewport(o->getComponent<Camera>()->viewport, {0, 0, 1, 1});
    EXPECT_EQ(backgroundCams(), 0);

    tw.platform.resize(2400, 1080);  // 2.22 against 1.77: bars left and right
    // Called twice on purpose: the second call must reuse the background camera, not add another.
    CameraRatio::SetCamera();
    CameraRatio::SetCamera();
    // 16:9 over 2400:1080 is 1.778 / 2.222 = 0.8 of the width, which leaves 0.1 for each bar.
    expectViewport(o->getComponent<Camera>()->viewport, {0.1f, 0, 0.8f, 1});
    ASSERT_EQ(backgroundCams(), 1);
    Camera* bg = CameraRatio::backgroundCam.get();
    // The background camera draws no objects, only black, and its very low depth puts it before
    // the others so that it paints just the bars.
    EXPECT_EQ(bg->cullingMask, 0u);
    EXPECT_EQ(bg->backgroundColor, Color::black());
    EXPECT_LT(bg->depth, -2e9f);
    // Single precision: 1 - (1 - 0.8) is a hair under 0.8, so the truncated width is 1919.
    EXPECT_EQ(CameraRatio::xOffset(), 240);
    EXPECT_NEAR(CameraRatio::screenWidth(), 1920, 1);
    // The left bar of 240 pixels is taken off x, so 300 becomes 60. There is no bar below, so y
    // stays, and z is passed through.
    EXPECT_EQ(CameraRatio::mousePosition({300, 50, 7}), (Vec3{60, 50, 7}));
    // This position is held inside the picture: x = 10 lies in the left bar and moves to its edge
    // at 240, and y = 2000 is cut to the height of 1080.
    Vec2 gui = CameraRatio::guiMousePosition({10, 2000});
    EXPECT_NEAR(gui.x, 240, 0.1);
    EXPECT_FLOAT_EQ(gui.y, 1080);

    tw.platform.resize(1440, 1080);  // 4:3: bars above and below
    CameraRatio::SetCamera();
    // 1.333 / 1.778 = 0.75 of the height is used, with 0.125 above and below.
    expectViewport(o->getComponent<Camera>()->viewport, {0, 0.125f, 1, 0.75f});

    tw.platform.resize(1280, 720);  // back to 16:9: the bars and their camera go
    CameraRatio::SetCamera();
    tw.frames(1);
    expectViewport(o->getComponent<Camera>()->viewport, {0, 0, 1, 1});
    EXPECT_EQ(backgroundCams(), 0);
}

TEST_F(CameraEffectsTest, CameraRatioWithoutAnyCameraSaysSo) {
    tw.create("Lonely")->addComponent<CameraRatio>();
    // The message is there without a frame having passed: the component looks for its camera as
    // soon as it is added.
    EXPECT_TRUE(eng::Log::contains("No camera available"));
    EXPECT_EQ(backgroundCams(), 0);
}

TEST_F(CameraEffectsTest, CameraResolutionKeeps16To9AndRefitsOnAResize) {
    GameObject* o = camera(2048, 1536);
    o->addComponent<CameraResolution>();
    tw.frames(1);
    expectViewport(o->getComponent<Camera>()->viewport, {0, 0.125f, 1, 0.75f});
    tw.platform.resize(2560, 1080);
    // Nobody calls the component here; it notices the new size by itself within one frame.
    tw.frames(1);
    // 2.370 / 1.778 is about 1.333, so the picture takes 1 / s = 0.75 of the width and starts at
    // 0.125.
    float s = (2560.0f / 1080.0f) / 1.7777778f;
    expectViewport(o->getComponent<Camera>()->viewport, {(1 - 1 / s) * 0.5f, 0, 1 / s, 1});
}

TEST_F(CameraEffectsTest, ShakeStaysWithinItsAmountThenStandsExactlyWhereItStarted) {
    GameObject* o = camera(1920, 1080);
    o->transform()->setLocalPosition({1.2f, 0.11f, -10});
    auto* shake = o->addComponent<CameraShake>();
    shake->initShake(0.5f, 2);
    float farthest = 0;
    // Two seconds are 120 frames at 60 a second, so the shake must still be running in each of
    // these 119. The three frames after the loop carry it past its end.
    for (int i = 0; i < 119; ++i) {
        tw.frames(1);
        EXPECT_TRUE(shake->shakeIsActive);
        farthest = std::max(farthest, Vec3::distance(o->transform()->localPosition(), {1.2f, 0.11f, -10}));
    }
    EXPECT_LE(farthest, 0.5f + 1e-5f);
    // The lower limit makes sure the camera really moved; a shake that did nothing would pass the
    // upper limit too.
    EXPECT_GT(farthest, 0.2f);
    tw.frames(3);
    EXPECT_FALSE(shake->shakeIsActive);
    EXPECT_EQ(o->transform()->localPosition(), (Vec3{1.2f, 0.11f, -10}));
}

// The bag's landing and the drawer's slam at the checkout shake the camera at once, again and
// again: it always comes to rest exactly where it stood.
TEST_F(CameraEffectsTest, ShakesThatOverlapEndWhereTheFirstBegan) {
    GameObject* o = camera(1920, 1080);
    o->transform()->setLocalPosition({1.2f, 0.11f, -10});
    auto* shake = o->addComponent<CameraShake>();
    for (int round = 0; round < 5; ++round) {
        shake->initShake(0.04f, 0.15f);
        // Four frames are about 0.067 s, less than the 0.15 s of the first shake, so the next one
        // starts while the camera is displaced. If it took that place as its rest, the camera
        // would drift a little further in each round.
        tw.frames(4);
        shake->initShake(0.06f, 0.2f);
        tw.frames(3);
        shake->initShake(0.06f, 0.2f);
        tw.seconds(0.5f);
        EXPECT_FALSE(shake->shakeIsActive);
        EXPECT_EQ(o->transform()->localPosition(), (Vec3{1.2f, 0.11f, -10})) << round;
    }
}

TEST_F(CameraEffectsTest, ShakeDuringACameraGlideEndsWhereTheGlideEnds) {
    GameObject* o = camera(1920, 1080);
    auto* shake = o->addComponent<CameraShake>();
    eng::Tweens::of(tw.world()).move(o, Vec3{1.2f, 0.11f, -10}, 0.5f);
    tw.frames(5);
    // The shake runs from about 0.08 s to 0.28 s and ends inside the glide of 0.5 s. Going back to
    // the place where the shake began would undo part of the glide, so its rest position has to
    // move along.
    shake->initShake(0.06f, 0.2f);
    tw.seconds(1);
    EXPECT_FALSE(shake->shakeIsActive);
    Vec3 p = o->transform()->localPosition();
    EXPECT_NEAR(p.x, 1.2f, 1e-5);
    EXPECT_NEAR(p.y, 0.11f, 1e-5);
}

TEST_F(CameraEffectsTest, FollowLooksAheadOnlyPastTheThreshold) {
    struct Case {
        float step;
        float lookAhead;
    };
    // The step is the target's movement per frame: 0.05 is under the threshold and gives no
    // look-ahead, while 0.2 gives 3 units in the direction of travel.
    for (Case c : {Case{0.05f, 0}, Case{0.2f, 3}, Case{-0.2f, -3}}) {
        SCOPED_TRACE(c.step);
        GameObject* target = tw.create("Target");
        GameObject* cam = camera(1920, 1080);
        auto* follow = cam->addComponent<Helpers::FollowCamera>();
        follow->target = target;
        tw.frames(1);
        // The distance in depth is taken over in the first frame: the camera stands at -10 and the
        // target at 0. It keeps the camera at z = -10 below.
        EXPECT_FLOAT_EQ(follow->offsetZ, -10);
        for (int i = 0; i < 10; ++i) {
            target->transform()->translate({c.step, 0, 0});
            tw.frames(1);
        }
        EXPECT_FLOAT_EQ(follow->lookAheadPos.x, c.lookAhead);
        EXPECT_FLOAT_EQ(cam->transform()->position().z, -10);
        // The camera moves toward the target and never below its lowest height.
        EXPECT_GT(cam->transform()->position().x * c.step, 0);
        EXPECT_GE(cam->transform()->position().y, follow->yPosRestriction);
        // Both objects go before the next case, so that it starts with one camera and one target.
        tw.world().destroy(target);
        tw.world().destroy(cam);
        tw.frames(1);
    }
}

TEST_F(CameraEffectsTest, FollowFindsThePlayerAndResetStopsIt) {
    GameObject* cam = camera(1920, 1080);
    auto* follow = cam->addComponent<Helpers::FollowCamera>();
    tw.frames(1);
    // The player appears only after the camera has started and is never assigned to it, so the
    // component has to keep looking until it finds one.
    GameObject* player = tw.create("Player");
    player->setTag("Player");
    player->transform()->setPosition({4, 2, 0});
    tw.seconds(0.6f);
    EXPECT_EQ(follow->target.get(), player);
    tw.seconds(3);
    EXPECT_NEAR(cam->transform()->position().y, 2, 0.3);
    follow->reset();
    tw.frames(5);
    EXPECT_FALSE(follow->follow);
    // The camera is back where it was created and stays there for five frames, although the player
    // still stands at (4, 2).
    EXPECT_EQ(cam->transform()->position(), (Vec3{0, 0, -10}));
}

TEST_F(CameraEffectsTest, DesignAreaStaysWholeOnEveryShape) {
    struct Case {
        int w, h;
        float visibleWidth, visibleHeight;
        Rect viewport;
    };
    // The design area is 17.8 by 10 units. Narrow screens keep the width and gain height: on 4:3,
    // 17.8 / 1.333 = 13.35. Wide screens keep the height and gain width, up to 24 units. Beyond
    // that come side bars: 3840 by 1080 has a ratio of 3.556, so the viewport is 2.4 / 3.556 =
    // 0.675 wide.
    const Case cases[] = {
        {1024, 768, 17.8f, 13.35f, {0, 0, 1, 1}},           // 4:3: more floor and wall
        {800, 480, 17.8f, 10.68f, {0, 0, 1, 1}},            // 5:3
        {1920, 1080, 17.8f, 10.01f, {0, 0, 1, 1}},          // 16:9, a hair narrower than the design
        {2560, 1080, 2560.0f / 108, 10.0f, {0, 0, 1, 1}},   // 21:9: more shop at the sides
        {3840, 1080, 24.0f, 10.0f, {(1 - 2.4f / (3840.0f / 1080)) / 2, 0, 2.4f / (3840.0f / 1080), 1}},
    };
    GameObject* o = camera(1920, 1080);
    o->addComponent<DesignAreaCamera>();
    Camera* cam = o->getComponent<Camera>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        tw.platform.resize(c.w, c.h);
        tw.frames(1);
        Rect px = cam->pixelRect();
        // The pixel rectangle leaves out the bars, so dividing it by the pixels per unit gives the
        // units really visible: 2592 / 108 = 24 in the widest case.
        EXPECT_NEAR(px.w / cam->pixelsPerUnit(), c.visibleWidth, 0.01f);
        EXPECT_NEAR(px.h / cam->pixelsPerUnit(), c.visibleHeight, 0.01f);
        expectViewport(cam->viewport, c.viewport);
    }
}
