// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/tween/Tweens.h"

using eng::Color;
using eng::Component;
using eng::Sequence;
using eng::Vec3;

using namespace eng;

namespace {

constexpr float PI_F = 3.14159265358979f;

// A new fixture, and with it a new world, is built for each test, so counts such as count() == 0
// take in only the tweens that the test itself made.
struct TweenTest : ::testing::Test {
    TestWorld tw;
    Tweens& tweens() { return Tweens::of(tw.world()); }
    // Seconds of 1/60 s frames; every time in these tests is a whole number of frames.
    void run(float s) { tw.seconds(s); }
};

// One sample of a curve: t is the share of the duration gone by, from 0 to 1, and expected is the
// eased progress, which may leave that range for eases that overshoot.
struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

// Samples each listed curve at a point worked out by hand, then checks what holds for the whole
// enum: every ease begins at 0, ends at 1 and survives a trip through its name.
TEST(EaseTest, MatchesTheFormulas) {
    // Points are picked to land on different branches of a curve. OutBounce changes arch at
    // 1/2.75, 2/2.75 and 2.5/2.75, so 0.2 is on the first arch (7.5625 * 0.04 = 0.3025), 0.5 on
    // the second (0.765625) and 0.95 on the last (about 0.98453). InBounce at 0.8 is one minus
    // OutBounce at 0.2, which is 0.6975.
    const std::vector<EaseCase> cases = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 1 - std::cos(PI_F / 4)},
        {Ease::OutSine, 0.5f, std::sin(PI_F / 4)},
        {Ease::InOutSine, 0.25f, (1 - std::cos(PI_F / 4)) / 2},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::OutElastic, 0.5f, 1 + std::pow(2.0f, -5) * std::sin((5 - 0.75f) * 2 * PI_F / 3)},
        {Ease::OutElastic, 0.1f, 1 + 0.5f * std::sin((1 - 0.75f) * 2 * PI_F / 3)},
        {Ease::InOutElastic, 0.5f, 0.5f},
        {Ease::InOutElastic, 0.25f, -std::pow(2.0f, -5) * std::sin((5 - 11.125f) * 2 * PI_F / 4.5f) / 2},
        {Ease::OutBounce, 0.2f, 7.5625f * 0.04f},
        {Ease::OutBounce, 0.5f, 7.5625f * (0.5f - 1.5f / 2.75f) * (0.5f - 1.5f / 2.75f) + 0.75f},
        {Ease::OutBounce, 0.95f, 7.5625f * (0.95f - 2.625f / 2.75f) * (0.95f - 2.625f / 2.75f) + 0.984375f},
        {Ease::InFlash, 1.0f / 6, 1.0f / 12},  // first leg out, a third of the way at most
        {Ease::InFlash, 0.5f, 0.25f},          // coming back
        {Ease::InFlash, 2.0f / 3, 0.0f},       // back at the start
        {Ease::InFlash, 5.0f / 6, 0.25f},      // and all the way
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutQuint, 0.25f, 16 * std::pow(0.25f, 5)},
        {Ease::OutQuart, 0.5f, 1 - 0.0625f},
        {Ease::OutExpo, 0.5f, 1 - std::pow(2.0f, -5)},
        {Ease::InOutExpo, 0.5f, 0.5f},
        {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutBack, 0.5f, 1 - 0.25f * (2.70158f * 0.5f - 1.70158f)},  // past the end, then back
        {Ease::InBack, 0.2f, 0.04f * (2.70158f * 0.2f - 1.70158f)},       // a little behind the start first
        {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::InBounce, 0.8f, 1 - 7.5625f * 0.04f},
        {Ease::InOutBounce, 0.5f, 0.5f},
        {Ease::Flash, 1.0f / 6, 1.0f / 6},
        {Ease::OutFlash, 1.0f / 6, 0.75f},
        {Ease::InOutFlash, 0.5f, 0.5f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(evaluateEase(c.ease, c.t), c.expected, 1e-5f) << easeName(c.ease) << " at " << c.t;
    // Walks the enum by number, so it relies on the values running without gaps from 0 and on
    // InOutFlash being the last. An ease added after it would not be visited here.
    for (int e = 0; e <= static_cast<int>(Ease::InOutFlash); ++e) {
        EXPECT_NEAR(evaluateEase(static_cast<Ease>(e), 0), 0, 1e-6f) << easeName(static_cast<Ease>(e));
        EXPECT_NEAR(evaluateEase(static_cast<Ease>(e), 1), 1, 1e-6f) << easeName(static_cast<Ease>(e));
        // The name must parse back to the same ease, so two eases cannot share a name and a new
        // one has to be known to both functions.
        EXPECT_EQ(parseEase(easeName(static_cast<Ease>(e))), static_cast<Ease>(e));
    }
}

