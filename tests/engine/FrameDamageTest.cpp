// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "TestWorld.h"
#include "engine/core/FrameDamage.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

using namespace eng;

namespace {

bool covers(const FrameRegion& r, const PixelRect& box) {
    // Every pixel of box lies in some rectangle of the region.
    for (int y = box.y; y < box.y + box.h; ++y)
        for (int x = box.x; x < box.x + box.w; ++x) {
            bool in = false;
            for (const PixelRect& q : r.rects) in = in || q.holds({x, y, 1, 1});
            if (!in) return false;
        }
    return true;
}

bool meets(const FrameRegion& r, const PixelRect& box) {
    for (const PixelRect& q : r.rects)
        if (q.meets(box)) return true;
    return false;
}

}  // namespace

// Calls compared by key and place: what must be painted again, and what must be left alone.
TEST(FrameDamageTest, ChangedCallsDamageTheirOldAndNewBoxesAndNothingElse) {
    const PixelRect a{10, 10, 20, 20}, a2{60, 10, 20, 20}, b{100, 50, 20, 20}, c{150, 10, 20, 20}, d{10, 70, 20, 20};
    const PixelRect overlapA{20, 20, 20, 20};
    struct Case {
        const char* what;
        std::vector<DrawnBox> shown, now;
        std::vector<PixelRect> damaged, kept;
    };
    std::vector<Case> cases = {
        {"nothing changed", {{1, a}, {2, b}}, {{1, a}, {2, b}}, {}, {a, b}},
        {"moved", {{1, a}, {2, b}}, {{3, a2}, {2, b}}, {a, a2}, {b}},
        {"added", {{1, a}}, {{1, a}, {2, b}}, {b}, {a}},
        {"removed", {{1, a}, {2, b}}, {{1, a}}, {b}, {a}},
        {"tint changed (another key, same place)", {{1, a}, {2, b}}, {{1, a}, {4, b}}, {b}, {a}},
        {"two overlapping calls swapped", {{1, a}, {5, overlapA}}, {{5, overlapA}, {1, a}}, {a.intersect(overlapA)}, {b}},
        {"one of two identical calls gone", {{1, a}, {1, a}, {2, b}}, {{1, a}, {2, b}}, {a}, {b}},
        {"identical calls kept", {{1, a}, {1, a}}, {{1, a}, {1, a}}, {}, {a}},
        {"one call moved to the back: only it", {{1, a}, {2, b}, {6, c}, {7, d}}, {{2, b}, {6, c}, {7, d}, {1, a}}, {a},
         {b, c, d}},
    };
    for (const Case& k : cases) {
        FrameDamage damage;
        damage.setScreen(200, 100);
        damage.compare(k.shown, k.now);
        FrameRegion r = damage.resolve();
        EXPECT_FALSE(r.all) << k.what;
        EXPECT_EQ(r.empty(), k.damaged.empty()) << k.what;
        for (const PixelRect& box : k.damaged) EXPECT_TRUE(covers(r, box)) << k.what;
        for (const PixelRect& box : k.kept) EXPECT_FALSE(meets(r, box)) << k.what;
    }
}

TEST(FrameDamageTest, TheRegionStaysAFewRectanglesGrowsOverUncuttableCallsAndFallsBackToAll) {
    FrameDamage scattered;
    scattered.setScreen(1000, 1000);
    for (int i = 0; i < 40; ++i) scattered.add({(i % 8) * 120, (i / 8) * 190, 10, 10});
    FrameRegion r = scattered.resolve();
    EXPECT_FALSE(r.all);
    EXPECT_LE(r.rects.size(), static_cast<size_t>(FrameDamage::MAX_RECTS));
    for (int i = 0; i < 40; ++i) EXPECT_TRUE(covers(r, {(i % 8) * 120, (i / 8) * 190, 10, 10})) << i;

    // A scaled copy touched at its corner is painted whole; one the change misses is not.
    FrameDamage grow;
    grow.setScreen(1000, 1000);
    grow.add({95, 95, 10, 10});
    grow.keepWhole({100, 100, 200, 50});
    grow.keepWhole({600, 600, 50, 50});
    r = grow.resolve();
    EXPECT_TRUE(covers(r, {95, 95, 10, 10}));
    EXPECT_TRUE(covers(r, {100, 100, 200, 50}));
    EXPECT_FALSE(meets(r, {600, 600, 50, 50}));

    FrameDamage most;
    most.setScreen(100, 100);
    most.add({0, 0, 90, 80});
    EXPECT_TRUE(most.resolve().all) << "most of the screen is painted whole";
    FrameDamage offScreen;
    offScreen.setScreen(100, 100);
    offScreen.add({-50, -50, 20, 20});
    EXPECT_TRUE(offScreen.resolve().empty());
}

