// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "app/ScenarioRunner.h"
#include "engine/assets/Assets.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRaster.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "game/GameTestSetup.h"

namespace {

// What the world holds alive once a round is over and the rack is back.
struct Held {
    size_t objects = 0, sequences = 0, invokes = 0, tweens = 0, particles = 0, colliders = 0, bodies = 0;
    size_t textures = 0, texts = 0, prepared = 0;

    static Held of(eng::World& w) {
        Held h;
        h.objects = w.objectCount();
        h.sequences = w.sequenceCount();
        h.invokes = w.invokeCount();
        h.tweens = eng::Tweens::of(w).count();
        for (auto* p : w.findObjectsOfType<eng::ParticleSystem>(true)) h.particles += static_cast<size_t>(p->particleCount());
        h.colliders = eng::Physics2D::of(w).colliderCount();
        h.bodies = eng::Physics2D::of(w).bodyCount();
        h.textures = eng::Assets::instance().pictureMemory().textures;
        h.texts = w.service<eng::RenderSystem>().text().cachedTexts();
        h.prepared = eng::SpriteRaster::preparedCount();
        return h;
    }
    bool operator==(const Held&) const = default;
    std::string str() const {
        std::ostringstream s;
        s << objects << " objects, " << sequences << " sequences, " << invokes << " delayed calls, " << tweens
          << " tweens, " << particles << " particles, " << colliders << " colliders, " << bodies << " bodies, "
          << textures << " picture textures, " << texts << " text textures, " << prepared << " pictures prepared";
        return s.str();
    }
};

}  // namespace

// Five rounds in one world, drawn as in the window: the first two show every garment, toy, bill
// and coin, so from the end of the second on each round must leave behind exactly what the one
// before did. Anything a round makes and keeps (an object, a sequence, a tween, a particle, a
// physics body, a texture) shows up as a count that climbs from round to round.
TEST(RoundsTest, EveryRoundAfterTheSecondLeavesTheWorldHoldingWhatItHeld) {
    TestWorld tw{TestWorld::screen(320, 180, true)};
    startGameWorld(tw.world());
    auto& scenes = eng::SceneManager::of(tw.world());
    scenes.loadSceneList();
    ASSERT_TRUE(scenes.loadSceneNow("Main"));

    std::vector<std::string> lines;
    ASSERT_FALSE(toyshop::ScenarioRunner::read(std::string(TOYSHOP_SOURCE_RESOURCES) + "/../tests/e2e/rounds.txt", lines));
    // The scenario's cost lines end its rounds.
    std::vector<std::vector<std::string>> rounds(1);
    for (auto& line : lines) {
        if (line.rfind("cost ", 0) == 0) {
            if (!rounds.back().empty()) rounds.emplace_back();
            continue;
        }
        rounds.back().push_back(line);
    }
    if (rounds.back().empty()) rounds.pop_back();
    ASSERT_GE(rounds.size(), 5u) << "the start and four rounds at least";

    std::vector<Held> after;
    for (size_t r = 0; r < rounds.size(); ++r) {
        toyshop::ScenarioRunner runner(tw.engine);
        runner.setScript("rounds.txt, round " + std::to_string(r), rounds[r]);
        ASSERT_EQ(runner.run(), 0) << "round " << r;
        after.push_back(Held::of(tw.world()));
    }
    // rounds[0] is the wait before the first round; after[2] is the end of the second.
    for (size_t r = 3; r < after.size(); ++r)
        EXPECT_EQ(after[r], after[2]) << "after round " << r << ": " << after[r].str() << "\nafter round 2: "
                                      << after[2].str();
    EXPECT_GT(after[2].textures, 0u) << "the rounds were drawn";
    expectNoErrorsLogged();
}
