// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "Model/MusicManager.h"
#include "TestWorld.h"
#include "engine/audio/AudioSource.h"

using eng::GameObject;
using eng::Ref;

using Model::MusicManager;

namespace {

// Checks the music manager against a headless test world: on/off setting, fades, track choice and
// the single surviving instance. Each test builds its music object through music(), drives the
// manager, advances time with tw.frames() or tw.seconds(), then reads the live audio source or the
// global play log. The instance and the log outlive a single test, so the fixture resets them
// around each one.
std::shared_ptr<eng::AudioClip> clip(const std::string& name) {
    auto c = std::make_shared<eng::AudioClip>();
    c->name = name;
    c->file = name + ".ogg";
    c->length = 30;
    return c;
}

// Counts exact name matches in the log since it was last cleared, so a restart of the same clip
// shows up as a higher count.
int playsOf(const std::string& name) {
    int n = 0;
    for (auto& p : eng::AudioLog::plays()) n += p.clip == name ? 1 : 0;
    return n;
}

struct MusicManagerTest : ::testing::Test {
    TestWorld tw;

    void SetUp() override {
        MusicManager::resetForTests();
        eng::AudioLog::clear();
        tw.frames(1);  // frames have a duration from here on
    }
    void TearDown() override { MusicManager::resetForTests(); }

    // The music object as a scene designer sets it up: a looping source with the default track.
    MusicManager* music(const std::string& name = "Music", const std::string& track = "music/default") {
        auto& world = tw.world();
        // The batch stays open until the source and the track list are filled in, because the
        // manager takes its default track and volume from the source.
        world.beginBatch();
        GameObject* o = world.createObject(name);
        auto* source = o->addComponent<eng::AudioSource>();
        source->clip_ = clip(track);
        source->playOnAwake = true;
        source->volume_ = 0.8f;
        auto* manager = o->addComponent<MusicManager>();
        manager->tracks = {clip("music/checkout"), clip("music/table")};
        world.endBatch(o);
        return manager;
    }
    // Reads the source's current level, which moves during a fade; the manager's own volume field
    // is a separate value.
    float volume(MusicManager* m) { return m->sound->volume(); }
    bool playing(MusicManager* m) { return m->sound->isPlaying(); }
};

}  // namespace

TEST_F(MusicManagerTest, MusicIsOnUntilSwitchedOffAndStaysOffAtTheNextStart) {
    MusicManager* m = music();
    EXPECT_EQ(MusicManager::instance.get(), m);
    EXPECT_EQ(m->defaultTrack->name, "music/default");
    EXPECT_TRUE(m->sound->loop);
    EXPECT_FLOAT_EQ(m->volume, 0.8f);
    EXPECT_TRUE(m->isEnabled());
    EXPECT_TRUE(playing(m));

    m->enabled(false);
    // The fallback of -1 tells a setting that was never written from a stored 0.
    EXPECT_EQ(tw.platform.settings().get("music_model_config", -1), 0);
    EXPECT_FALSE(m->isEnabled());
    EXPECT_FALSE(playing(m));

    // Imitates a restart: the old object and the static instance must both go, or the new manager
    // would count as a duplicate. The settings stay because the world is the same.
    tw.world().destroy(m->gameObject());
    tw.frames(1);
    MusicManager::resetForTests();
    MusicManager* next = music();
    EXPECT_FALSE(next->isEnabled());
    EXPECT_FALSE(playing(next));

    next->enabled(true);
    EXPECT_EQ(tw.platform.settings().get("music_model_config", -1), 1);
    EXPECT_TRUE(playing(next));
}

TEST_F(MusicManagerTest, PlayWhilePlayingAndStopWhileSilentChangeNothing) {
    MusicManager* m = music();
    // Taken as a baseline because starting the object may already have logged a play.
    int plays = playsOf("music/default");
    m->Play(0);
    m->Play(2);
    EXPECT_EQ(playsOf("music/default"), plays);
    EXPECT_FALSE(m->isSequenceRunning("fadePlay"));

    m->Stop(0);
    EXPECT_FALSE(playing(m));
    m->Stop(0);
    m->Stop(1);
    EXPECT_FALSE(m->isSequenceRunning("fadeStop"));
    m->Play(0);
    EXPECT_TRUE(playing(m));
    EXPECT_FLOAT_EQ(volume(m), 0.8f);
}

