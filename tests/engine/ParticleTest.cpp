// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>
#include <nlohmann/json.hpp>

#include "TestWorld.h"
#include "engine/particles/ParticlePresets.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneReader.h"

using eng::Color;

using namespace eng;

namespace {

// Checks how a ParticleSystem emits, stops, moves, sizes and colours its particles, and how
// presets and scene files configure it. Tests set the fields, start emission with play() or
// emit(), let the world run for some frames or seconds, then read counts and particle values.
// make() sets a lifetime of 10 seconds, longer than the counting tests run, so a count there is
// the sum of everything emitted. Tests about particles dying set a shorter lifetime or apply a
// preset.
struct ParticleTest : ::testing::Test {
    TestWorld tw;
    ParticleSystem* make(const std::string& name = "Fx") {
        auto* ps = tw.create(name)->addComponent<ParticleSystem>();
        ps->startLifetime = {10, 10};
        return ps;
    }
};

TEST_F(ParticleTest, BurstsAndRateFollowTheCycle) {
    auto* ps = make();
    ps->duration = 1;
    ps->bursts = {{0, 10}, {0.5f, 5}};
    ps->rateOverTime = 30;
    ps->play();
    tw.frames(1);
    EXPECT_EQ(ps->particleCount(), 10);  // the first burst shows in the frame of play()
    tw.seconds(0.5f);
    // The burst at 0.5 s has now fired, and half a second at 30 per second adds 15.
    EXPECT_EQ(ps->particleCount(), 10 + 5 + 15);
    tw.seconds(1);
    EXPECT_FALSE(ps->isEmitting());
    // About 1.5 s have passed, but without looping the rate stops at the duration of 1 s, so it
    // gives 30 particles and not 45.
    EXPECT_EQ(ps->particleCount(), 10 + 5 + 30);
    EXPECT_TRUE(ps->isPlaying());  // particles alive
}

TEST_F(ParticleTest, LoopingRepeatsTheBursts) {
    auto* ps = make();
    ps->duration = 0.5f;
    ps->looping = true;
    ps->bursts = {{0, 4}};
    ps->play();
    tw.seconds(1.2f);  // cycles starting at 0, 0.5 and 1.0
    // Three cycles of 4 particles each; the next burst would come at 1.5 s.
    EXPECT_EQ(ps->particleCount(), 12);
    EXPECT_TRUE(ps->isEmitting());
}

TEST_F(ParticleTest, StopLetsLiveParticlesFinish) {
    auto* ps = make();
    // Short enough to see deaths, long enough for the check after stop(): the oldest particle is
    // then about 0.4 s old, so the count must not have changed. Another 0.5 s outlasts even the
    // youngest.
    ps->startLifetime = {0.5f, 0.5f};
    ps->looping = true;
    ps->rateOverTime = 20;
    ps->play();
    tw.seconds(0.3f);
    ps->stop();
    int alive = ps->particleCount();
    EXPECT_GT(alive, 0);
    tw.seconds(0.1f);
    EXPECT_EQ(ps->particleCount(), alive);  // none new
    EXPECT_TRUE(ps->isPlaying());
    tw.seconds(0.5f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());

    ps->play();
    ps->emit(3);
    // Removes the live particles at once, without a frame in between.
    ps->clear();
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleTest, PlayOnAwakeAndTheParticleCap) {
    auto* obj = tw.create("Fx");
    // On an active object awake would run inside addComponent(), before playOnAwake and the burst
    // are set. Inactive, the system can be configured first and wakes with its final values.
    obj->setActive(false);
    auto* ps = obj->addComponent<ParticleSystem>();
    ps->playOnAwake = true;
    ps->bursts = {{0, 50}};
    ps->maxParticles = 20;
    EXPECT_FALSE(ps->isPlaying());
    obj->setActive(true);
    tw.frames(1);
    // The burst asks for 50, and maxParticles cuts it to 20.
    EXPECT_EQ(ps->particleCount(), 20);
}

TEST_F(ParticleTest, ParticlesLiveInWorldSpaceAndRepeatWithTheSeed) {
    // Returns the x positions of five particles after the emitter has jumped away. It is called
    // twice, so all that may differ between the calls is the state of the random generator.
    auto run = [](TestWorld& w) {
        auto* ps = w.create("Fx")->addComponent<ParticleSystem>();
        ps->bursts = {{0, 5}};
        ps->emitShape = ParticleSystem::EmitShape::Circle;
        ps->startLifetime = {5, 5};
        ps->play();
        w.frames(1);
        ps->transform()->setPosition({100, 0, 0});  // the emitter moves away; its particles stay
        w.frames(10);
        std::vector<float> xs;
        for (const auto& p : ps->particles()) xs.push_back(p.position.x);
        return xs;
    };
    TestWorld a;
    auto first = run(a);
    // Rewinds the generator for the second run. The first run uses the state a new TestWorld
    // leaves, so the results match only if that equals the state after seed(0).
    Random::seed(0);
    auto second = run(a);
    ASSERT_EQ(first.size(), 5u);
    EXPECT_EQ(first, second);
    // Particles carried along with the emitter would be near x = 100.
    for (float x : first) EXPECT_LT(std::abs(x), 5.0f);
}

TEST_F(ParticleTest, SizeAndColourOverLife) {
    auto* ps = make();
    ps->sizeOverLife = {0.2f, 0};
    ps->sizePeak = 1;
    ps->sizePeakTime = 0.25f;
    EXPECT_FLOAT_EQ(ps->sizeMultiplier(0), 0.2f);
    EXPECT_FLOAT_EQ(ps->sizeMultiplier(0.25f), 1);
    EXPECT_FLOAT_EQ(ps->sizeMultiplier(1), 0);
    // 0.625 lies midway between the peak at 0.25 and the end at 1, so the size is midway between 1
    // and 0.
    EXPECT_NEAR(ps->sizeMultiplier(0.625f), 0.5f, 1e-5f);
    // A negative peak turns the peak off, and the size runs straight from 0.2 to 0 along the ease.
    // InQuad at half the life gives 0.5 * 0.5 = 0.25 of the way, so 0.15 is left.
    ps->sizePeak = -1;
    ps->sizeEase = Ease::InQuad;
    EXPECT_NEAR(ps->sizeMultiplier(0.5f), 0.2f - 0.2f * 0.25f, 1e-5f);

    ps->startColor = {1, 1, 1, 1};
    ps->endColor = {1, 0, 1, 0};
    Particle p;
    p.tint = {0.5f, 1, 1, 1};
    p.lifetime = 2;
    p.age = 1;
    // At age 1 of 2 the colour is halfway from start to end, (1, 0.5, 1, 0.5), and is then
    // multiplied by the particle's tint, which halves red.
    Color c = ps->colorAt(p);
    EXPECT_FLOAT_EQ(c.r, 0.5f);
    EXPECT_FLOAT_EQ(c.g, 0.5f);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
}

TEST_F(ParticleTest, GravityDragAndSpin) {
    auto* ps = make();
    ps->startSpeed = {0, 0};
    ps->gravity = {0, -10};
    ps->angularVelocity = {90, 90};
    ps->emit(1);
    tw.seconds(1);
    const Particle& p = ps->particles().front();
    // Exact motion would give a fall of 10 / 2 = 5 units after one second; the looser bound leaves
    // room for stepping frame by frame.
    EXPECT_LT(p.position.y, -4.5f);
    EXPECT_NEAR(p.rotation, 90, 0.5f);

    auto* slowed = make("Slowed");
    slowed->startSpeed = {10, 10};
    slowed->direction = 0;
    slowed->spread = 0;
    slowed->drag = 2;
    slowed->emit(1);
    tw.seconds(1);
    // Drag shrinks the speed exponentially: after one second at drag 2, 10 * exp(-2) leaves about
    // 1.35.
    EXPECT_NEAR(slowed->particles().front().velocity.x, 10 * std::exp(-2.0f), 0.05f);
}

TEST_F(ParticleTest, ConfettiFallsFluttersAndUsesThePalette) {
    auto* ps = make("Confetti");
    ParticlePresets::confetti(*ps);
    ASSERT_FALSE(ps->spriteVariants.empty());  // the confetti art is there
    ps->play();
    tw.frames(1);
    std::vector<Color> used;
    for (const auto& p : ps->particles()) {
        // Compares for exact equality, so a tint blended from two palette colours would fail.
        EXPECT_NE(std::find(ps->palette.begin(), ps->palette.end(), p.tint), ps->palette.end());
        if (std::find(used.begin(), used.end(), p.tint) == used.end()) used.push_back(p.tint);
    }
    EXPECT_GE(used.size(), 6u);  // a bright mix, not one colour
    tw.seconds(2.5f);
    float falling = 0, spun = 0;
    for (const auto& p : ps->particles()) {
        falling += p.velocity.y < 0 ? 1 : 0;
        spun += std::abs(p.rotation) > 1 ? 1 : 0;
    }
    // The comparison is strict, so it also fails when no particles are left: 0 is not greater than
    // 0.9 * 0. The effect must therefore still be in the air after 2.5 s.
    EXPECT_GT(falling, 0.9f * static_cast<float>(ps->particleCount()));
    EXPECT_GT(spun, 0.9f * static_cast<float>(ps->particleCount()));
    EXPECT_GT(ps->flutterFrequency, 0);
    tw.seconds(5);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleTest, SparklesGrowShrinkAndFade) {
    auto* ps = make("Sparkles");
    ParticlePresets::sparkles(*ps);
    ASSERT_FALSE(ps->spriteVariants.empty());
    EXPECT_LT(ps->sizeMultiplier(0), ps->sizeMultiplier(0.3f));
    EXPECT_GT(ps->sizeMultiplier(0.3f), ps->sizeMultiplier(0.9f));
    Particle end;
    end.lifetime = 1;
    end.age = 1;
    // At the end of its life a particle must be fully transparent, so that its removal does not
    // show as a sudden pop.
    EXPECT_FLOAT_EQ(ps->colorAt(end).a, 0);
    ps->play();
    tw.seconds(2);
    EXPECT_FALSE(ps->isPlaying());  // a short, one-off effect
}

TEST_F(ParticleTest, SceneFilesSetTheFields) {
    // Bursts may be written as a [time, count] pair or as an object, and the first system mixes
    // both. The second system holds an unknown shape name and a burst whose time is text.
    auto roots = SceneReader::build(tw.world(), nlohmann::json::parse(R"({"objects": [{"name": "Fx",
        "components": [{"type": "ParticleSystem", "duration": 2, "looping": true, "bursts": [[0, 5], {"time": 1, "count": 3}],
                        "emitShape": "Box", "shapeSize": [4, 1], "palette": ["#FF6B6B", "#4DABF7"],
                        "sizeEase": "OutQuad", "shape": "Square", "sprite": "sprites/fx/star", "sortingOrder": 30},
                       {"type": "ParticleSystem", "emitShape": "Triangle", "bursts": [["soon", 2]]}]}]})"),
                                    "Test");
    ASSERT_EQ(roots.size(), 1u);
    auto systems = roots[0]->getComponents<ParticleSystem>();
    // Bad values do not cost the component: the second system is still built and its two mistakes
    // are only logged.
    ASSERT_EQ(systems.size(), 2u);
    ParticleSystem* ps = systems[0];
    EXPECT_FLOAT_EQ(ps->duration, 2);
    EXPECT_EQ(ps->bursts, (std::vector<ParticleBurst>{{0, 5}, {1, 3}}));
    EXPECT_EQ(ps->emitShape, ParticleSystem::EmitShape::Box);
    EXPECT_EQ(ps->shape, ParticleSystem::Shape::Square);
    EXPECT_EQ(ps->palette.size(), 2u);
    EXPECT_EQ(ps->sortingOrder, 30);
    ASSERT_NE(ps->sprite, nullptr);
    // Either level will do; what matters is that the message names the field.
    EXPECT_TRUE(Log::contains("emitShape", LogLevel::Warning) || Log::contains("emitShape", LogLevel::Error));
    EXPECT_TRUE(Log::contains("bursts[0]", LogLevel::Warning) || Log::contains("bursts[0]", LogLevel::Error));
}

}  // namespace
