// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneManager.h"
#include "scenes/FadeLocalTransition.h"
#include "scenes/FadeTransition.h"

using eng::GameObject;
using eng::Ref;

namespace {
// Drives the two screen curtains through real frames and counts their callbacks: one when the
// screen is covered, one when it is clear again. The helper runs a frame after building a curtain,
// which then rests hidden until BeginFade. FadeLocalTransition closes and opens by itself, while a
// local FadeTransition stays closed until forceFadeIn. A FadeTransition that is not local spans a
// scene load and then destroys its object.
struct FadeTest : ::testing::Test {
    TestWorld tw;
    template <class T>
    T* curtain() {
        auto* o = tw.create("Curtain");
        T* f = o->addComponent<T>();
        f->fadeOutTexture = eng::Assets::instance().sprite("sprites/fx/dot");
        tw.frames(1);  // hides itself before its first frame
        return f;
    }
};
}  // namespace

TEST_F(FadeTest, LocalFadeClosesCallsBackAndOpensByItself) {
    auto* f = curtain<FadeLocalTransition>();
    EXPECT_FALSE(f->gameObject()->activeSelf());
    EXPECT_TRUE(f->isComplete());
    int covered = 0, clear = 0;
    f->onFadeOut([&] { ++covered; });
    f->onFadeComplete([&] { ++clear; });
    ASSERT_TRUE(f->BeginFade());
    EXPECT_FALSE(f->isComplete());
    EXPECT_FALSE(f->BeginFade());  // refused while running
    int framesToCover = 0;
    // The limit of 200 frames turns a callback that never comes into a failed check instead of a
    // hang.
    while (covered == 0 && framesToCover < 200) {
        tw.frames(1);
        ++framesToCover;
    }
    EXPECT_EQ(covered, 1);
    // At 60 frames a second the tolerance admits 31 to 36 frames: 31 / 60 is 0.517 and 36 / 60 is
    // 0.6, both within 0.51 to 0.61.
    EXPECT_NEAR(framesToCover / 60.0f, 0.56f, 0.05f);  // about 0.6 s, as tuned
    tw.seconds(1.0f);
    EXPECT_EQ(clear, 1);
    EXPECT_TRUE(f->isComplete());
    EXPECT_FALSE(f->gameObject()->activeSelf());
    EXPECT_TRUE(f->BeginFade());  // reusable
}

TEST_F(FadeTest, HugeFrameTimesStillReachBothEnds) {
    auto* f = curtain<FadeLocalTransition>();
    int covered = 0, clear = 0;
    f->onFadeOut([&] { ++covered; });
    f->onFadeComplete([&] { ++clear; });
    f->BeginFade();
    tw.platform.resize(1920, 1080);
    // One step is longer than a whole fade, so an end could be jumped over or reported twice;
    // exactly one call of each is required.
    for (int i = 0; i < 3; ++i) tw.world().step(5.0f);
    EXPECT_EQ(covered, 1);
    EXPECT_EQ(clear, 1);
}

TEST_F(FadeTest, LocalSceneFadeWaitsCoveredUntilForcedOpen) {
    auto* f = curtain<FadeTransition>();
    f->isLocal = true;
    int covered = 0, clear = 0;
    f->onFadeOut([&] { ++covered; });
    f->onFadeComplete([&] { ++clear; });
    f->BeginFade();
    tw.seconds(5.0f);
    EXPECT_EQ(covered, 1);
    EXPECT_FLOAT_EQ(f->alpha, 1.0f);
    f->forceFadeIn();
    tw.seconds(1.0f);
    EXPECT_EQ(clear, 1);
    EXPECT_FALSE(f->gameObject()->activeSelf());
}

TEST_F(FadeTest, ForceFadeInWhileClosingNeverCovers) {
    auto* f = curtain<FadeTransition>();
    f->isLocal = true;
    int covered = 0, clear = 0;
    f->onFadeOut([&] { ++covered; });
    f->onFadeComplete([&] { ++clear; });
    f->BeginFade();
    tw.frames(10);
    f->forceFadeIn();
    tw.seconds(1.0f);
    EXPECT_EQ(covered, 0);
    EXPECT_EQ(clear, 1);
}

TEST_F(FadeTest, SceneChangeFadeSurvivesTheLoadOpensAndRemovesItself) {
    auto* f = curtain<FadeTransition>();
    // A Ref turns false once its object is destroyed, where a raw pointer would dangle.
    Ref<GameObject> obj(f->gameObject());
    int clear = 0;
    auto& scenes = eng::SceneManager::of(tw.world());
    scenes.setSceneNames({"Main"});
    // Loading starts from the covered callback, so the scenes swap behind the closed curtain.
    f->onFadeOut([&] { scenes.loadScene("Main"); });
    f->onFadeComplete([&] { ++clear; });
    f->BeginFade();
    tw.seconds(3.0f);
    EXPECT_FALSE(obj);  // destroyed once clear in the new scene
    EXPECT_EQ(clear, 0);
    EXPECT_EQ(scenes.currentScene(), "Main");
}
