// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

using eng::Color;

using namespace eng;

namespace {
// Shared by the whole file and added to by each draw, so it must be emptied before a test starts
// and between frames whose output is compared separately.
std::vector<std::string> drawn;

// Records which camera drew it, in the order it was drawn.
class Probe : public Renderable {
public:
    void draw(RenderContext& ctx) override {
        drawn.push_back(ctx.camera().gameObject()->name() + ":" + gameObject()->name());
    }
};

struct RenderSortTest : ::testing::Test {
    TestWorld tw{TestWorld::screen(32, 18, true)};
    void SetUp() override { drawn.clear(); }
    // The sort keys are set after the component is added, so the draw order has to follow the
    // values as they stand at the frame, not those at creation.
    Probe* probe(const std::string& name, int layer, int order) {
        auto* p = tw.create(name)->addComponent<Probe>();
        p->sortingLayer = layer;
        p->sortingOrder = order;
        return p;
    }
    Camera* camera(const std::string& name, float depth) {
        auto* c = tw.create(name)->addComponent<Camera>();
        c->depth = depth;
        return c;
    }
};
}  // namespace

TEST_F(RenderSortTest, LayerThenOrderThenCreation) {
    camera("Cam", 0);
    // Created out of draw order on purpose. The layer outranks the order: "first" at order 100 in
    // layer -1 still comes before everything in layer 0, and "top" at -100 in layer 1 comes last.
    // Only the two ties fall back to creation.
    probe("late", 0, 5);
    probe("first", -1, 100);
    probe("tieA", 0, 2);
    probe("tieB", 0, 2);
    probe("top", 1, -100);
    tw.frames(1);
    EXPECT_EQ(drawn, (std::vector<std::string>{"Cam:first", "Cam:tieA", "Cam:tieB", "Cam:late", "Cam:top"}));
}

TEST_F(RenderSortTest, OrderChangesAndDisabledOrInactiveRenderablesFollowAtOnce) {
    camera("Cam", 0);
    auto* a = probe("a", 0, 0);
    auto* b = probe("b", 0, 1);
    auto* c = probe("c", 0, 2);
    // Moves a from 0 to 3, past c at 2, though a was created first.
    a->sortingOrder = 3;
    b->setEnabled(false);
    tw.frames(1);
    EXPECT_EQ(drawn, (std::vector<std::string>{"Cam:c", "Cam:a"}));
    drawn.clear();
    b->setEnabled(true);  // re-enabled, it keeps its creation place among equals
    b->sortingOrder = 2;
    c->gameObject()->setActive(false);
    tw.world().destroy(a->gameObject());
    tw.frames(1);
    EXPECT_EQ(drawn, (std::vector<std::string>{"Cam:b", "Cam:a"}));  // a goes at the end of this frame
    drawn.clear();
    tw.frames(1);
    EXPECT_EQ(drawn, (std::vector<std::string>{"Cam:b"}));
}

TEST_F(RenderSortTest, CamerasDrawByDepthAndOnlyTheirLayers) {
    // Created first but drawn last, since depth 5 comes after -1 and 0.
    auto* ui = camera("Ui", 5);
    camera("Back", -1);
    // Bit n of the mask admits game object layer n: this camera takes all but layer 5, Ui takes
    // layer 5 alone, and Back keeps its default mask and draws both probes.
    camera("World", 0)->cullingMask = ~(1u << 5);
    ui->cullingMask = 1u << 5;
    probe("thing", 0, 0);
    // The game object's layer decides which cameras see it, and is separate from sortingLayer,
    // which stays 0 here.
    probe("label", 0, 0)->gameObject()->setLayer(5);
    tw.frames(1);
    EXPECT_EQ(drawn, (std::vector<std::string>{"Back:thing", "Back:label", "World:thing", "Ui:label"}));
    drawn.clear();
    ui->setEnabled(false);
    tw.frames(1);
    EXPECT_EQ(drawn, (std::vector<std::string>{"Back:thing", "Back:label", "World:thing"}));
}

TEST(RenderSortNoRenderer, AWorldWithoutRendererKeepsItsListsAndDrawsNothing) {
    // No fixture here, so no SetUp empties the list left by earlier tests.
    drawn.clear();
    TestWorld tw;  // headless without capture: no renderer
    tw.create("Cam")->addComponent<Camera>();
    auto* p = tw.create("p")->addComponent<Probe>();
    auto* s = tw.create("s")->addComponent<SpriteRenderer>();
    s->sprite = Assets::instance().sprite("sprites/money/coin_5");
    ASSERT_TRUE(s->sprite);
    auto& rs = tw.world().service<RenderSystem>();
    // Asked for before the frames run, so the zero count below shows that no request piles up.
    rs.drawFullScreen(nullptr, Color::black(), 0);
    tw.frames(3);
    EXPECT_TRUE(drawn.empty());
    // The probe and the sprite; the camera is not counted.
    EXPECT_EQ(rs.drawOrder().size(), 2u);
    EXPECT_EQ(rs.queuedFullScreen(), 0u);
    EXPECT_EQ(s->sprite->rasterCount, 0);  // nothing is rasterised headless
    EXPECT_GT(s->sprite->width, 0);
    // No frame runs before the next check: the list must drop p at once and keep s.
    p->setEnabled(false);
    EXPECT_EQ(rs.drawOrder().size(), 1u);
}
