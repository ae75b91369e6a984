// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"

using eng::GameObject;

using namespace eng;

namespace {

// Loads skeletons through SkeletonData, the game's own from their resource names and the others
// from JSON written in the tests, and checks both the result and the log. The shared rule is that
// a bad entry is reported with its path in the JSON and left out while the rest still loads, and
// that a wholly unreadable file gives an empty skeleton, not a null one. Each test makes its
// TestWorld before it loads anything. The table built from this struct drives the test of the
// shipped skeletons.
struct ShippedSkeleton {
    std::string path;
    std::string slot;
    std::string loopAnimation;
    // Zero means that no exact length is asked for; the loop animation must then only be longer
    // than 0.
    float loopSeconds;
    std::string playAnimation;
    float playSeconds;
};

// Gives 14 entries: balloon_0 to balloon_4, toy_0 to toy_7 and the button.
std::vector<ShippedSkeleton> shippedSkeletons() {
    std::vector<ShippedSkeleton> all;
    for (int i = 0; i < 5; ++i) all.push_back({"skeletons/balloon_" + std::to_string(i), "balloon-1", "normal", 2.0f, "accion", 0.35f});
    for (int i = 0; i < 8; ++i) all.push_back({"skeletons/toy_" + std::to_string(i), "toy", "normal", 0, "accion", 1.2f});
    all.push_back({"skeletons/button", "button", "idle", 0, "button", 0.25f});
    return all;
}

}  // namespace

TEST(SkeletonData, ShippedSkeletonsLoadCleanlyWithWhatTheGameAsksFor) {
    TestWorld tw;
    for (const auto& s : shippedSkeletons()) {
        SCOPED_TRACE(s.path);
        auto data = SkeletonData::load(s.path);
        // findSlot gives an index, or a negative number when there is no such slot, so 0 is a
        // valid find.
        EXPECT_GE(data->findSlot(s.slot), 0);
        auto loop = data->findAnimation(s.loopAnimation);
        auto play = data->findAnimation(s.playAnimation);
        // Stops the test here because the lines below read through both pointers.
        ASSERT_TRUE(loop && play);
        if (s.loopSeconds > 0) {
            EXPECT_FLOAT_EQ(loop->duration, s.loopSeconds);
        }
        EXPECT_GT(loop->duration, 0.0f);
        EXPECT_FLOAT_EQ(play->duration, s.playSeconds);
    }
    // Checked after the loop, so one error or warning from any of the skeletons fails the test.
    EXPECT_EQ(Log::count(LogLevel::Error), 0);
    EXPECT_EQ(Log::count(LogLevel::Warning), 0);
    // The button's face is given at run time.
    auto button = SkeletonData::load("skeletons/button");
    // The slot still has an attachment entry, only without a sprite.
    EXPECT_EQ(button->slots[button->findSlot("button")].attachments[0].sprite, nullptr);
}

TEST(SkeletonData, LoadsOnceAndShares) {
    TestWorld tw;
    // Compares the pointers, not the contents. Both results are alive during the comparison, so
    // this says nothing about how long an unused skeleton is kept.
    EXPECT_EQ(SkeletonData::load("skeletons/toy_3"), SkeletonData::load("skeletons/toy_3"));
}