TEST(EaseTest, ParsesNamesAndFallsBackToOutQuad) {
    // The log is reached through static calls and outlives a single test, so it is emptied first;
    // otherwise an earlier warning could spoil the count of zero below.
    Log::clear();
    Log::setEcho(false);
    EXPECT_EQ(parseEase("InOutSine"), Ease::InOutSine);
    // Letter case does not matter, and a match found this way raises no warning.
    EXPECT_EQ(parseEase("outelastic"), Ease::OutElastic);
    EXPECT_EQ(Log::count(LogLevel::Warning), 0);
    // The second argument only names the place that asked, and it leads the warning, so a bad name
    // in data can be traced to its object.
    EXPECT_EQ(parseEase("Wobbly", "AnimateGameObject on Rack"), Ease::OutQuad);
    EXPECT_TRUE(Log::contains("AnimateGameObject on Rack: unknown ease \"Wobbly\"", LogLevel::Warning));
    Log::setEcho(true);
}

// The state expected at seconds after the tween was made. A loops value of -1 means endless, and 0
// is treated as 1.
struct LoopCase {
    const char* name;
    LoopType type;
    int loops;
    Ease ease;
    float at;
    float expected;
    bool complete;
};

// A loop's number is the whole seconds gone by and its progress the rest. At 1.25 s a restarting
// tween is a quarter into its second loop (2.5), while a yoyo is on its way back at three quarters
// (7.5). An incremental one adds 10 for each loop done, so 1.5 s gives 10 + 5 = 15.
TEST(TweenLoopTest, LoopsFollowTheirFormulas) {
    // A value tween from 0 to 10 over 1 s.
    const std::vector<LoopCase> cases = {
        {"restart mid first", LoopType::Restart, 3, Ease::Linear, 0.5f, 5, false},
        {"restart second", LoopType::Restart, 3, Ease::Linear, 1.25f, 2.5f, false},
        {"restart third", LoopType::Restart, 3, Ease::Linear, 2.75f, 7.5f, false},
        {"restart done", LoopType::Restart, 3, Ease::Linear, 3.5f, 10, true},
        {"yoyo forward", LoopType::Yoyo, 2, Ease::Linear, 0.5f, 5, false},
        {"yoyo back", LoopType::Yoyo, 2, Ease::Linear, 1.25f, 7.5f, false},
        {"yoyo back mirrors the ease", LoopType::Yoyo, 2, Ease::InQuad, 1.25f, 10 * 0.75f * 0.75f, false},
        {"yoyo ends at the start", LoopType::Yoyo, 2, Ease::Linear, 2.5f, 0, true},
        {"yoyo once has no return", LoopType::Yoyo, 1, Ease::Linear, 1.5f, 10, true},
        {"incremental second", LoopType::Incremental, 3, Ease::Linear, 1.5f, 15, false},
        {"incremental done", LoopType::Incremental, 3, Ease::Linear, 3.5f, 30, true},
        {"endless keeps going", LoopType::Restart, -1, Ease::Linear, 10.25f, 2.5f, false},
        {"endless yoyo", LoopType::Yoyo, -1, Ease::OutQuad, 5.5f, 10 * 0.75f, false},
        {"zero loops is one", LoopType::Restart, 0, Ease::Linear, 1.5f, 10, true},
    };
    // With InQuad the yoyo's return retraces the way out: at 1.25 s progress is 0.75 and the value
    // 10 * 0.5625 = 5.625. Easing the return afresh from the far end would give 9.375 instead.
    for (const auto& c : cases) {
        TestWorld local;
        // No case expects -1, so a tween that never calls its setter fails instead of passing by
        // chance.
        float v = -1;
        auto t = Tweens::of(local.world()).value(0, 10, 1, [&v](float x) { v = x; });
        t->setEase(c.ease)->setLoops(c.loops, c.type);
        local.seconds(c.at);
        EXPECT_NEAR(v, c.expected, 1e-3f) << c.name;
        // A finished tween may already have been dropped by the world; the pointer held here keeps
        // its state readable.
        EXPECT_EQ(t->isComplete(), c.complete) << c.name;
    }
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    float v = 0;
    tweens().value(0, 1, 1, [&v](float x) { v = x; });
    run(0.5f);
    // OutQuad at the half is 1 - 0.5 * 0.5 = 0.75, whereas a linear default would give 0.5.
    EXPECT_NEAR(v, 0.75f, 1e-3f);
}

