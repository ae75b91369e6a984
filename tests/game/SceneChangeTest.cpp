// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include <nlohmann/json.hpp>

#include "TempResources.h"
#include "TestWorld.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/SceneManager.h"
#include "scenes/ChangeScene.h"
#include "scenes/FadeTransition.h"
#include "scenes/LoadIntro.h"
#include "scenes/LoadScreen.h"
#include "scenes/OpenPanel.h"
#include "scenes/SceneLoader.h"
#include "scenes/SoundEffects.h"

using eng::Color;
using eng::GameObject;
using eng::Ref;

namespace {

// The tests here change scenes in a world whose scene files are written for the test. Most create
// their objects, run one frame so that the components start, and then act. Errors are checked test
// by test, since some tests provoke them.
struct SceneChangeTest : ::testing::Test {
    TestWorld tw;
    TempResources res;  // after the world, which points the assets at the shipped resources
    eng::SceneManager& scenes() { return eng::SceneManager::of(tw.world()); }
    void SetUp() override {
        res.write("Model/scenes/Next.json", R"({"objects": [{"name": "Arrived"}]})");
        // The brackets are left open on purpose: the file exists and can be read, but it does not
        // parse.
        res.write("Model/scenes/Broken.json", R"({"objects": [{"name": "Half")");
        // The place in this list is the scene's number, so 1 means Next and 9 is beyond the end.
        scenes().setSceneNames({"Here", "Next", "Broken"});
        eng::AudioLog::clear();
    }
    // The fields are set before the component's first frame, in which it reads them and makes its
    // button. Callers therefore run a frame before they tap.
    ChangeScene* button(bool curtain, GameObject* fade = nullptr, bool runOnClick = true) {
        auto* o = tw.create("Button");
        auto* c = o->addComponent<ChangeScene>();
        c->sceneName = "Next";
        c->hasFadeTransition = curtain;
        c->runOnClick = runOnClick;
        c->fade = fade;
        c->sound = testClip("sounds/key_click", 0.1f);
        return c;
    }
    // A tap on the button, inside a frame as a real one comes.
    void tap(ChangeScene* c) {
        // The call is put off into the next frame, and the Ref guards it in case the component is
        // gone by then.
        Ref<ChangeScene> ref(c);
        tw.world().invoke(c, "tap", 0, [ref] {
            if (ref) ref->button->click();
        });
        tw.frames(1);
    }
    // The limit of 300 frames, five seconds, turns a load that never comes into a failed
    // expectation instead of a test that hangs. The return value is the number of frames it took.
    int runUntilScene(const std::string& name, int maxFrames = 300) {
        int n = 0;
        while (scenes().currentScene() != name && n < maxFrames) {
            tw.frames(1);
            ++n;
        }
        return n;
    }
};

}  // namespace

// The curtain closes over the old scene, the scene changes behind it, and the same curtain opens
// over the new one. So the copy made from the template has to outlive the change, while the button
// and the template go with their scene.
TEST_F(SceneChangeTest, BehindTheCurtainTheSceneLoadsWhenCoveredAndTheCurtainOpensThereAndGoes) {
    auto* tmpl = tw.create("Curtain");
    tmpl->addComponent<FadeTransition>();
    auto* c = button(true, tmpl);
    tw.frames(1);
    ASSERT_NE(c->button, nullptr);
    tap(c);
    tap(c);  // during the fade: the click sound again, no second fade
    // Two plays show that the second tap did arrive; the single curtain found later shows that it
    // started nothing new.
    EXPECT_EQ(eng::AudioLog::plays().size(), 2u);
    int frames = runUntilScene("Next");
    EXPECT_NEAR(frames / 60.0f, 0.6f, 0.1f);  // the curtain closed first
    EXPECT_NE(tw.world().findAny("Arrived"), nullptr);
    EXPECT_EQ(tw.world().findAny("Button"), nullptr);
    auto curtains = tw.world().findObjectsOfType<FadeTransition>(true);
    ASSERT_EQ(curtains.size(), 1u);  // the copy came along, the template stayed behind
    // A direction of -1 is the opening one: the curtain has turned round by the time the new scene
    // is there.
    EXPECT_EQ(curtains[0]->fadeDir, -1);
    tw.seconds(1.0f);
    EXPECT_TRUE(tw.world().findObjectsOfType<FadeTransition>(true).empty());
    EXPECT_EQ(eng::Log::count(eng::LogLevel::Error), 0);
}