TEST(SkeletonData, EveryMalformedEntryIsReportedWithItsPlaceAndLeftOut) {
    TestWorld tw;
    // One mistake can cause another: "arm" is dropped for its unknown parent, so the slot "lost"
    // that hangs on it is dropped too. Only "root" and the first "body" remain as bones.
    auto data = SkeletonData::parse(R"({
        "bones": [
            {"name": "root"},
            {"parent": "root"},
            {"name": "arm", "parent": "nobody"},
            {"name": "body", "parent": "root", "x": "left", "y": 40, "rotation": 1e39},
            {"name": "body"}
        ],
        "slots": [
            {"name": "lost", "bone": "arm"},
            {"name": "face", "bone": "body", "attachment": "sprites/fx/none", "color": "red"},
            {"name": "star", "bone": "body", "attachment": "sprites/fx/star", "attachments": {"dot": "sprites/fx/dot"}}
        ],
        "animations": {
            "accion": {
                "bones": {
                    "body": {
                        "rotate": [{"time": 0, "value": 0}, {"time": 0.5, "value": 10, "curve": "wobbly"},
                                   {"time": 0.6, "value": "ten"}, {"time": 0.4, "value": 5}, {"time": 1, "value": 0}],
                        "twist": []
                    },
                    "nobody": {"rotate": []}
                },
                "slots": {
                    "star": {"color": [{"time": 0, "value": "#12"}],
                             "attachment": [{"time": 0, "value": "dot"}, {"time": 0.2, "value": "ghost"}]}
                }
            },
            "broken": 3
        }
    })", "skeletons/test");

    // Indices in these lines are positions in the JSON, not in the loaded lists: "body" is
    // bones[3] here but data->bones[1] below. The number 1e39 gives two lines, as it is first left
    // out for being beyond a float (about 3.4e38) and the field then has no number.
    const char* expected[] = {
        "skeleton skeletons/test: bones[1].name: expected a name",
        "skeleton skeletons/test: bones[2].parent: no bone named nobody",
        "skeleton skeletons/test: bones[3].x: expected a number",
        "skeleton skeletons/test: bones[3].rotation: the number 1e+39 is beyond what the game can hold; left out",
        "skeleton skeletons/test: bones[3].rotation: expected a number",
        "skeleton skeletons/test: bones[4].name: a bone named body exists already",
        "skeleton skeletons/test: slots[0].bone: no bone named arm",
        "skeleton skeletons/test: slots[1].color: expected a colour",
        "skeleton skeletons/test: slots[1].attachment: no sprite sprites/fx/none",
        "skeleton skeletons/test: animations.accion.bones.body.rotate[1].curve: expected",
        "skeleton skeletons/test: animations.accion.bones.body.rotate[2]: expected a number",
        "skeleton skeletons/test: animations.accion.bones.body.rotate[3].time: earlier than the key before it",
        "skeleton skeletons/test: animations.accion.bones.body.twist: no such timeline",
        "skeleton skeletons/test: animations.accion.bones.nobody: no bone named nobody",
        "skeleton skeletons/test: animations.accion.slots.star.color[0]: expected a colour",
        "skeleton skeletons/test: animations.accion.slots.star.attachment[1]: no attachment or sprite named ghost",
        "skeleton skeletons/test: animations.broken: expected",
    };
    for (const char* line : expected) EXPECT_TRUE(Log::contains(line, LogLevel::Error)) << line;
    // Together with the loop above this rules out extra reports: all 17 lines are there and there
    // are exactly 17 errors.
    EXPECT_EQ(Log::count(LogLevel::Error), static_cast<int>(std::size(expected)));

    // What was sound still loads: the bone keeps its good fields, the slot keeps its bone.
    ASSERT_EQ(data->bones.size(), 2u);
    // The unreadable "left" falls back to 0 without costing the bone its y of 40.
    EXPECT_FLOAT_EQ(data->bones[1].x, 0);
    EXPECT_FLOAT_EQ(data->bones[1].y, 40);
    EXPECT_FLOAT_EQ(data->bones[1].rotation, 0);  // 1e39 would have been an infinite turn
    ASSERT_EQ(data->slots.size(), 2u);
    // slots[0] is "face", since "lost" was left out. Its missing sprite leaves an attachment with
    // a null sprite, and the slot stays.
    EXPECT_EQ(data->slots[0].attachments[0].sprite, nullptr);
    auto accion = data->findAnimation("accion");
    ASSERT_TRUE(accion);
    ASSERT_EQ(accion->bones.size(), 1u);
    // The key with the unknown curve is kept, while "ten" and the key at 0.4, which comes after
    // 0.5, are dropped.
    EXPECT_EQ(accion->bones[0].keys.size(), 3u);  // times 0, 0.5 and 1
    // The JSON gives no duration, so it comes from the last key, at 1 s.
    EXPECT_FLOAT_EQ(accion->duration, 1.0f);
    ASSERT_EQ(accion->attachments.size(), 1u);
    EXPECT_EQ(accion->attachments[0].keys.size(), 1u);
    EXPECT_EQ(data->findAnimation("broken"), nullptr);
}

