// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

// Played with the focus ring, the hint hand shows the ring's next step instead of a drag: it
// points at a garment, and while the ring holds one, at the cart; key presses count as play.
#include "MainSceneFixture.h"
#include "engine/focus/Focus.h"
#include "engine/render/SpriteRenderer.h"

namespace {

struct FocusHintTest : MainSceneFixture {
    GameControllerCashRegister* rack = nullptr;
    void SetUp() override {
        MainSceneFixture::SetUp();
        if (HasFatalFailure()) return;
        tw.frames(1);
        rack = find("Game/Rack")->getComponent<GameControllerCashRegister>();
        ASSERT_NE(rack, nullptr);
        tw.seconds(1);
    }
    void press(eng::ControlPress::Control c) {
        tw.engine.inject(eng::ControlPress{c, eng::ControlPress::Device::Keyboard});
        tw.frames(1);
    }
    float distanceTo(eng::GameObject* o) const {
        eng::Vec3 a = rack->handTuto->transform()->position(), b = o->transform()->position();
        return std::hypot(a.x - b.x, a.y - b.y);
    }
};

TEST_F(FocusHintTest, TheHandPointsAtWhatTheRingShouldReachNext) {
    press(eng::ControlPress::Control::Next);  // shows the ring
    ASSERT_TRUE(eng::Focus::of(tw.world()).ringShown());
    // Presses keep the hand away as touches do.
    for (int i = 0; i < 8; ++i) {
        tw.seconds(5);
        press(i % 2 ? eng::ControlPress::Control::Left : eng::ControlPress::Control::Right);
    }
    EXPECT_FALSE(rack->handTuto->activeSelf());
    tw.seconds(7.1f);
    ASSERT_TRUE(rack->handTuto->activeSelf());
    // Over a garment of the rack, carrying nothing.
    auto* carried = rack->handTuto->child(0)->getComponent<eng::SpriteRenderer>();
    EXPECT_EQ(carried->sprite, nullptr);
    float nearest = 1e9f;
    for (auto& g : rack->itemsParent->children()) nearest = std::min(nearest, distanceTo(g.get()));
    EXPECT_LT(nearest, 1.0f);
    // The ring picks a garment up: the hand goes, and comes back over the cart while the ring
    // holds it, its finger down all along.
    press(eng::ControlPress::Control::Act);
    EXPECT_FALSE(rack->handTuto->activeSelf());
    ASSERT_NE(eng::Focus::of(tw.world()).held(), nullptr);
    tw.seconds(7.2f);
    ASSERT_TRUE(rack->handTuto->activeSelf());
    EXPECT_LT(distanceTo(rack->marketCar.get()), 1.0f);
}

}  // namespace
