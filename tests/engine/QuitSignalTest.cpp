// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <csignal>

#include "engine/platform/Engine.h"
#include "engine/platform/HeadlessPlatform.h"

// SIGTERM (and SIGINT, SIGHUP) asks the game to quit as its quit button does: the frame that
// sees it is the last, and the process goes on to end in order instead of being cut short.
TEST(QuitSignalTest, SigtermEndsTheMainLoopAsTheQuitButtonDoes) {
    eng::Platform::quitOnSignals();
    eng::HeadlessPlatform platform(eng::HeadlessPlatform::Options{});
    eng::Engine engine(platform);
    EXPECT_TRUE(engine.frame());
    std::raise(SIGTERM);
    EXPECT_EQ(eng::Platform::quitSignal(), SIGTERM);
    EXPECT_TRUE(platform.quitRequested());
    EXPECT_FALSE(engine.frame());
    eng::Platform::clearQuitSignal();
    EXPECT_FALSE(platform.quitRequested());
}