namespace {

// A drawn screen with a camera and two coins apart; after each change the frame must paint only
// part of the screen (or all of it, where that is the rule), and what it shows must be what a
// whole repaint of the same state shows.
struct FrameDamageWorldTest : ::testing::Test {
    TestWorld tw{TestWorld::screen(200, 100, true)};
    Camera* cam = nullptr;
    SpriteRenderer* left = nullptr;
    SpriteRenderer* right = nullptr;

    SpriteRenderer* coin(const char* name, float x) {
        auto* s = tw.create(name)->addComponent<SpriteRenderer>();
        s->sprite = Assets::instance().sprite("sprites/money/coin_5");
        s->transform()->setPosition({x, 0, 0});
        return s;
    }
    void SetUp() override {
        auto* c = tw.create("Cam");
        c->transform()->setPosition({0, 0, -10});
        cam = c->addComponent<Camera>();
        left = coin("Left", -3);
        right = coin("Right", 3);
        tw.frames(2);
    }
    // The frame after `change`, checked against a whole repaint; its painted region.
    FrameRegion frameAfter(const std::function<void()>& change) {
        change();
        tw.frames(1);
        FrameRegion region = tw.world().paintedRegion();
        EXPECT_EQ(tw.world().painted(), !region.empty());
        SDL_Surface* s = tw.platform.image();
        size_t bytes = static_cast<size_t>(s->pitch) * static_cast<size_t>(s->h);
        std::vector<unsigned char> painted(static_cast<unsigned char*>(s->pixels), static_cast<unsigned char*>(s->pixels) + bytes);
        tw.world().redraw();
        EXPECT_EQ(std::memcmp(painted.data(), s->pixels, bytes), 0) << "the frame differs from a whole repaint";
        return region;
    }
};

}  // namespace

TEST_F(FrameDamageWorldTest, EachChangePaintsItsPartAndViewChangesPaintAll) {
    const PixelRect leftHalf{0, 0, 100, 100}, rightHalf{100, 0, 100, 100};
    struct Change {
        const char* what;
        std::function<void()> make;
        bool all;
        bool leftPart, rightPart;  // whether each half is painted
    };
    std::vector<Change> changes = {
        {"nothing", [] {}, false, false, false},
        {"left coin moved", [&] { left->transform()->setPosition({-2.5f, 0.3f, 0}); }, false, true, false},
        {"right coin tinted", [&] { right->color = {1, 0.5f, 0.5f, 1}; }, false, false, true},
        {"left coin hidden", [&] { left->gameObject()->setActive(false); }, false, true, false},
        {"left coin shown", [&] { left->gameObject()->setActive(true); }, false, true, false},
        {"a third coin over the right one, then in front of it", [&] {
             coin("Third", 3.2f)->sortingOrder = -1;
         }, false, false, true},
        {"drawing order of the right pair swapped", [&] { right->sortingOrder = -2; }, false, false, true},
        {"camera moved", [&] { cam->transform()->setPosition({0.1f, 0, -10}); }, true, true, true},
        {"camera background", [&] { cam->backgroundColor = {0.2f, 0.3f, 0.4f, 1}; }, true, true, true},
        {"window uncovered", [&] { tw.world().invalidate(); }, true, true, true},
    };
    for (const Change& c : changes) {
        FrameRegion r = frameAfter(c.make);
        EXPECT_EQ(r.all, c.all) << c.what;
        EXPECT_EQ(meets(r, leftHalf), c.leftPart) << c.what;
        EXPECT_EQ(meets(r, rightHalf), c.rightPart) << c.what;
    }
    tw.platform.resize(180, 100);
    tw.frames(1);
    EXPECT_TRUE(tw.world().paintedRegion().all) << "a new size paints all";
}

// A turned picture rocking slowly paints only when some pixel of it has moved half a pixel since
// it was shown: the frames between change nothing a child could see. It then paints where it
// really is, and every painted frame is what a whole repaint of the same state shows.
TEST_F(FrameDamageWorldTest, ASlowTurnPaintsOnlyOnceItHasMovedHalfAPixel) {
    frameAfter([&] { left->transform()->setEulerAngles({0, 0, 30}); });
    int painted = 0;
    const int frames = 40;
    for (int i = 1; i <= frames; ++i) {
        FrameRegion r = frameAfter([&] { left->transform()->setEulerAngles({0, 0, 30 + 0.1f * static_cast<float>(i)}); });
        if (r.empty()) continue;
        ++painted;
        EXPECT_FALSE(meets(r, {100, 0, 100, 100})) << "only the turning coin's half";
    }
    EXPECT_GT(painted, 0) << "four degrees in all move the coin's rim by more than half a pixel";
    EXPECT_LT(painted, frames / 3);
    // A turn of a few degrees at once paints at once.
    EXPECT_FALSE(frameAfter([&] { left->transform()->setEulerAngles({0, 0, 40}); }).empty());
}

