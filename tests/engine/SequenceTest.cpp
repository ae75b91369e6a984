// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/core/Component.h"

using eng::Component;
using eng::Sequence;

using namespace eng;

namespace {
// Checks the order of work within a frame and the life of sequences and delayed calls. PhaseProbe
// and Steps append a word to this shared journal from each hook, and tests compare the words or
// their order. The sequences in Steps are coroutines: they run at once to their first co_await and
// go on as TestWorld steps frames of 1/60 s. The journal outlives a single test, so the fixture
// clears it before adding the Steps component.
std::vector<std::string> journal;

struct PhaseProbe : WorldService {
    explicit PhaseProbe(World&) {}
    void onInput(float) override { journal.push_back("input"); }
    void onPhysics(float) override { journal.push_back("physics"); }
    void onTweens(float) override { journal.push_back("tweens"); }
    void onSkeleton(float) override { journal.push_back("skeleton"); }
    void onRender() override { journal.push_back("render"); }
    void onOverlay() override { journal.push_back("overlay"); }
    void onEndOfFrame() override { journal.push_back("end"); }
};

struct Steps : Component {
    int counter = 0;
    void start() override { journal.push_back("start"); }
    void update() override { journal.push_back("update"); }
    void lateUpdate() override { journal.push_back("late"); }
    void onDrawPass() override { journal.push_back("draw"); }

    // Counts before it waits, so the counter is one more than the number of waits completed. The
    // loop has no exit; the sequence ends only by being stopped.
    Sequence counting() {
        for (;;) {
            ++counter;
            co_await wait(0.5f);
        }
    }
    Sequence oneFrame() {
        journal.push_back("seq-a");
        co_await nextFrame();
        journal.push_back("seq-b");
    }
    Sequence inner() {
        co_await wait(0.25f);
        journal.push_back("inner");
    }
    Sequence outer() {
        co_await inner();
        journal.push_back("outer");
    }
    // Notes in the journal when its frame goes, whether it ended or was stopped.
    struct Gone {
        ~Gone() { journal.push_back("inner-gone"); }
    };
    // The local lives in the coroutine's frame across the wait. Ten seconds is far longer than the
    // test runs, so the destructor can only run because the sequence was stopped.
    Sequence longInner() {
        Gone gone;
        co_await wait(10.0f);
    }
    Sequence longOuter() { co_await longInner(); }
    // Waits a frame first, so the exception comes out while the world resumes the sequence and not
    // inside startSequence.
    Sequence failing() {
        co_await nextFrame();
        throw std::runtime_error("boom");
    }
    // The operation is taken by value so that the coroutine's frame keeps its own copy; a
    // reference could dangle once the caller has returned.
    Sequence untilDone(Operation op) {
        co_await waitFor(op);
        journal.push_back("op-done");
    }
};

struct SequenceTest : ::testing::Test {
    TestWorld tw;
    Steps* steps = nullptr;
    void SetUp() override {
        journal.clear();
        steps = tw.create("S")->addComponent<Steps>();
    }
};
}  // namespace

TEST_F(SequenceTest, OneFrameRunsItsPhasesInOrder) {
    tw.world().addService<PhaseProbe>();
    steps->invoke("call", 0.0f, [] { journal.push_back("invoke"); });
    steps->startSequence("seq", &Steps::oneFrame);
    // Drops "seq-a", which was written as soon as the sequence started, so that the journal holds
    // just the one frame.
    journal.clear();
    tw.frames(1);
    // The first update comes right after start. Sequences resume after update, and due delayed
    // calls follow them, both before tweens and lateUpdate.
    EXPECT_EQ(journal, (std::vector<std::string>{"input", "physics", "start", "update", "seq-b", "invoke", "tweens",
                                                 "late", "skeleton", "render", "draw", "overlay", "end"}));
}

TEST_F(SequenceTest, WaitResumesAfterItsSecondsOfGameTime) {
    steps->startSequence("count", &Steps::counting);
    EXPECT_EQ(steps->counter, 1);  // runs up to its first wait at once
    // 29 frames are about 0.483 s, just short of the 0.5 s wait.
    tw.frames(29);
    EXPECT_EQ(steps->counter, 1);
    tw.frames(1);  // 30 frames of 1/60 s = 0.5 s
    EXPECT_EQ(steps->counter, 2);
    // One more second completes two more waits, taking the counter from 2 to 4.
    tw.seconds(1.0f);
    EXPECT_EQ(steps->counter, 4);
}