TEST_F(MusicManagerTest, FadeInRisesLinearlyThenRestoresTheRememberedVolume) {
    MusicManager* m = music();
    m->Stop(0);
    m->Play(2);
    EXPECT_TRUE(playing(m));
    const float step = 0.8f / 120;  // 2 s of 1/60 s frames
    // Play takes the first fade step at once, so the level is already 0.8 / 120, about 0.0067,
    // before any frame runs. After n more frames it is n + 1 steps.
    EXPECT_NEAR(volume(m), step, 1e-5f);
    for (int frame = 1; frame < 100; ++frame) {
        tw.frames(1);
        ASSERT_NEAR(volume(m), step * static_cast<float>(frame + 1), 1e-4f) << "frame " << frame;
    }
    // The loop ends at 100 of 120 steps; another 60 frames carry the fade past its end.
    tw.seconds(1);
    EXPECT_FALSE(m->isSequenceRunning("fadePlay"));
    EXPECT_FLOAT_EQ(volume(m), 0.8f);
    EXPECT_TRUE(playing(m));
}

TEST_F(MusicManagerTest, FadeOutFallsToSilenceThenStopsAtTheRememberedVolume) {
    MusicManager* m = music();
    m->setVolume(0.6f);
    m->Stop(1);
    tw.seconds(0.5f);
    // Thirty frames plus the immediate first step make 31 of 60 steps, leaving 0.6 * 29 / 60 =
    // 0.29.
    EXPECT_NEAR(volume(m), 0.6f * (1 - 31.0f / 60), 1e-4f);
    EXPECT_TRUE(playing(m));
    tw.seconds(0.6f);
    EXPECT_FALSE(playing(m));
    EXPECT_FLOAT_EQ(volume(m), 0.6f);
    m->Play(0);
    EXPECT_TRUE(playing(m));
}

TEST_F(MusicManagerTest, TracksFallBackToTheDefaultPastTheEnd) {
    MusicManager* m = music();
    // Two listed tracks plus the default one.
    EXPECT_EQ(m->totalTracks(), 3);
    m->playTrack(1, 0);
    EXPECT_EQ(m->sound->clip()->name, "music/table");
    EXPECT_TRUE(playing(m));
    EXPECT_EQ(eng::AudioLog::plays().back().clip, "music/table");
    // Index 5 is past the two listed tracks, so the default plays; a negative index throws
    // instead.
    m->playTrack(5, 0);
    EXPECT_EQ(eng::AudioLog::plays().back().clip, "music/default");
    EXPECT_TRUE(playing(m));
    EXPECT_THROW(m->playTrack(-1, 0), std::out_of_range);
}

TEST_F(MusicManagerTest, ALaterMusicObjectDisappearsAndTheFirstPlaysOn) {
    MusicManager* first = music();
    tw.frames(1);
    MusicManager* second = music("Music (next scene)", "music/other");
    Ref<GameObject> secondObject = second->gameObject();
    // The duplicate is silent at once despite playOnAwake, but its object only goes away during
    // the next frame, when the Ref turns false.
    EXPECT_FALSE(secondObject->getComponent<eng::AudioSource>()->isPlaying());
    tw.frames(1);
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(MusicManager::instance.get(), first);
    EXPECT_TRUE(playing(first));
    EXPECT_EQ(playsOf("music/default"), 1);

    // The first music object must survive a scene change.
    tw.world().clearScene();
    EXPECT_TRUE(MusicManager::instance);
    EXPECT_TRUE(playing(first));
}

TEST_F(MusicManagerTest, MissingAudioSourceIsReported) {
    tw.create("Music")->addComponent<MusicManager>();
    EXPECT_TRUE(eng::Log::contains("Require a AudioSource component"));
}
