// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "TestWorld.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/AudioDevice.h"
#include "engine/scene/SceneReader.h"

using namespace eng;

namespace {
// The log of plays outlives a single test, so it is cleared before each one; the world is new
// every time. Without the clearing, the exact counts below would include plays of earlier tests.
struct AudioSourceTest : ::testing::Test {
    TestWorld tw;
    void SetUp() override { AudioLog::clear(); }
    AudioSource* source(const std::string& name, GameObject* parent = nullptr) {
        return tw.create(name, parent)->addComponent<AudioSource>();
    }
};
}  // namespace

TEST_F(AudioSourceTest, PlaysForTheClipLengthAndRecordsEveryStart) {
    auto* rack = tw.create("Rack");
    auto* s = source("Voice", rack);
    s->setClip(testClip("sounds/hello", 0.5f));
    tw.frames(6);  // time 0.1
    s->play();
    EXPECT_TRUE(s->isPlaying());
    tw.seconds(0.25f);
    // The restart at 0.35 s moves the end of the 0.5 s clip from 0.6 to 0.85. The check at 0.8
    // therefore fails if the second play() is ignored, and the one at 0.9 if the sound runs on.
    s->play();  // from the start again
    tw.seconds(0.45f);
    EXPECT_TRUE(s->isPlaying());
    tw.seconds(0.1f);
    EXPECT_FALSE(s->isPlaying());
    ASSERT_EQ(AudioLog::plays().size(), 2u);
    EXPECT_EQ(AudioLog::plays()[0].clip, "sounds/hello");
    EXPECT_EQ(AudioLog::plays()[0].source, "Rack/Voice");
    EXPECT_NEAR(AudioLog::plays()[0].time, 0.1, 1e-6);
    EXPECT_NEAR(AudioLog::plays()[1].time, 0.35, 1e-6);
    // The clip was recorded as "sounds/hello", so played() also finds a clip by a part of its
    // name.
    EXPECT_TRUE(AudioLog::played("hello"));
    EXPECT_FALSE(AudioLog::played("goodbye"));
}

// A game left on for hours keeps starting sounds: the record of them stays bounded, newest kept.
TEST_F(AudioSourceTest, TheRecordOfPlaysKeepsTheLatestAndStaysBounded) {
    auto* s = source("S");
    s->setClip(testClip("first", 0.1f));
    s->play();
    s->setClip(testClip("tap", 0.1f));
    // With the first and last plays this makes 3 * MAX_KEPT + 2 starts, with no game time passing
    // between them.
    for (size_t i = 0; i < 3 * AudioLog::MAX_KEPT; ++i) s->play();
    s->setClip(testClip("last", 0.1f));
    s->play();
    EXPECT_LE(AudioLog::plays().size(), AudioLog::MAX_KEPT);
    // The lower bound of half allows old entries to be dropped many at a time, but not the whole
    // record at once.
    EXPECT_GE(AudioLog::plays().size(), AudioLog::MAX_KEPT / 2);
    EXPECT_EQ(AudioLog::plays().back().clip, "last");
    EXPECT_FALSE(AudioLog::played("first")) << "the oldest plays are the ones let go";
}

TEST_F(AudioSourceTest, ReplacingTheClipStopsWhatPlayed) {
    auto* s = source("S");
    s->setClip(testClip("a", 2));
    s->loop = true;
    s->play();
    tw.seconds(3);
    EXPECT_TRUE(s->isPlaying()) << "a looping clip goes on past its length";
    s->setClip(testClip("b", 2));
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->clip()->name, "b");
    s->setClip(nullptr);
    // Without a clip play() does nothing and records nothing, which is why the count below stays
    // at 1.
    s->play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(AudioLog::plays().size(), 1u);
}

TEST_F(AudioSourceTest, ADisabledSourceOrInactiveObjectStopsAndDoesNotPlay) {
    auto* s = source("S");
    s->setClip(testClip("a", 5));
    s->play();
    s->setEnabled(false);
    EXPECT_FALSE(s->isPlaying());
    // A play() refused because the source is off leaves no entry, nor is it made up for when the
    // source comes back on: the count is still 1 after both refusals.
    s->play();
    EXPECT_FALSE(s->isPlaying());
    s->setEnabled(true);
    s->gameObject()->setActive(false);
    s->play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(AudioLog::plays().size(), 1u);
    s->gameObject()->setActive(true);
    s->play();
    // The object goes while its sound is still playing, and the frame after it has to pass without
    // trouble. The second entry is the play() just before.
    tw.world().destroy(s->gameObject());
    tw.frames(1);
    EXPECT_EQ(AudioLog::plays().size(), 2u);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsOnTheFirstEnableOnly) {
    auto* holder = tw.create("Holder");
    // The parent is inactive so that the component does not wake as soon as it is added; the flag
    // and the clip can then be set before its first enable.
    holder->setActive(false);
    auto* s = tw.create("S", holder)->addComponent<AudioSource>();
    s->playOnAwake = true;
    s->setClip(testClip("music", 10));
    EXPECT_EQ(AudioLog::plays().size(), 0u);
    holder->setActive(true);
    EXPECT_TRUE(s->isPlaying());
    s->setEnabled(false);
    s->setEnabled(true);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(AudioLog::plays().size(), 1u);
}

TEST_F(AudioSourceTest, VolumeAndMuteApplyToWhatIsPlaying) {
    auto* s = source("S");
    s->setClip(testClip("a", 5));
    s->setVolume(0.5f);
    s->play();
    auto& device = tw.platform.audio();
    // The voice number is taken once and used to the end, so the changes must reach the sound
    // already playing and not a new one.
    int voice = s->voice();
    EXPECT_FLOAT_EQ(device.voiceVolume(voice), 0.5f);
    s->setMute(true);
    EXPECT_FLOAT_EQ(device.voiceVolume(voice), 0.0f);
    EXPECT_TRUE(s->isPlaying()) << "muted still plays";
    // Set while muted, the volume is limited to 1 and kept, and the device hears of it once the
    // mute is lifted.
    s->setVolume(2.0f);
    s->setMute(false);
    EXPECT_FLOAT_EQ(s->volume(), 1.0f);
    EXPECT_FLOAT_EQ(device.voiceVolume(voice), 1.0f);
}

TEST_F(AudioSourceTest, SceneFieldsLoadByTheirDesignerNames) {
    nlohmann::json doc = nlohmann::json::parse(R"({"objects": [{"name": "Band", "components": [
        {"type": "AudioSource", "loop": true, "volume": 0.25, "mute": true, "playOnAwake": true,
         "clip": "no/such/clip"}]}]})");
    SceneReader::build(tw.world(), doc, "Test");
    auto* s = tw.world().find("Band")->getComponent<AudioSource>();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->loop);
    EXPECT_FLOAT_EQ(s->volume(), 0.25f);
    EXPECT_TRUE(s->mute());
    EXPECT_TRUE(s->playOnAwake);
    // A clip that cannot be found is named in the log, and the other fields are loaded regardless.
    EXPECT_TRUE(Log::contains("no/such/clip"));
}
