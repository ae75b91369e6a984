// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>

#include "TestWorld.h"
#include "engine/core/BackgroundTasks.h"

// A run that must repeat exactly completes each task at the frame it was given, however soon
// the work itself finished.
TEST(BackgroundTasksTest, WithCompletionFramesWorkCompletesAtItsFrameEveryTime) {
    TestWorld tw;
    auto& tasks = eng::BackgroundTasks::of(tw.world());
    tasks.setCompletionFrames(5);
    eng::Operation op = tasks.run([](const std::atomic<bool>&) {});
    for (int frame = 1; frame < 5; ++frame) {
        tw.frames(1);
        EXPECT_FALSE(op->done) << frame;
    }
    tw.frames(1);
    EXPECT_TRUE(op->done);
    EXPECT_FALSE(op->failed);
}

// Quitting never waits on background work: work that does not look at its flag (a read that
// blocks) is left to end on its own, and counted, and the world's end goes on. The work here is
// held until well after the world is gone; a world that waited for it would end after it.
TEST(BackgroundTasksTest, TheWorldsEndDoesNotWaitForWorkThatDoesNotGiveUp) {
    auto release = std::make_shared<std::promise<void>>();
    auto finished = std::make_shared<std::atomic<bool>>(false);
    int abandonedBefore = eng::BackgroundTasks::abandoned();
    {
        TestWorld tw;
        std::shared_future<void> held = release->get_future().share();
        eng::BackgroundTasks::of(tw.world()).run([held, finished](const std::atomic<bool>&) {
            held.wait_for(std::chrono::seconds(20));
            finished->store(true);
        });
        tw.frames(1);
    }
    EXPECT_FALSE(finished->load());
    EXPECT_EQ(eng::BackgroundTasks::abandoned(), abandonedBefore + 1);
    release->set_value();
}
