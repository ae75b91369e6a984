// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <vector>

#include "TestWorld.h"
#include "app/ScenarioRunner.h"
#include "engine/scene/SceneManager.h"
#include "game/GameTestSetup.h"

namespace {

// After every frame that was not drawn, draws the same state again and compares the pixels: a
// frame left undrawn must look exactly like the one on the screen.
class SkipChecker : public eng::WorldService {
public:
    explicit SkipChecker(eng::World& w) : world_(w) {}
    SDL_Surface* surface = nullptr;
    int skipped = 0, drawn = 0, wrong = 0;
    long firstWrong = -1;
    void onEndOfFrame() override {
        if (world_.painted()) {
            ++drawn;
            return;
        }
        ++skipped;
        if (!surface) return;
        size_t bytes = static_cast<size_t>(surface->pitch) * static_cast<size_t>(surface->h);
        std::vector<unsigned char> shown(static_cast<unsigned char*>(surface->pixels),
                                         static_cast<unsigned char*>(surface->pixels) + bytes);
        world_.redraw();
        if (std::memcmp(shown.data(), surface->pixels, bytes) != 0) {
            ++wrong;
            if (firstWrong < 0) firstWrong = world_.frameCount();
        }
    }

private:
    eng::World& world_;
};

}  // namespace

// The whole play-through, two rounds: tweens, sequences, skeletons, particles, falling garments,
// the belt, texts, the UI and the curtain all change the picture somewhere along it.
TEST(FrameSkipGameTest, EveryFrameLeftUndrawnInAPlayThroughLooksLikeTheFrameOnTheScreen) {
    TestWorld tw{TestWorld::screen(320, 180, true)};
    startGameWorld(tw.world());
    auto& checker = tw.world().addService<SkipChecker>();
    auto& scenes = eng::SceneManager::of(tw.world());
    scenes.loadSceneList();
    ASSERT_TRUE(scenes.loadSceneNow("Main"));
    // The shop's own motion (clouds, the bird at the window, the swaying bunting) changes the
    // picture in every frame; with it stilled, the game's quiet moments show.
    for (const char* name : {"CloudsNear", "CloudsFar", "Bird", "Bunting"}) {
        eng::GameObject* o = tw.world().findAny(name);
        ASSERT_NE(o, nullptr) << name;
        o->setActive(false);
    }
    std::vector<std::string> lines;
    ASSERT_FALSE(toyshop::ScenarioRunner::read(std::string(TOYSHOP_SOURCE_RESOURCES) + "/../tests/e2e/table.txt", lines));
    checker.surface = tw.platform.image();
    ASSERT_NE(checker.surface, nullptr);
    toyshop::ScenarioRunner runner(tw.engine);
    runner.setScript("table.txt", lines);
    EXPECT_EQ(runner.run(), 0);
    EXPECT_EQ(checker.wrong, 0) << "first wrong frame " << checker.firstWrong;
    // Most of the game moves all the time (the pulsing keypad, the waiting hand); the moments
    // before them are still.
    EXPECT_GT(checker.skipped, 0) << "quiet moments are not drawn";
}
