// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"

// Minimised, the game stands still: no game time passes, tweens hold, sound is held, and a
// finger lifted as the window went away is heard once the window is back.
TEST(SuspendTest, AwayNothingMovesAndOnReturnEverythingGoesOn) {
    TestWorld tw;
    auto& world = tw.world();
    auto& input = world.service<eng::Input>();
    auto& tweens = world.service<eng::Tweens>();
    eng::GameObject* o = tw.create("Mover");
    tweens.moveX(o, 10.0f, 1.0f);
    tw.platform.push({eng::RawPointerEvent::Kind::FingerDown, 3, 100, 100});
    tw.frames(30);
    ASSERT_EQ(input.touchCount(), 1);
    const double time = world.time();
    const float x = o->transform()->position().x;
    ASSERT_GT(x, 0.0f);

    tw.platform.setSuspended(true);
    tw.platform.push({eng::RawPointerEvent::Kind::FingerUp, 3, 100, 100});
    tw.frames(600);
    EXPECT_DOUBLE_EQ(world.time(), time);
    EXPECT_FLOAT_EQ(o->transform()->position().x, x);
    EXPECT_TRUE(tw.platform.audio().paused());

    tw.platform.setSuspended(false);
    tw.frames(1);
    EXPECT_FALSE(tw.platform.audio().paused());
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.getTouch(0).phase, eng::TouchPhase::Ended);
    tw.frames(30);
    EXPECT_NEAR(o->transform()->position().x, 10.0f, 1e-4);
    EXPECT_NEAR(world.time(), time + 31.0 / 60.0, 1e-5);
}