TEST_F(TweenTest, StartValueIsTakenWhenTheDelayEnds) {
    auto* obj = tw.create("Hand");
    int starts = 0;
    auto t = tweens().moveX(obj, 10, 1)->setDelay(0.5f)->onStart([&starts] { ++starts; });
    run(0.25f);
    EXPECT_EQ(starts, 0);
    EXPECT_FALSE(t->hasStarted());
    obj->transform()->setPosition({4, 0, 0});  // moved during the delay: the tween starts from here
    run(0.75f);                                // 0.5 s into the tween
    EXPECT_EQ(starts, 1);
    // From 4, the remaining 6 units at eased progress 0.75 give 8.5. A start value read when the
    // tween was made would give 7.5.
    EXPECT_NEAR(obj->transform()->position().x, 4 + 6 * 0.75f, 1e-3f);
}

TEST_F(TweenTest, RestartReplaysFromTheStartIncludingTheDelay) {
    auto* obj = tw.create("Panel");
    int completions = 0;
    // Auto-kill has to be off before the tween completes: a killed tween ignores restart(), and
    // the rest of this test depends on replaying it.
    auto t = tweens().moveX(obj, 10, 1)->setEase(Ease::Linear)->setDelay(0.5f)->setAutoKill(false);
    t->onComplete([&completions] { ++completions; });
    run(2);
    EXPECT_TRUE(t->isComplete());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens().count(), 1u);  // kept: autoKill is off

    t->restart();
    EXPECT_FALSE(t->isComplete());
    EXPECT_TRUE(t->isPlaying());
    EXPECT_FLOAT_EQ(obj->transform()->position().x, 0);  // back at its start value at once
    run(0.25f);
    EXPECT_FLOAT_EQ(obj->transform()->position().x, 0);  // still in the delay
    run(0.75f);
    // One second after the restart, half a second went to the delay and half to the move, hence 5.
    EXPECT_NEAR(obj->transform()->position().x, 5, 1e-3f);
    run(1);
    EXPECT_EQ(completions, 2);

    // With the delay played again the object would still be at 0 after this half second.
    t->restart(false);  // without the delay
    run(0.5f);
    EXPECT_NEAR(obj->transform()->position().x, 5, 1e-3f);
}

TEST_F(TweenTest, AutoKillRemovesACompletedTween) {
    auto* obj = tw.create("Cart");
    auto t = tweens().scale(obj, 1.1f, 0.5f);
    run(0.6f);
    EXPECT_TRUE(t->isComplete());
    EXPECT_FALSE(t->isActive());
    EXPECT_EQ(tweens().count(), 0u);
    // The pointer outlives the tween's removal, so calls on it must stay harmless: the restart
    // neither revives the tween nor puts the scale back.
    t->restart();  // a killed tween stays dead
    EXPECT_FALSE(t->isPlaying());
    EXPECT_EQ(obj->transform()->localScale(), (Vec3{1.1f, 1.1f, 1.1f}));
}

TEST_F(TweenTest, PauseHoldsAndPlayResumes) {
    float v = 0;
    auto t = tweens().value(0, 10, 1, [&v](float x) { v = x; });
    t->setEase(Ease::Linear);
    run(0.25f);
    t->pause();
    EXPECT_FALSE(t->isPlaying());
    run(1);
    // The paused second must not count towards the duration; if it did, the tween would already
    // have reached 10.
    EXPECT_NEAR(v, 2.5f, 1e-3f);
    t->play();
    run(0.25f);
    EXPECT_NEAR(v, 5, 1e-3f);
}

TEST_F(TweenTest, KillStopsWhereItIsWithoutCompletion) {
    auto* a = tw.create("A");
    auto* b = tw.create("B");
    bool completed = false;
    auto ta = tweens().move(a, {10, 0, 0}, 1)->setEase(Ease::Linear)->onComplete([&completed] { completed = true; });
    auto tb = tweens().move(b, {10, 0, 0}, 1)->setEase(Ease::Linear);
    // Taken before the kill, because this is what a waiting sequence would hold. Killing sets both
    // done and failed, so a waiter is released and can tell this from a normal end.
    auto done = ta->completion();
    run(0.5f);
    // Killing by object returns how many tweens were stopped, and leaves the object where the last
    // frame put it, here halfway.
    EXPECT_EQ(tweens().kill(a), 1);
    run(1);
    EXPECT_NEAR(a->transform()->position().x, 5, 1e-3f);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(done->done);
    EXPECT_TRUE(done->failed);
    EXPECT_FLOAT_EQ(b->transform()->position().x, 10);  // the other object's tween went on
    EXPECT_TRUE(tb->isComplete());
}

