// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

// Services are registered once by the program; a lookup never makes one behind its back.
TEST(WorldServicesTest, AMissingServiceIsAnErrorAndRegisteringTwiceToo) {
    eng::World world;
    EXPECT_EQ(world.findService<eng::Tweens>(), nullptr);
    EXPECT_THROW(world.service<eng::Tweens>(), std::logic_error);
    EXPECT_THROW(eng::Tweens::of(world), std::logic_error);
    EXPECT_EQ(world.findService<eng::Tweens>(), nullptr);

    eng::Tweens& tweens = world.addService<eng::Tweens>();
    EXPECT_EQ(&world.service<eng::Tweens>(), &tweens);
    EXPECT_THROW(world.addService<eng::Tweens>(), std::logic_error);
}