// Background motion is painted a few times a second, alone or while something else moves every
// frame: that paints at once, the background motion stays where it is shown until its time comes,
// and each frame is what a whole repaint of the same state shows.
TEST_F(FrameDamageWorldTest, BackgroundMotionPaintsAFewTimesASecondAloneOrNot) {
    left->ambient = true;
    const int frames = 60;  // one second
    int painted = 0;
    for (int i = 1; i <= frames; ++i) {
        // The skipped frames show an older place of the coin, so no whole-repaint check here.
        left->transform()->setPosition({-3 + 0.05f * static_cast<float>(i), 0, 0});
        tw.frames(1);
        if (!tw.world().paintedRegion().empty()) ++painted;
    }
    EXPECT_GE(painted, 10);
    EXPECT_LE(painted, 16);
    int leftPainted = 0;
    for (int i = 1; i <= frames; ++i) {
        FrameRegion r = frameAfter([&] {
            left->transform()->setPosition({-1 - 0.05f * static_cast<float>(i), 0, 0});
            right->transform()->setPosition({2 + 0.05f * static_cast<float>(i % 2), 0, 0});
        });
        EXPECT_TRUE(meets(r, {100, 0, 100, 100})) << "frame " << i << ": the other change paints at once";
        if (meets(r, {0, 0, 100, 100})) ++leftPainted;
    }
    EXPECT_GE(leftPainted, 10);
    EXPECT_LE(leftPainted, 16);
}

// A picture cut to the pictures of others (clouds seen only through a window's panes) shows only
// inside their boxes and paints only there as it moves, each frame as a whole repaint shows it.
// When none of them is on the screen it paints nothing; a name that leads to no picture cuts nothing.
TEST_F(FrameDamageWorldTest, APictureCutToOthersShowsAndPaintsOnlyInsideThem) {
    auto* mover = coin("Mover", -6);
    mover->transform()->setLocalScale({2.5f, 2.5f, 1});
    mover->sortingOrder = 5;
    mover->color = {1, 0.4f, 0.4f, 1};
    mover->clipTo = {left->gameObject(), right->gameObject()};
    const float ppu = cam->pixelsPerUnit();
    auto onScreen = [&](SpriteRenderer* s) {
        Rect b = *s->worldBounds();
        return PixelRect::around(100 + b.x * ppu, 50 - (b.y + b.h) * ppu, 100 + (b.x + b.w) * ppu, 50 - b.y * ppu, 0);
    };
    const PixelRect panes[] = {onScreen(left), onScreen(right)};
    auto inPanes = [&](int x, int y) { return panes[0].holds({x, y, 1, 1}) || panes[1].holds({x, y, 1, 1}); };
    auto image = [&] {
        tw.world().redraw();
        SDL_Surface* s = tw.platform.image();
        std::vector<uint32_t> px(static_cast<size_t>(s->w) * static_cast<size_t>(s->h));
        for (int y = 0; y < s->h; ++y)
            std::memcpy(&px[static_cast<size_t>(y * s->w)], static_cast<unsigned char*>(s->pixels) + y * s->pitch,
                        static_cast<size_t>(s->w) * 4);
        return px;
    };

    { SCOPED_TRACE("prime"); frameAfter([] {}); }  // the mover's picture rasterised at its size
    int64_t cutArea = 0;
    for (int i = 1; i <= 12; ++i) {
        FrameRegion r = frameAfter([&] { mover->transform()->setPosition({-6.0f + static_cast<float>(i), 0.2f, 0}); });
        cutArea += r.area();
        // Seen through the panes, and nothing of it anywhere else.
        std::vector<uint32_t> with = image();
        mover->gameObject()->setActive(false);
        std::vector<uint32_t> without = image();
        mover->gameObject()->setActive(true);
        bool shows = false;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x) {
                if (with[static_cast<size_t>(y * 200 + x)] == without[static_cast<size_t>(y * 200 + x)]) continue;
                shows = true;
                ASSERT_TRUE(inPanes(x, y)) << "step " << i << ": drawn outside the panes at " << x << "," << y;
            }
        if (i == 3 || i == 9) {
            EXPECT_TRUE(shows) << "step " << i << " lies over a pane";
        }
    }

    // The same walk uncut paints more; names that lead to no picture leave it uncut.
    mover->clipTo = {cam->gameObject(), nullptr};
    { SCOPED_TRACE("uncut"); frameAfter([] {}); }
    int64_t uncutArea = 0;
    for (int i = 1; i <= 12; ++i)
        uncutArea += frameAfter([&] { mover->transform()->setPosition({-6.0f + static_cast<float>(i), 0.2f, 0}); }).area();
    EXPECT_LT(cutArea * 4, uncutArea);

    // Cut to a picture off the screen: it moves without painting anything.
    coin("Far", 40);
    mover->clipTo = {tw.world().find("Far")};
    { SCOPED_TRACE("far"); frameAfter([] {}); }
    for (int i = 1; i <= 4; ++i)
        EXPECT_TRUE(frameAfter([&] { mover->transform()->setPosition({-3.0f + static_cast<float>(i), 0.2f, 0}); }).empty()) << i;
}