TEST_F(SceneChangeTest, WithoutACurtainTheClickLoadsAtOnceAndRunOnClickOffAddsNoButton) {
    auto* c = button(false);
    int before = 0;
    c->beforeChange.addListener([&] { ++before; });
    tw.frames(1);
    // The tap runs a single frame, so the sound, the listener and the change of scene must all fit
    // into it.
    tap(c);
    EXPECT_TRUE(eng::AudioLog::played("key_click"));  // the same frame as the load
    EXPECT_EQ(before, 1);
    EXPECT_EQ(scenes().currentScene(), "Next");

    auto* quiet = tw.create("Quiet")->addComponent<ChangeScene>();
    quiet->runOnClick = false;
    quiet->sceneName = "Here";
    tw.frames(1);
    // The field alone would not prove it, so the object is also searched for a button component.
    EXPECT_EQ(quiet->button, nullptr);
    EXPECT_EQ(quiet->gameObject()->getComponent<eng::UIButton>(), nullptr);
}

// The object given as the curtain has no FadeTransition. That is reported once, when the button
// starts, and from then on neither a tap nor a direct load changes the scene.
TEST_F(SceneChangeTest, ACurtainAskedForButMissingIsOneErrorAndChangesNothing) {
    auto* c = button(true, tw.create("NotACurtain"));
    tw.frames(1);
    EXPECT_TRUE(eng::Log::contains("Button: Add FadeTransition obj, or unselect hasFadeTransition", eng::LogLevel::Error));
    EXPECT_EQ(eng::Log::count(eng::LogLevel::Error), 1);
    tap(c);
    c->load();
    tw.seconds(1.0f);
    EXPECT_NE(scenes().currentScene(), "Next");
    EXPECT_NE(tw.world().findAny("Button"), nullptr);
}

TEST_F(SceneChangeTest, AFailedLoadLeavesTheCurrentSceneRunningWithOneErrorLine) {
    // Next is loaded first so that there is a named scene with a known object that each failed
    // load has to leave alone.
    ASSERT_TRUE(scenes().loadSceneNow("Next"));
    struct Case {
        const char* what;
        std::function<eng::Operation()> ask;
        const char* error;
    };
    std::vector<Case> cases = {
        {"unknown name", [&] { return scenes().loadSceneAsync("Nowhere"); }, "scene Nowhere: no such scene"},
        {"unknown number", [&] { return scenes().loadSceneAsync(9); }, "scene number 9: no such scene"},
        {"broken file", [&] { return scenes().loadSceneAsync("Broken"); }, "scene Broken: not valid JSON"},
    };
    for (auto& k : cases) {
        // The log is emptied for each case, because exactly one error per failed load is expected.
        eng::Log::clear();
        eng::Operation op = k.ask();
        tw.frames(2);
        // A failed load has to be finished as well; otherwise whoever waits for it would wait for
        // good.
        EXPECT_TRUE(op->done && op->failed) << k.what;
        EXPECT_EQ(scenes().currentScene(), "Next") << k.what;
        EXPECT_NE(tw.world().findAny("Arrived"), nullptr) << k.what;
        EXPECT_TRUE(eng::Log::contains(k.error, eng::LogLevel::Error)) << k.what;
        EXPECT_EQ(eng::Log::count(eng::LogLevel::Error), 1) << k.what;
    }
}

namespace {
// A picture hook that holds the loading worker until the test lets it go (ten seconds at most):
// a load that ran on the main thread would hold the frames instead.
std::promise<void>* heldLoad = nullptr;
// The flag is atomic because the loading worker sets it while the main thread polls it.
std::atomic<bool> loadHeld{false};
// The flag is raised before the wait, so the test knows when the worker is held here. A promise
// gives out its future only once, so one promise serves a single picture, and the scene used with
// this hook has just one.
void holdWhileRasterising(const std::shared_ptr<eng::Sprite>&, float) {
    loadHeld = true;
    if (heldLoad) heldLoad->get_future().wait_for(std::chrono::seconds(10));
}
}  // namespace

