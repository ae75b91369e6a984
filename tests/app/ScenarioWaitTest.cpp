// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <deque>

#include "app/ScenarioRunner.h"
#include "engine/platform/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/HeadlessPlatform.h"

namespace {

// Frames that last what the test says, as a window's do: a long one (a screenshot was saved),
// then the usual 1/60 s.
class UnevenClock : public eng::HeadlessPlatform {
public:
    UnevenClock() : HeadlessPlatform(Options{}) {}
    std::deque<float> steps;
    float frameDelta() override {
        if (steps.empty()) return 1.0f / 60.0f;
        float s = steps.front();
        steps.pop_front();
        return s;
    }
};

}  // namespace

// A wait lasts its seconds of game time however long the frames are.
TEST(ScenarioWaitTest, AWaitCountsTheGamesOwnTimeWhateverAFrameLasts) {
    eng::Log::setEcho(false);
    struct Case {
        std::deque<float> steps;
        float seconds;
    };
    const Case cases[] = {
        {{1.0f / 3.0f}, 2.0f},              // the first frame after a screenshot is long
        {{0.1f, 0.1f, 0.05f, 0.2f}, 3.0f},  // a busy machine
        {{}, 0.5f},                         // the fixed clock: exactly 30 frames
    };
    for (const auto& c : cases) {
        UnevenClock platform;
        eng::Engine engine(platform);
        platform.steps = c.steps;
        toyshop::ScenarioRunner runner(engine);
        runner.setScript("wait.txt", {"wait " + std::to_string(c.seconds)});
        ASSERT_EQ(runner.run(), 0);
        EXPECT_NEAR(engine.world().time(), c.seconds, 0.5 / 60.0 + 1e-6) << c.seconds;
    }
    eng::Log::setEcho(true);
}