TEST_F(SequenceTest, StoppingByNameAndDeactivationEndSequences) {
    steps->startSequence("count", &Steps::counting);
    EXPECT_TRUE(steps->isSequenceRunning("count"));
    // Stopping a name that is not running leaves the others alone.
    steps->stopSequence("other");
    EXPECT_TRUE(steps->isSequenceRunning("count"));
    steps->stopSequence("count");
    tw.seconds(1.0f);
    EXPECT_EQ(steps->counter, 1);

    steps->startSequence("count", &Steps::counting);
    steps->gameObject()->setActive(false);
    steps->gameObject()->setActive(true);
    tw.seconds(1.0f);
    // The restart counted once more before its first wait, from 1 to 2. Deactivation then ended
    // it, and activating the object again does not bring it back.
    EXPECT_EQ(steps->counter, 2);
    EXPECT_FALSE(steps->isSequenceRunning("count"));
}

TEST_F(SequenceTest, NestedSequenceRunsInPlace) {
    steps->startSequence("outer", &Steps::outer);
    // 14 frames are about 0.233 s, under the inner wait of 0.25 s; two more reach about 0.267 s.
    tw.frames(14);
    EXPECT_TRUE(journal.empty() || journal.back() != "outer");
    tw.frames(2);
    auto it = std::find(journal.begin(), journal.end(), "inner");
    ASSERT_NE(it, journal.end());
    // The outer sequence goes on in the same step as the inner one ends; a frame's delay would put
    // other words between them.
    EXPECT_EQ(*(it + 1), "outer");
}

TEST_F(SequenceTest, StoppingASequenceFreesTheNestedOneItAwaits) {
    steps->startSequence("outer", &Steps::longOuter);
    tw.frames(3);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "inner-gone"), 0);
    steps->stopSequence("outer");
    tw.frames(1);
    // Exactly one entry shows that the nested frame was destroyed, and not twice.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "inner-gone"), 1);
}

TEST_F(SequenceTest, AFailingSequenceIsLoggedAndTheGameGoesOn) {
    steps->startSequence("bad", &Steps::failing);
    tw.frames(3);
    EXPECT_TRUE(Log::contains("sequence bad of", LogLevel::Error));
    EXPECT_TRUE(Log::contains("boom", LogLevel::Error));
    EXPECT_FALSE(steps->isSequenceRunning("bad"));
}

TEST_F(SequenceTest, AwaitingAnOperationResumesWhenItIsDone) {
    // The test and the waiting sequence share this state, so setting done here is seen by the
    // sequence in the next frame.
    auto op = std::make_shared<OperationState>();
    steps->startSequence("op", &Steps::untilDone, op);
    tw.frames(3);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "op-done"), 0);
    op->done = true;
    tw.frames(1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "op-done"), 1);
}

TEST_F(SequenceTest, DelayedCallsFireOnceAndCancelByNameOnly) {
    int fired = 0, other = 0;
    steps->invoke("hideText", 0.5f, [&] { ++fired; });
    steps->invoke("keep", 0.5f, [&] { ++other; });
    steps->cancelInvoke("hideText");
    steps->gameObject()->setActive(false);  // deactivation does not cancel delayed calls
    tw.seconds(1.0f);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(other, 1);
    // A call that has fired no longer counts as pending.
    EXPECT_FALSE(steps->isInvoking("keep"));
}

TEST_F(SequenceTest, DelayedCallOfADestroyedComponentIsDropped) {
    int fired = 0;
    steps->invoke("x", 0.1f, [&] { ++fired; });
    // Destroyed before the 0.1 s is up; the half second that follows would be ample for the call
    // to fire.
    tw.world().destroy(steps->gameObject());
    tw.seconds(0.5f);
    EXPECT_EQ(fired, 0);
}

TEST_F(SequenceTest, TimeAndFrameCountFollowTheFixedStep) {
    tw.frames(60);
    EXPECT_EQ(tw.world().frameCount(), 60);
    // 1/60 has no exact binary form, so sixty steps may add up to slightly more or less than 1.
    EXPECT_NEAR(tw.world().time(), 1.0, 1e-6);
    EXPECT_FLOAT_EQ(tw.world().deltaTime(), 1.0f / 60.0f);
}
