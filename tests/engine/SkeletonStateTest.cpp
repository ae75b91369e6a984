// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "TestWorld.h"
#include "engine/scene/SceneReader.h"
#include "engine/skeleton/SkeletonAnimation.h"

using eng::Color;
using eng::Component;
using eng::GameObject;

using namespace eng;

namespace {

// Reaches the skeleton in its own creation step, as the game's balloon does; it is listed before
// the skeleton on its object, so it runs first.
struct Tinter : Component {
    TOYSHOP_COMPONENT(Tinter)
    Color tint;
    int completions = 0;
    // Ties the "tint" key of the scene JSON in the last test to the member.
    static void describe(Fields<Tinter>& f) { f("tint", &Tinter::tint); }
    void awake() override {
        auto* anim = getComponent<SkeletonAnimation>();
        // Neither pointer is checked, so the object must also have a SkeletonAnimation whose
        // skeleton has a "balloon-1" slot, and that skeleton must be ready when asked for here.
        anim->findSlot("balloon-1")->color = tint;
        // The listener holds this component's address, so the component must live as long as the
        // state can still call it.
        anim->state().addCompleteListener([this](TrackEntry&) { ++completions; });
    }
};
TOYSHOP_REGISTER(Tinter)

// A balloon as the game uses it: "normal" loops every 2 s, "accion" plays once in 0.35 s.
class SkeletonState : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* obj = tw.create("Balloon");
        anim = obj->addComponent<SkeletonAnimation>();
        anim->setSkeleton("skeletons/balloon_0");
        // Records completions from every track in the order they happen; the tests compare this
        // list to see both what ended and how often.
        anim->state().addCompleteListener([this](TrackEntry& e) { completed.push_back(e.animationName); });
    }

    TestWorld tw;
    SkeletonAnimation* anim = nullptr;
    std::vector<std::string> completed;
};

}  // namespace

TEST_F(SkeletonState, AOnePlayEntryCompletesOnceAndHoldsItsLastPose) {
    // Covers both kinds of callback: the entry's own onComplete runs before the listeners on the
    // state.
    auto entry = anim->state().setAnimation(0, "accion", false);
    ASSERT_TRUE(entry);
    std::vector<std::string> order;
    entry->onComplete = [&](TrackEntry& e) { order.push_back("entry " + e.animationName); };
    anim->state().addCompleteListener([&](TrackEntry& e) { order.push_back("state " + e.animationName); });

    tw.seconds(0.3f);
    EXPECT_TRUE(completed.empty());
    // At 2.3 s in all, a looping entry of 0.35 s would have completed six times; this one must do
    // so once.
    tw.seconds(2.0f);
    EXPECT_EQ(completed, std::vector<std::string>{"accion"});
    EXPECT_EQ(order, (std::vector<std::string>{"entry accion", "state accion"}));
    EXPECT_TRUE(entry->isComplete());
    // A finished entry stays on its track, which is why its last pose holds.
    EXPECT_EQ(anim->state().current(0), entry);
    EXPECT_EQ(anim->findSlot("balloon-1")->current(), nullptr);  // the burst hid the balloon
}

TEST_F(SkeletonState, ALoopingEntryCompletesAtTheEndOfEveryLoop) {
    anim->state().setAnimation(0, "normal", true);
    tw.seconds(1.9f);
    EXPECT_TRUE(completed.empty());
    tw.seconds(0.2f);
    EXPECT_EQ(completed.size(), 1u);
    // Loops end at 2 s and 4 s and the next would end at 6 s, so there are two completions, and
    // 5.1 - 4 leaves 1.1 s into the third loop.
    tw.seconds(3.0f);  // 5.1 s in all
    EXPECT_EQ(completed, (std::vector<std::string>{"normal", "normal"}));
    EXPECT_NEAR(anim->state().current(0)->animationTime(), 1.1f, 1e-3f);
}

TEST_F(SkeletonState, SetAnimationReplacesTheEntryWhichThenNeverCompletes) {
    auto burst = anim->state().setAnimation(0, "accion", false);
    // Stops well short of the 0.35 s that "accion" needs, so it is replaced while still playing.
    tw.seconds(0.1f);
    auto normal = anim->state().setAnimation(0, "normal", true);
    tw.seconds(1.0f);
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(burst->completions, 0);
    EXPECT_EQ(anim->state().current(0), normal);
    // The new entry counts from its own start, so the 0.1 s spent on the old one is not included.
    EXPECT_NEAR(normal->time, 1.0f, 1e-3f);
}

TEST_F(SkeletonState, AnUnknownNameWarnsAndLeavesTheTrackAsItWas) {
    auto normal = anim->state().setAnimation(0, "normal", true);
    // Both calls give null for an unknown name, so a caller must check the result before using the
    // entry.
    EXPECT_EQ(anim->state().setAnimation(0, "jump", false), nullptr);
    EXPECT_EQ(anim->state().addAnimation(0, "jump", false), nullptr);
    EXPECT_TRUE(Log::contains("skeleton skeletons/balloon_0: setAnimation: no animation named jump", LogLevel::Warning));
    EXPECT_EQ(anim->state().current(0), normal);
}

