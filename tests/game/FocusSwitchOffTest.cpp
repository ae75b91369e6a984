// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

// Switch play switched off while the ring holds a garment: nothing could finish that drag by
// touch (a touch leaves a held finger alone), so the ring puts the garment back, and a finger
// plays the rack again.
#include "MainSceneFixture.h"
#include "engine/focus/Focus.h"

TEST_F(MainSceneFixture, SwitchPlayTurnedOffPutsBackWhatTheRingHeldAndTouchPlaysOn) {
    tw.frames(1);
    auto* rack = find("Game/Rack")->getComponent<GameControllerCashRegister>();
    ASSERT_NE(rack, nullptr);
    tw.seconds(1);
    auto& focus = eng::Focus::of(tw.world());
    focus.setSwitchSeconds(1, false);
    tw.frames(1);
    tw.engine.inject(eng::ControlPress{eng::ControlPress::Control::Act, eng::ControlPress::Device::Keyboard});
    tw.frames(2);
    ASSERT_NE(focus.held(), nullptr);
    focus.setSwitchSeconds(0, false);
    tw.frames(2);
    EXPECT_EQ(focus.held(), nullptr);
    // A finger now carries a garment into the cart.
    tw.seconds(1);
    eng::GameObject* garment = nullptr;
    for (auto& g : rack->itemsParent->children())
        if (g->activeInHierarchy() && g->compareTag("ItemClothe")) garment = g.get();
    ASSERT_NE(garment, nullptr);
    int before = rack->clotheCounter;
    eng::Vec2 from = garment->transform()->position().xy(), to = rack->marketCar->transform()->position().xy();
    finger(eng::RawPointerEvent::Kind::FingerDown, 3, from);
    for (int i = 1; i <= 12; ++i) finger(eng::RawPointerEvent::Kind::FingerMove, 3, from + (to - from) * (i / 12.0f));
    finger(eng::RawPointerEvent::Kind::FingerUp, 3, to, 60);
    EXPECT_EQ(rack->clotheCounter, before + 1);
}
