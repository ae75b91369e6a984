#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <sstream>
#include <vector>

#include "TestWorld.h"
#include "app/ScenarioRunner.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/GameTestSetup.h"

namespace {

// After every frame painted only in part, paints the same state again whole and compares the
// pixels: what the frame left alone and what it painted must both be what a whole frame shows.
// It compares as soon as the frame is painted, before the frame's destroys change the state.
class DamageChecker : public eng::WorldService {
public:
    explicit DamageChecker(eng::World& w) : world_(w) {}
    SDL_Surface* surface = nullptr;
    int partial = 0, whole = 0, wrong = 0, rested = 0;
    int64_t paintedArea = 0;
    std::string firstWrong;

    void onEndOfFrame() override { rested += world_.rested(); }
    void onFrameShown() override {
        if (checking_) return;
        const eng::FrameRegion region = world_.paintedRegion();
        if (region.empty() || !surface) return;
        if (region.all) {
            ++whole;
            return;
        }
        ++partial;
        paintedArea += region.area();
        auto* pixels = static_cast<uint32_t*>(surface->pixels);
        size_t count = static_cast<size_t>(surface->pitch / 4) * static_cast<size_t>(surface->h);
        std::vector<uint32_t> painted(pixels, pixels + count);
        checking_ = true;
        world_.redraw();
        checking_ = false;
        if (std::memcmp(painted.data(), pixels, count * 4) == 0) return;
        if (++wrong > 1) return;
        // Where the first wrong frame differs, and which rectangles it painted.
        int differ = 0, x0 = surface->w, y0 = surface->h, x1 = -1, y1 = -1;
        for (int y = 0; y < surface->h; ++y)
            for (int x = 0; x < surface->w; ++x) {
                size_t i = static_cast<size_t>(y * (surface->pitch / 4) + x);
                if (painted[i] == pixels[i]) continue;
                ++differ;
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
        std::ostringstream s;
        s << "frame " << world_.frameCount() << ": " << differ << " pixels in x " << x0 << ".." << x1 << ", y " << y0
          << ".." << y1 << "; painted";
        for (auto& r : region.rects) s << " [" << r.x << "," << r.y << " " << r.w << "x" << r.h << "]";
        firstWrong = s.str();
    }

private:
    eng::World& world_;
    bool checking_ = false;
};

struct DamagePaintGameTest : ::testing::Test {
    TestWorld tw{TestWorld::screen(480, 270, true)};
    DamageChecker* checker = nullptr;

    void SetUp() override {
        startGameWorld(tw.world());
        checker = &tw.world().addService<DamageChecker>();
        auto& scenes = eng::SceneManager::of(tw.world());
        scenes.loadSceneList();
        ASSERT_TRUE(scenes.loadSceneNow("Main"));
        checker->surface = tw.platform.image();
        ASSERT_NE(checker->surface, nullptr);
    }
    void play(const std::vector<std::string>& lines) {
        toyshop::ScenarioRunner runner(tw.engine);
        runner.setScript("moments", lines);
        EXPECT_EQ(runner.run(), 0);
    }
    void expectExact() {
        EXPECT_EQ(checker->wrong, 0) << checker->firstWrong;
        EXPECT_GT(checker->partial, 0) << "no frame was painted in part";
    }
};

}  // namespace

// The whole round with the shop's own motion on: garments dragged over the rack into the cart, the
// cart rolling to the checkout, the scanner and the cash register's keys, the toys rising from
// the table with their words, and the curtain between the games.
TEST_F(DamagePaintGameTest, AFramePaintedInPartEqualsTheWholeFrameThroughARound) {
    std::vector<std::string> lines;
    ASSERT_FALSE(toyshop::ScenarioRunner::read(std::string(TOYSHOP_SOURCE_RESOURCES) + "/../tests/e2e/table.txt", lines));
    play(lines);
    expectExact();
    // The rack waiting moves only its flags, clouds, bird and eyes: a small part of the screen.
    checker->partial = 0;
    checker->paintedArea = 0;
    tw.seconds(2);
    ASSERT_GT(checker->partial, 0);
    EXPECT_LT(checker->paintedArea / checker->partial, 480 * 270 / 2) << "pixels painted per frame";
}

// The rack left alone: the garments wobble, and from the seventh second the hand carries one to
// the cart again and again while the clouds and flags step on at their own few frames a second.
TEST_F(DamagePaintGameTest, TheRackWaitingWithTheHandShowingTheWayPaintsInPartExactly) {
    play({"wait 10", "expect-active Game/Rack/Hand"});
    expectExact();
    EXPECT_LT(checker->paintedArea / checker->partial, 480 * 270 / 4) << "pixels painted per frame";
}

// The same at the resting pace the window slows to once nobody touches it: each frame painted
// after frames left out is still exact against the frame they left on the screen.
TEST_F(DamagePaintGameTest, TheRackWaitingAtTheRestingPacePaintsInPartExactly) {
    tw.platform.setResting(true);
    play({"wait 10", "expect-active Game/Rack/Hand"});
    expectExact();
    EXPECT_GT(checker->rested, 60 * 6 / 2) << "from the third second every other frame rests";
}

// The grown-ups' corner: the gate and the panel sliding in and out over the moving shop, and the
// privacy text scrolled by a finger inside its mask.
TEST_F(DamagePaintGameTest, PanelsSlidingAndTextScrollingPaintInPartExactly) {
    play({"wait 1", "tap UI/ParentsKeys/HiddenKey0", "tap UI/ParentsKeys/HiddenKey0", "tap UI/ParentsKeys/HiddenKey0",
          "tap UI/ParentsKeys/HiddenKey0", "tap UI/ParentsKeys/HiddenKey0", "tap UI/ParentsKeys/HiddenKey1", "wait 0.6",
          "tap-number-word UI/GatePanel/Card/Words/Word0 UI/GatePanel/Card/Key",
          "tap-number-word UI/GatePanel/Card/Words/Word1 UI/GatePanel/Card/Key",
          "tap-number-word UI/GatePanel/Card/Words/Word2 UI/GatePanel/Card/Key", "wait 0.6",
          "expect-active UI/ParentsPanel", "tap UI/ParentsPanel/Card/Close", "wait 0.6"});
    expectExact();
    eng::GameObject* panel = tw.world().findAny("UI/PrivacyPanel");
    ASSERT_NE(panel, nullptr);
    auto* text = tw.world().findAny("UI/PrivacyPanel/Card/Scroll/Text")->getComponent<eng::UIText>();
    std::string policy = "Toy shop privacy policy.";
    for (int i = 1; i <= 60; ++i) policy += "\nLine " + std::to_string(i) + ": nothing leaves this device.";
    text->setText(policy);
    panel->setActive(true);
    play({"wait 0.8", "drag UI/PrivacyPanel/Card/Scroll/Text 0 3", "wait 1", "drag UI/PrivacyPanel/Card/Scroll/Text 0 -2",
          "wait 1"});
    expectExact();
}