TEST_F(SkeletonState, AQueuedEntryFollowsTheEndOfThePreviousOneAfterItsDelay) {
    anim->state().setAnimation(0, "accion", false);
    // The delay counts from the end of "accion", not from this call: 0.35 + 0.1 puts the start at
    // 0.45 s.
    auto next = anim->state().addAnimation(0, "normal", true, 0.1f);
    tw.seconds(0.4f);
    EXPECT_NE(anim->state().current(0), next);
    tw.seconds(0.2f);  // 0.6 s: started at 0.45 s
    EXPECT_EQ(anim->state().current(0), next);
    // 0.6 - 0.45 = 0.15 s. The first 2 s loop is far from its end, so only "accion" has completed.
    EXPECT_NEAR(next->time, 0.15f, 1e-3f);
    EXPECT_EQ(completed, std::vector<std::string>{"accion"});

    // On an empty track it waits for its delay, then plays.
    auto later = anim->state().addAnimation(1, "accion", false, 0.5f);
    tw.seconds(0.25f);
    // A waiting entry has a negative time, which rises to 0 as its delay runs out.
    EXPECT_LT(later->time, 0.0f);
    // Now 0.9 s after queueing, past the 0.5 s delay plus the 0.35 s play. "normal" on track 0 is
    // only at 1.05 s of its 2 s, so it adds nothing to the list.
    tw.seconds(0.65f);
    EXPECT_EQ(completed, (std::vector<std::string>{"accion", "accion"}));
}

TEST_F(SkeletonState, AListenerMayPlayTheNextAnimationAndEveryListenerHearsTheCompletion) {
    // What a toy does: back to its idle loop when its action ends.
    int heard = 0;
    anim->state().addCompleteListener([this](TrackEntry& e) {
        // The name check matters, as this listener also hears "normal" complete and would
        // otherwise restart it at each loop.
        if (e.animationName == "accion") anim->state().setAnimation(0, "normal", true);
    });
    // Added after the listener that replaces the entry, to show that the change does not cut the
    // round of calls short.
    anim->state().addCompleteListener([&](TrackEntry&) { ++heard; });
    anim->state().setAnimation(0, "accion", false);
    tw.seconds(0.5f);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(anim->state().current(0)->animationName, "normal");
    // "accion" ends with the slot empty, so a sprite here means that the new animation started
    // again from the setup pose.
    EXPECT_NE(anim->findSlot("balloon-1")->current(), nullptr);
}

TEST_F(SkeletonState, ClearingATrackReturnsToTheSetupPoseAndDisabledSkeletonsStandStill) {
    anim->state().setAnimation(0, "normal", true);
    tw.seconds(0.5f);
    Bone* balloon = anim->findBone("balloon");
    EXPECT_NE(balloon->rotation, 0.0f);
    anim->state().clearTrack(0);
    // The pose is worked out during a frame, so one must run before the bone is read.
    tw.frames(1);
    EXPECT_FLOAT_EQ(balloon->rotation, 0.0f);
    EXPECT_EQ(anim->state().current(0), nullptr);

    auto entry = anim->state().setAnimation(0, "normal", true);
    anim->gameObject()->setActive(false);
    tw.seconds(1.0f);
    // Time spent inactive is not caught up later: the entry is still at 0 and moves on only with
    // the next active frame.
    EXPECT_FLOAT_EQ(entry->time, 0.0f);
    anim->gameObject()->setActive(true);
    tw.frames(1);
    EXPECT_GT(entry->time, 0.0f);
}

TEST_F(SkeletonState, SceneFieldsAndTemplateCopiesEachGetTheirOwnSkeleton) {
    // The template is inactive and serves only as a source for copies. Tinter is listed before
    // SkeletonAnimation, so its awake is the first to ask for the skeleton.
    auto roots = SceneReader::build(tw.world(), nlohmann::json::parse(R"({"objects": [
      {"name": "Template", "active": false, "components": [
        {"type": "Tinter", "tint": "#FF0000FF"},
        {"type": "SkeletonAnimation", "skeleton": "skeletons/balloon_1", "animation": "normal", "loop": true,
         "timeScale": 2, "color": "#FFFFFF80", "sortingOrder": 7}]}]})"), "Test");
    EXPECT_EQ(Log::count(LogLevel::Error), 0);
    GameObject* tmpl = roots[0];
    GameObject* copy = instantiate(tmpl, nullptr);
    copy->setActive(true);
    auto* anim = copy->getComponent<SkeletonAnimation>();
    EXPECT_EQ(anim->sortingOrder, 7);
    EXPECT_NEAR(anim->color.a, 128 / 255.0f, 1e-6f);
    EXPECT_EQ(anim->findSlot("balloon-1")->color, (Color{1, 0, 0, 1}));
    // Painting this copy's slot blue sets up the check below that a second copy still gets the
    // template's red.
    anim->findSlot("balloon-1")->color = Color{0, 0, 1, 1};

    // 2.1 s at a time scale of 2 is 4.2 s of animation, which passes the loop ends at 2 s and 4 s.
    tw.seconds(2.1f);  // twice as fast: two loops of the 2 s "normal"
    EXPECT_EQ(copy->getComponent<Tinter>()->completions, 2);
    EXPECT_EQ(anim->state().current(0)->animationName, "normal");
    GameObject* second = instantiate(tmpl, nullptr);
    second->setActive(true);
    EXPECT_EQ(second->getComponent<SkeletonAnimation>()->findSlot("balloon-1")->color, (Color{1, 0, 0, 1}));
    // The copy's completions are counted on the copy alone; the template has played nothing.
    EXPECT_EQ(tmpl->getComponent<Tinter>()->completions, 0);
}