TEST_F(TweenTest, KillByIdTakesOnlyMatchingIds) {
    auto* obj = tw.create("Obj");
    auto named = tweens().moveX(obj, 1, 1)->setId("general_Obj");
    auto numbered = tweens().moveY(obj, 1, 1)->setId(7);
    auto other = tweens().moveZ(obj, 1, 1)->setId("general_Other");
    // Ids are compared whole, so the shared "general_" prefix does not draw in the third tween,
    // and an id that matches nothing gives 0.
    EXPECT_EQ(tweens().killById("general_Obj"), 1);
    EXPECT_EQ(tweens().killById(8), 0);
    EXPECT_EQ(tweens().killById(7), 1);
    EXPECT_FALSE(named->isActive());
    EXPECT_FALSE(numbered->isActive());
    EXPECT_TRUE(other->isActive());
}

TEST_F(TweenTest, TweensOfADestroyedObjectDieQuietly) {
    auto* obj = tw.create("Garment");
    bool completed = false;
    tweens().move(obj, {5, 5, 0}, 1)->onComplete([&completed] { completed = true; });
    // Destroys the object with the tween under way. The two seconds that follow would be enough to
    // complete it, so the flag, and not the count alone, shows that it was dropped.
    run(0.2f);
    tw.world().destroy(obj);
    run(2);
    EXPECT_FALSE(completed);
    EXPECT_EQ(tweens().count(), 0u);
}

TEST_F(TweenTest, JumpFollowsArcsOverAStraightLine) {
    auto* obj = tw.create("Item");
    // Two hops of height 2 within one second, laid over a straight line from the origin to (4,
    // -2).
    tweens().jump(obj, {4, -2, 0}, 2, 2, 1)->setEase(Ease::Linear);
    // Peaks at a quarter and three quarters, back on the straight line at the half.
    struct Point {
        // Here at is the time since the previous point, not since the start, as the loop runs the
        // world on by that much each time.
        float at, x, y;
    };
    // At a quarter the line is at (1, -0.5) and the first hop at its peak, so y is 1.5; at the
    // half the hop has landed and y is the line's own -1.
    const std::vector<Point> path = {{0.25f, 1, -0.5f + 2}, {0.25f, 2, -1}, {0.25f, 3, -1.5f + 2}, {0.25f, 4, -2}};
    for (const auto& p : path) {
        run(p.at);
        EXPECT_NEAR(obj->transform()->position().x, p.x, 1e-3f);
        EXPECT_NEAR(obj->transform()->position().y, p.y, 1e-3f);
    }
}

TEST_F(TweenTest, JumpWithTheDefaultEaseEndsOnTarget) {
    auto* obj = tw.create("Bill");
    obj->transform()->setPosition({-3, 1, 0});
    auto t = tweens().jump(obj, {6.16f, -1.27f, 0}, 1, 1, 0.5f);
    float highest = -100;
    // Thirty frames are exactly the half second of the jump. The height is read after each one,
    // since the peak comes somewhere in between.
    for (int i = 0; i < 30; ++i) {
        tw.frames(1);
        highest = std::max(highest, obj->transform()->position().y);
    }
    EXPECT_TRUE(t->isComplete());
    EXPECT_EQ(obj->transform()->position(), (Vec3{6.16f, -1.27f, 0}));
    EXPECT_GT(highest, 1.0f);  // rose above the start before coming down
}

TEST_F(TweenTest, RotationTakesTheShortestWayUnlessAskedOtherwise) {
    auto* obj = tw.create("Wheel");
    obj->transform()->setEulerAngles({0, 0, 350});
    tweens().rotate(obj, 10, 1)->setEase(Ease::Linear);
    run(0.5f);
    // From 350 to 10 the short way is 20 degrees forwards, so the half is at 360; going back the
    // long way would pass 180. The remainder lets an angle given as 360 count as 0.
    EXPECT_NEAR(std::fmod(obj->transform()->eulerAngles().z, 360.0f), 0, 1e-2f);

    auto* spinner = tw.create("Spinner");
    // By the shortest way, 0 to 720 would be no turn at all. Beyond360 keeps both full turns, and
    // the angle read back is not wrapped.
    tweens().rotate(spinner, 720, 1, RotateMode::Beyond360)->setEase(Ease::Linear);
    run(0.5f);
    EXPECT_NEAR(spinner->transform()->eulerAngles().z, 360, 1e-2f);
}