TEST(SkeletonData, AFileOfTwoHundredThousandBonesStopsAtTheLimitAndLooksUpByName) {
    // A chain of 200,000 bones (8 MB) once froze the game on a name lookup per bone.
    TestWorld tw;
    std::string text = R"({"bones": [{"name": "b0"})";
    // Each bone names the one before it as its parent, so every entry needs a lookup by name.
    for (int i = 1; i < 200000; ++i) text += R"(, {"name": "b)" + std::to_string(i) + R"(", "parent": "b)" + std::to_string(i - 1) + "\"}";
    // The slot and the animation use only bones below the limit, b999 and b500, so neither adds an
    // error of its own.
    text += R"(], "slots": [{"name": "s", "bone": "b999", "attachment": null}],
               "animations": {"spin": {"bones": {"b500": {"rotate": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]}}}}})";
    auto data = SkeletonData::parse(text, "skeletons/chain");
    ASSERT_EQ(data->bones.size(), SkeletonData::MAX_BONES);
    EXPECT_EQ(data->findBone("b999"), 999);
    EXPECT_EQ(data->bones[999].parent, 998);
    EXPECT_EQ(data->findBone("b1000"), -1);
    EXPECT_EQ(data->findSlot("s"), 0);
    // One line stands for all 199,000 bones left out, not one line each.
    EXPECT_EQ(Log::count(LogLevel::Error), 1);
    EXPECT_TRUE(Log::contains("skeleton skeletons/chain: bones[1000]: more than 1000 bones; the rest are left out",
                              LogLevel::Error));
    ASSERT_NE(data->findAnimation("spin"), nullptr);
    // The timeline holds the bone's index, not its name.
    EXPECT_EQ(data->findAnimation("spin")->bones[0].bone, 500);
}

TEST(SkeletonData, BrokenOrMissingFilesGiveAnEmptySkeletonThatIsSafeToUse) {
    TestWorld tw;
    EXPECT_TRUE(SkeletonData::parse("{\"bones\": [", "skeletons/cut")->bones.empty());
    EXPECT_TRUE(Log::contains("skeleton skeletons/cut: not valid JSON", LogLevel::Error));
    // This is valid JSON, but a list where an object is needed, so it is reported differently from
    // the cut text above.
    EXPECT_TRUE(SkeletonData::parse("[1, 2]", "skeletons/list")->animations.empty());
    EXPECT_TRUE(Log::contains("skeleton skeletons/list: expected {", LogLevel::Error));

    GameObject* obj = tw.create("Ghost");
    obj->transform()->setPosition({3, 2, 0});
    auto* anim = obj->addComponent<SkeletonAnimation>();
    // Set before setSkeleton, which then looks for the animation and logs the warning checked
    // below.
    anim->animationName = "normal";
    anim->setSkeleton("skeletons/no_such_skeleton");
    EXPECT_TRUE(Log::contains("skeleton skeletons/no_such_skeleton: no such resource", LogLevel::Error));
    EXPECT_TRUE(Log::contains("no animation named normal", LogLevel::Warning));
    EXPECT_EQ(anim->state().setAnimation(0, "accion", false), nullptr);
    EXPECT_EQ(anim->findSlot("balloon-1"), nullptr);
    // Runs half a second of frames to show that updating copes with a skeleton without bones.
    tw.seconds(0.5f);
    // With nothing to draw, the bounds are an empty rectangle at the object's position.
    EXPECT_EQ(anim->skeletonBounds(), (Rect{3, 2, 0, 0}));
}
