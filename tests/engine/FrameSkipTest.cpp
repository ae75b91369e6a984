// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <functional>

#include "TestWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/tween/Tweens.h"

using eng::Component;

using namespace eng;

namespace {

// Queues a full-screen curtain from the drawing pass while its alpha is above zero.
class Curtain : public Component {
public:
    float alpha = 0;
    // At alpha 0 nothing is queued at all, so removing the curtain changes the frame by taking a
    // draw away, not by drawing a clear one.
    void onDrawPass() override {
        if (alpha > 0) world()->service<RenderSystem>().drawFullScreen(nullptr, {0, 0, 0, alpha}, 0);
    }
};

// A small drawn screen with a camera, a sprite, a label and a curtain, settled so that the
// frame on the screen is the one the scene shows.
struct FrameSkipTest : ::testing::Test {
    TestWorld tw{TestWorld::screen(64, 36, true)};
    Camera* cam = nullptr;
    SpriteRenderer* sprite = nullptr;
    TextLabel* label = nullptr;
    Curtain* curtain = nullptr;

    void SetUp() override {
        auto* c = tw.create("Cam");
        c->transform()->setPosition({0, 0, -10});
        cam = c->addComponent<Camera>();
        sprite = tw.create("Coin")->addComponent<SpriteRenderer>();
        sprite->sprite = Assets::instance().sprite("sprites/money/coin_5");
        label = tw.create("Label")->addComponent<TextLabel>();
        label->text = "5";
        curtain = tw.create("Curtain")->addComponent<Curtain>();
        tw.frames(2);
    }
    bool painted() { return tw.world().painted(); }
};

}  // namespace

TEST_F(FrameSkipTest, AFrameThatChangesNothingIsNotDrawnAndEveryKindOfChangeIs) {
    tw.frames(1);
    EXPECT_FALSE(painted()) << "nothing changed";
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // The order matters, as all changes act on one scene: "shown again" needs the sprite hidden
    // before it, and "curtain gone" needs the curtain drawn. Many are plain field writes, with no
    // setter call to report them.
    std::vector<Change> changes = {
        {"moved", [&] { sprite->transform()->setPosition({0.5f, 0, 0}); }},
        {"turned", [&] { sprite->transform()->setEulerAngles({0, 0, 30}); }},
        {"scaled", [&] { sprite->transform()->setLocalScale({2, 2, 1}); }},
        {"tinted (a plain field)", [&] { sprite->color.g = 0.5f; }},
        {"another picture", [&] { sprite->sprite = Assets::instance().sprite("sprites/money/coin_10"); }},
        {"hidden", [&] { sprite->gameObject()->setActive(false); }},
        {"shown again", [&] { sprite->gameObject()->setActive(true); }},
        {"sorted in front", [&] { sprite->sortingOrder = 5; }},
        {"new text", [&] { label->text = "10"; }},
        {"text faded", [&] { label->color.a = 0.5f; }},
        {"camera moved", [&] { cam->transform()->setPosition({1, 0, -10}); }},
        {"camera zoomed", [&] { cam->orthographicSize = 3; }},
        {"camera background", [&] { cam->backgroundColor = {1, 0, 0, 1}; }},
        {"curtain drawn", [&] { curtain->alpha = 0.5f; }},
        {"curtain gone", [&] { curtain->alpha = 0; }},
        {"window uncovered", [&] { tw.world().invalidate(); }},
    };
    for (auto& c : changes) {
        c.make();
        tw.frames(1);
        EXPECT_TRUE(painted()) << c.what;
        // A second frame without a change must stay unpainted, or one change would keep the screen
        // drawing for good.
        tw.frames(1);
        EXPECT_FALSE(painted()) << c.what << ", one frame later";
    }
}

// A picture copied pixel for pixel that moves less than a pixel keeps its pixels, so the camera is
// close enough here for the move to land on new pixels every frame.
TEST_F(FrameSkipTest, ATweenDrawsEachOfItsFramesAndStopsDrawingWhenItEnds) {
    // The view is now one unit high, so 36 pixels show one unit. The move covers one unit in 30
    // frames, about 1.2 pixels each; linear easing keeps the steps equal, where a slow start or
    // end could fall below a pixel.
    cam->orthographicSize = 0.5f;
    // The zoom is a change of its own, so its frame is spent before the counting starts.
    tw.frames(1);
    Tweens::of(tw.world()).move(sprite->gameObject(), {-1, 0, 0}, 0.5f)->setEase(Ease::Linear);
    int drawn = 0;
    for (int i = 0; i < 30; ++i) {
        tw.frames(1);
        drawn += painted();
    }
    // One frame of the thirty may pass without a visible step.
    EXPECT_GE(drawn, 29);
    tw.frames(2);
    EXPECT_FALSE(painted());
}

TEST_F(FrameSkipTest, AScreenshotDrawsTheCurrentStateWithoutDrawingEveryFrame) {
    TestWorld headless{TestWorld::screen(64, 36, false)};
    auto* c = headless.create("Cam");
    c->transform()->setPosition({0, 0, -10});
    auto* camera = c->addComponent<Camera>();
    camera->backgroundColor = {1, 0, 0, 1};
    headless.frames(3);
    // Frames ran, yet no renderer exists: it is the capture that needs one.
    EXPECT_EQ(headless.platform.renderer(), nullptr) << "nothing drawn before the capture";
    std::string png = ::testing::TempDir() + "frame-skip-shot.png";
    ASSERT_TRUE(headless.engine.screenshot(png));
    camera->backgroundColor = {0, 1, 0, 1};
    headless.frames(3);
    EXPECT_FALSE(headless.world().painted()) << "frames after the capture are not drawn either";
    // Writes over the first picture, so the pixel read below can only come from this capture.
    ASSERT_TRUE(headless.engine.screenshot(png));
    SDL_Surface* shot = IMG_Load(png.c_str());
    ASSERT_NE(shot, nullptr);
    // A loaded PNG may have another pixel layout; the index and the colour mask below need 32-bit
    // ARGB.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
    // Row 18, column 32 is the middle of 64 x 36. The pitch counts bytes, hence the division by 4:
    // with a pitch of 256 the index is 18 * 64 + 32 = 1184.
    uint32_t centre = static_cast<uint32_t*>(argb->pixels)[18 * argb->pitch / 4 + 32];
    EXPECT_EQ(centre & 0xFFFFFF, 0x00FF00u) << "the second capture shows the state it was taken in";
    SDL_FreeSurface(argb);
    SDL_FreeSurface(shot);
}