TEST_F(TweenTest, ColourGoesThroughTheSetter) {
    // A type local to this test with nothing but a public color member, which shows that the tween
    // needs no particular engine component.
    struct Tinted : Component {
        Color color{1, 1, 1, 1};
    };
    auto* obj = tw.create("Label");
    auto* label = obj->addComponent<Tinted>();
    tweens().color(label, Color{0, 0, 0, 1}, 1)->setEase(Ease::Linear);
    run(0.5f);
    EXPECT_NEAR(label->color.r, 0.5f, 1e-3f);
    EXPECT_NEAR(label->color.a, 1, 1e-6f);
    EXPECT_EQ(tweens().kill(obj), 1);  // tied to the label's object
}

TEST_F(TweenTest, TweenMadeInACompletionCallbackChainsOn) {
    auto* cart = tw.create("Cart");
    // The callback adds a tween as another one finishes, so the tween store must cope with growing
    // at that moment.
    tweens().scale(cart, {1.1f, 1.1f, 0}, 0.5f)->setEase(Ease::OutElastic)->onComplete([this, cart] {
        tweens().scale(cart, {1, 1, 0}, 0.25f);
    });
    run(0.5f);
    EXPECT_NEAR(cart->transform()->localScale().x, 1.1f, 1e-4f);
    // Slightly longer than the second tween's 0.25 s, leaving room for it to begin a frame after
    // the callback.
    run(0.3f);
    EXPECT_NEAR(cart->transform()->localScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(tweens().count(), 0u);
}

TEST_F(TweenTest, LoopCallbacksAndOnStartFollowTheTutorialPattern) {
    // A hand shown when its delayed tween starts and hidden after three restarting loops.
    auto* hand = tw.create("Hand");
    // The tween has to run on while its object is inactive, since its own onStart is what switches
    // the object on.
    hand->setActive(false);
    int loopsSeen = 0;
    tweens()
        .move(hand, {3, 1, 0}, 2.2f)
        ->setEase(Ease::InOutSine)
        ->setLoops(3)
        ->setDelay(3)
        ->onStart([hand] { hand->setActive(true); })
        ->onLoopComplete([&loopsSeen] { ++loopsSeen; })
        ->onComplete([hand] { hand->setActive(false); });
    run(2.9f);
    EXPECT_FALSE(hand->activeSelf());
    run(0.2f);
    EXPECT_TRUE(hand->activeSelf());
    // This brings the time to 9.7 s, just past the end at 3 + 3 * 2.2 = 9.6 s. The last loop also
    // reports to onLoopComplete, hence three calls and not two.
    run(6.6f);
    EXPECT_EQ(loopsSeen, 3);
    EXPECT_FALSE(hand->activeSelf());
}

TEST_F(TweenTest, SequenceAwaitsCompletion) {
    struct Waiter : Component {
        bool done = false;
        // The pointer is taken by value so that the coroutine keeps its own copy; the caller's
        // temporary is gone long before the wait is over.
        Sequence go(TweenPtr t) {
            co_await waitFor(t->completion());
            done = true;
        }
    };
    auto* obj = tw.create("Obj");
    auto* w = obj->addComponent<Waiter>();
    w->startSequence("go", w->go(tweens().moveX(obj, 1, 0.5f)));
    run(0.5f);
    EXPECT_FALSE(w->done);  // completed in this frame's tween phase, after the sequences
    tw.frames(1);
    EXPECT_TRUE(w->done);
}

TEST_F(TweenTest, MissingObjectGivesAnInertTweenAndAWarning) {
    // Without an object the call still returns a tween, not null, so chained setters work and
    // callers need no check of their own.
    auto t = tweens().move(nullptr, {1, 1, 0}, 1)->setEase(Ease::InQuad)->setLoops(2)->onComplete([] {});
    EXPECT_FALSE(t->isActive());
    EXPECT_TRUE(Log::contains("tween move: no object given", LogLevel::Warning));
    EXPECT_EQ(tweens().count(), 0u);
    run(0.1f);
}

TEST_F(TweenTest, EndlessTweenWithoutDurationPlaysOnce) {
    float v = 0;
    // With no duration, endless loops could never use up any time. The tween is therefore played
    // once to its end value, with a warning.
    auto t = tweens().value(0, 1, 0, [&v](float x) { v = x; });
    t->setLoops(-1);
    run(0.1f);
    EXPECT_TRUE(t->isComplete());
    EXPECT_FLOAT_EQ(v, 1);
    EXPECT_TRUE(Log::contains("endless loops", LogLevel::Warning));
}

}  // namespace