namespace {
// Changes a coin's tint every frame, as the hand showing the way changes the picture every frame.
class Blink : public Component {
public:
    SpriteRenderer* target = nullptr;
    bool on = true;
    int updates = 0;
    void update() override {
        ++updates;
        if (on) target->color.g = static_cast<float>(std::fmod(world()->time(), 1.0));
    }
};
}  // namespace

// Untouched for three seconds, a target that keeps its frame paints at most every other frame
// while every update still runs; background motion keeps its own pace; what is painted is what a
// whole repaint shows; a touch paints on its own frame and brings back every frame.
TEST_F(FrameDamageWorldTest, UntouchedTheFramesRestAtHalfPaceAndATouchPaintsAtOnce) {
    tw.platform.setResting(true);
    left->ambient = true;
    auto* blink = tw.create("Blink")->addComponent<Blink>();
    blink->target = right;
    SDL_Surface* s = tw.platform.image();
    const size_t bytes = static_cast<size_t>(s->pitch) * static_cast<size_t>(s->h);
    std::vector<unsigned char> shown(bytes);
    int painted = 0, backPainted = 0, wrong = 0;
    auto frame = [&] {
        left->transform()->setPosition({-3 + 0.05f * static_cast<float>(tw.world().frameCount() % 40), 0, 0});
        tw.frames(1);
        const FrameRegion& r = tw.world().paintedRegion();
        EXPECT_EQ(tw.world().rested(), r.empty() && tw.world().resting()) << "frame " << tw.world().frameCount();
        if (r.empty()) return;
        ++painted;
        backPainted += meets(r, {0, 0, 100, 100});
        std::memcpy(shown.data(), s->pixels, bytes);
        tw.world().redraw();
        wrong += std::memcmp(shown.data(), s->pixels, bytes) != 0;
    };
    auto second = [&] {
        painted = backPainted = 0;
        for (int i = 0; i < 60; ++i) frame();
    };
    const int updatesBefore = blink->updates;
    int frames = 0;
    while (!tw.world().rested()) {
        frame();
        ++frames;
    }
    EXPECT_NEAR(frames, 3 * 60, 2) << "the first frame left out comes three seconds in";
    EXPECT_EQ(painted, frames - 1) << "every frame before it paints";
    EXPECT_NEAR(backPainted, frames / 4, 2) << "the background steps at its own pace";
    for (int i = 0; i < 2; ++i) {
        second();
        EXPECT_NEAR(painted, 30, 1) << "resting, second " << i;
        EXPECT_NEAR(backPainted, 15, 1) << "resting, second " << i << ": the background keeps its pace";
    }
    EXPECT_EQ(blink->updates - updatesBefore, frames + 2 * 60) << "every update runs";
    EXPECT_EQ(wrong, 0) << "a painted frame differs from a whole repaint";

    // A touch on a frame that would rest paints that frame, and every frame after it.
    while (tw.world().rested()) frame();
    ASSERT_FALSE(tw.world().paintedRegion().empty());
    tw.engine.inject({RawPointerEvent::Kind::MouseDown, 0, 150, 50});
    frame();
    EXPECT_FALSE(tw.world().rested());
    EXPECT_FALSE(tw.world().paintedRegion().empty()) << "the touch's own frame";
    tw.engine.inject({RawPointerEvent::Kind::MouseUp, 0, 150, 50});
    second();
    EXPECT_EQ(painted, 60);

    // Resting again, a picture that appears while nothing else changes shows within a frame.
    blink->on = false;
    left->ambient = false;
    for (int i = 0; i < 4 * 60; ++i) tw.frames(1);
    ASSERT_TRUE(tw.world().resting());
    for (int i = 0; i < 4; ++i) {
        coin("Appears", 0)->transform()->setPosition({0, 1.0f + 0.5f * static_cast<float>(i), 0});
        int waited = 0;
        for (tw.frames(1); tw.world().paintedRegion().empty() && waited < 5; tw.frames(1)) ++waited;
        EXPECT_LE(waited, 1) << "appearance " << i;
    }
    EXPECT_EQ(wrong, 0);
}
