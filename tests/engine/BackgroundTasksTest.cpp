#include <gtest/gtest.h>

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