TEST_F(SceneChangeTest, AnAsynchronousLoadLetsFramesRunAndSwitchesAtTheEndOfAFrame) {
    res.write("Model/sprites/dot.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10"/></svg>)");
    res.write("Model/scenes/Pictured.json",
              R"({"objects": [{"name": "Arrived", "components": [{"type": "SpriteRenderer", "sprite": "sprites/dot"}]}]})");
    scenes().setSceneNames({"Here", "Next", "Broken", "Pictured"});
    std::promise<void> release;
    // The promise and the flag are set before the load begins, since the worker may reach the hook
    // at any moment after that.
    heldLoad = &release;
    loadHeld = false;
    eng::SceneManager::PictureHooks hooks;
    hooks.density = [](eng::World&) { return 1.0f; };
    hooks.rasterise = holdWhileRasterising;
    eng::SceneManager::setPictureHooks(hooks);
    // With exact loads off, frames do not wait for the worker, and that is the behaviour under
    // test.
    scenes().setExactLoads(false);
    tw.create("Old");
    eng::Operation op = scenes().loadSceneAsync("Pictured");
    // Frames go on while the worker is held, and the old scene stays.
    for (int i = 0; i < 5000 && !loadHeld; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Three frames pass with the worker still held. The old scene must be there after them and the
    // operation must not be done.
    tw.frames(3);
    EXPECT_TRUE(loadHeld) << "the load never reached its pictures";
    EXPECT_FALSE(op->done);
    EXPECT_NE(tw.world().findAny("Old"), nullptr);
    release.set_value();
    // Let go, the worker finishes; give it up to five seconds of a busy machine.
    for (int i = 0; i < 5000 && !op->done; ++i) {
        tw.frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The pointer and the hook are cleared before the assertion below, which may leave the test.
    // The promise is a local of this test, and a later load must not find a pointer to it.
    heldLoad = nullptr;
    eng::SceneManager::setPictureHooks({});
    ASSERT_TRUE(op->done);
    EXPECT_FALSE(op->failed);
    EXPECT_EQ(tw.world().findAny("Old"), nullptr);
    EXPECT_NE(tw.world().findAny("Arrived"), nullptr);
    EXPECT_EQ(scenes().loadsInProgress(), 0u);
}

TEST_F(SceneChangeTest, LoadIntroShowsNothingForFourSecondsThenLoadingWithDotsThatComeAndGo) {
    auto* label = tw.create("Text")->addComponent<eng::TextLabel>();
    label->color = Color{0, 0, 0, 0};
    auto* li = tw.create("Loader")->addComponent<LoadIntro>();
    // Number 1 is Next in the list of the fixture.
    li->scene = 1;
    li->LoadingText = label;
    scenes().setExactLoads(false);  // the dots go on while the scene loads
    // This ends just short of four seconds, so the label must still be empty and fully
    // transparent.
    tw.seconds(3.95f);
    EXPECT_EQ(label->text, "");
    EXPECT_EQ(label->color.a, 0.0f);
    std::vector<std::string> seen;
    for (int i = 0; i < 60 && scenes().currentScene() != "Next"; ++i) {
        // A text is noted only when it differs from the last one, so the list holds the changes
        // and not the frames.
        if (seen.empty() || seen.back() != label->text) seen.push_back(label->text);
        tw.frames(1);
    }
    // The load finishes before the resources of the test go away.
    for (int i = 0; i < 5000 && scenes().currentScene() != "Next"; ++i) {
        tw.frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(scenes().currentScene(), "Next");
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen[0], "");
    std::vector<std::string> dots = {"Loading", "Loading.", "Loading..", "Loading...", "Loading"};
    // The load may end before the dots have gone round, so only the texts that were seen are
    // compared. Entry 0 is the empty text from before the four seconds, hence the shift by one.
    for (size_t i = 1; i < seen.size() && i - 1 < dots.size(); ++i) EXPECT_EQ(seen[i], dots[i - 1]);
}

TEST_F(SceneChangeTest, TheLoadingPulseIsATriangleWaveOfTwoSeconds) {
    struct Case {
        double t;
        float alpha;
    } cases[] = {{0, 0}, {0.5, 0.5f}, {1, 1}, {1.5, 0.5f}, {2, 0}, {3.25, 0.75f}, {101, 1}};
    // The value climbs from 0 to 1 in the first second and falls back in the next. So 3.25 is 1.25
    // into its period and gives 0.75, while 101 is 1 into it and gives 1.
    for (auto& k : cases) EXPECT_NEAR(SceneLoader::pulse(k.t), k.alpha, 1e-5) << k.t;
}

TEST_F(SceneChangeTest, LoadScreenRunsOnHideRightAfterAskingForTheChange) {
    auto* o = tw.create("Logo");
    auto* img = o->addComponent<eng::UIImage>();
    img->color = Color{1, 0.5f, 0.25f, 1};
    auto* c = o->addComponent<ChangeScene>();
    c->sceneName = "Next";
    // The component gets no button of its own here, so the change can only come from LoadScreen.
    c->runOnClick = false;
    auto* ls = o->addComponent<LoadScreen>();
    bool hidden = false;
    ls->onHide.addListener([&] { hidden = true; });
    // The change is due at about half a second: nothing is hidden after 0.45 s, and everything has
    // happened after 0.55 s.
    tw.seconds(0.45f);
    EXPECT_FALSE(hidden);
    // Only the alpha may change. The image is looked at now because it goes with its scene a
    // moment later.
    ls->fade(0.5f);
    EXPECT_EQ(img->color.r, 1.0f);
    EXPECT_EQ(img->color.a, 0.5f);
    tw.seconds(0.1f);  // the logo's scene is replaced at the end of the frame that hid it
    EXPECT_TRUE(hidden);
    EXPECT_EQ(scenes().currentScene(), "Next");
}

TEST_F(SceneChangeTest, OpenPanelShowsItsPanelWithItsSound) {
    auto* panel = tw.create("Panel");
    panel->setActive(false);
    auto* op = tw.create("Open")->addComponent<OpenPanel>();
    op->panel = panel;
    op->sound = testClip("sounds/whoosh", 0.2f);
    // The button is made in the first frame and can't be clicked before it.
    tw.frames(1);
    op->button->click();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(eng::AudioLog::played("whoosh"));
}

TEST_F(SceneChangeTest, ASoundTransitionPlaysOnInTheNextSceneThenGoes) {
    auto* st = tw.create("Jingle")->addComponent<SoundTransition>();
    st->sound = testClip("sounds/intro_jingle", 1.0f);
    tw.frames(1);
    // The new clip is set before the sound is played, so the jingle given first must not appear in
    // the log at all.
    st->setSound(testClip("sounds/other", 0.5f));  // a second source: only the newest is played
    st->playSound();
    ASSERT_TRUE(scenes().loadScene("Next"));
    tw.frames(1);
    EXPECT_NE(tw.world().findAny("Arrived"), nullptr);
    EXPECT_NE(tw.world().findAny("Jingle"), nullptr);
    EXPECT_TRUE(eng::AudioLog::played("other"));
    EXPECT_FALSE(eng::AudioLog::played("intro_jingle"));
    // The clip lasts 0.5 s, so by now it has ended and its object has to be gone.
    tw.seconds(0.6f);
    EXPECT_EQ(tw.world().findAny("Jingle"), nullptr);

    auto* idle = tw.create("Idle")->addComponent<SoundTransition>();
    idle->sound = testClip("sounds/x", 0.1f);
    tw.seconds(1.0f);
    EXPECT_NE(tw.world().findAny("Idle"), nullptr);  // never played, never goes
}

TEST_F(SceneChangeTest, AutoDestroyAudioPlaysOnItsOwnObjectThatRemovesItself) {
    auto* owner = tw.create("Owner");
    auto* a = owner->addComponent<AutoDestroyAudio>();
    tw.frames(1);
    ASSERT_NE(a->gameObjectAudio, nullptr);
    EXPECT_EQ(a->gameObjectAudio->name(), "none");
    EXPECT_EQ(a->gameObjectAudio->parent(), nullptr);
    tw.seconds(1.0f);
    EXPECT_NE(tw.world().findAny("none"), nullptr);  // waits for Play
    // Without a clip there is nothing to wait for, so the object goes within two frames of Play.
    a->Play();
    tw.frames(2);
    EXPECT_EQ(tw.world().findAny("none"), nullptr);
    a->destroy();  // already gone: nothing happens
    tw.frames(1);

    auto* b = tw.create("Other")->addComponent<AutoDestroyAudio>();
    b->audioClip = testClip("sounds/cheer", 0.5f);
    tw.frames(1);
    EXPECT_EQ(b->gameObjectAudio->name(), "sounds/cheer");
    // The sound's object is followed through a Ref of its own, as its owner is destroyed next. The
    // clip lasts 0.5 s: after 0.3 s the object is still there, after 0.6 s it is not.
    Ref<GameObject> sound = b->gameObjectAudio;
    b->Play();
    tw.world().destroy(b->gameObject());  // the owner goes, the sound plays on
    tw.seconds(0.3f);
    EXPECT_TRUE(sound);
    tw.seconds(0.3f);
    EXPECT_FALSE(sound);
}

TEST_F(SceneChangeTest, AFinishedParticleEffectRemovesItselfAndItsParentWhenAsked) {
    // The first case asks for the parent to go where there is none, which must do no harm. The
    // other two differ only in the flag, so the parent's fate hangs on it alone.
    struct Case {
        bool underParent;
        bool destroyParent;
        bool parentGoes;
    } cases[] = {{false, true, false}, {true, true, true}, {true, false, false}};
    for (auto& k : cases) {
        auto* parent = k.underParent ? tw.create("Parent") : nullptr;
        auto* fx = tw.create("Fx", parent);
        auto* ps = fx->addComponent<eng::ParticleSystem>();
        // Five particles start at once and live 0.3 s. At 0.2 s they are still there and so is the
        // effect; at 0.6 s both must be gone.
        ps->startLifetime = {0.3f, 0.3f};
        ps->bursts = {{0, 5}};
        ps->duration = 0.2f;
        ps->play();
        fx->addComponent<Helpers::AutoDestroyParticleSystem>()->DestroyParent = k.destroyParent;
        tw.seconds(0.2f);
        EXPECT_NE(tw.world().findAny("Fx"), nullptr);
        tw.seconds(0.4f);
        EXPECT_EQ(tw.world().findAny("Fx"), nullptr);
        EXPECT_EQ(tw.world().findAny("Parent") == nullptr, k.parentGoes || !k.underParent);
        // A parent that was left standing is removed, or the next case would find it by the same
        // name.
        if (auto* p = tw.world().findAny("Parent")) tw.world().destroy(p);
        tw.frames(1);
    }
    // A system that never plays goes in its first frame.
    tw.create("Still")->addComponent<eng::ParticleSystem>();
    tw.world().findAny("Still")->addComponent<Helpers::AutoDestroyParticleSystem>();
    tw.frames(1);
    EXPECT_EQ(tw.world().findAny("Still"), nullptr);
}

// The orders run against the layers: Back has 50 and Front has -5, yet Back is drawn first,
// because its layer comes first. Odd names an unknown layer, which costs one error, and it is
// drawn between Background and Foreground.
TEST_F(SceneChangeTest, SortingLayersAreNamedInSceneFilesAndDrawBeforeTheOrderInTheLayer) {
    auto roots = eng::SceneReader::build(tw.world(), eng::SceneReader::parse(R"({"objects": [
        {"name": "Front", "components": [{"type": "SpriteRenderer", "sortingLayer": "Effects", "sortingOrder": -5}]},
        {"name": "Back", "components": [{"type": "SpriteRenderer", "sortingLayer": "Background", "sortingOrder": 50}]},
        {"name": "Mid", "components": [{"type": "SpriteRenderer", "sortingOrder": 9},
                                       {"type": "SetSortingLayer", "MySortingLayer": "Foreground", "MySortingOrderInLayer": 3}]},
        {"name": "Odd", "components": [{"type": "SpriteRenderer", "sortingLayer": "Ceiling"}]}]})", "Layers"), "Layers");
    // SetSortingLayer passes its layer and order to the renderer in this frame, replacing the
    // order 9 that the scene gave Mid with 3.
    tw.frames(1);
    EXPECT_TRUE(eng::Log::contains("SpriteRenderer.sortingLayer: no sorting layer named Ceiling", eng::LogLevel::Error));
    EXPECT_EQ(eng::Log::count(eng::LogLevel::Error), 1);
    auto* mid = tw.world().findAny("Mid")->getComponent<eng::SpriteRenderer>();
    EXPECT_EQ(mid->sortingLayer, *eng::SortingLayers::id("Foreground"));
    EXPECT_EQ(mid->sortingOrder, 3);
    std::vector<std::string> order;
    for (auto* r : tw.world().service<eng::RenderSystem>().drawOrder()) order.push_back(r->gameObject()->name());
    EXPECT_EQ(order, (std::vector<std::string>{"Back", "Odd", "Mid", "Front"}));
}
