// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

// What the child holds is drawn over the minigame's corner buttons, and under the grown-ups' gate.
#include <gtest/gtest.h>

#include <algorithm>

#include "MainSceneFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGraphic.h"
#include "engine/ui/UIImage.h"
#include "minigames/hint/HeldOnTop.h"
#include "minigames/rack/GameControllerCashRegister.h"

using eng::GameObject;
using eng::Vec2;
using Kind = eng::RawPointerEvent::Kind;

namespace {

struct HeldOnTopTest : MainSceneFixture {};

Vec2 middle(const eng::Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

// The world point under a UI object's middle.
Vec2 underUi(GameObject* ui) {
    Vec2 s = middle(ui->getComponent<eng::RectTransform>()->screenRect());
    eng::Vec3 w = eng::Camera::main()->screenToWorldPoint({s.x, s.y, 0});
    return {w.x, w.y};
}

}  // namespace

TEST_F(HeldOnTopTest, AGarmentDraggedOverTheHomeButtonIsDrawnOverItAndTheGateStaysAbove) {
    tw.seconds(1.5f);
    auto* rack = find("Game/Rack")->getComponent<GameControllerCashRegister>();
    GameObject* garment = rack->itemsParent->child(1);
    GameObject* home = find("UI/RackPanel/Home");
    ASSERT_TRUE(garment && home && HeldOnTop::instance);
    const Vec2 from = garment->transform()->position().xy();
    finger(Kind::FingerDown, 3, from);
    EXPECT_FALSE(HeldOnTop::instance->isShowing());  // over nothing of the UI
    const Vec2 to = underUi(home);
    for (int i = 1; i <= 20; ++i) finger(Kind::FingerMove, 3, from + (to - from) * (static_cast<float>(i) / 20));
    ASSERT_TRUE(HeldOnTop::instance->isShowing());
    // The copy lies where the garment is drawn, with the garment's picture.
    auto* image = HeldOnTop::instance->getComponent<eng::UIImage>();
    auto* picture = garment->getComponentInChildren<eng::SpriteRenderer>();
    EXPECT_EQ(image->sprite, picture->sprite);
    const eng::Rect drawn = eng::Camera::main()->worldToScreenRect(*picture->worldBounds());
    const eng::Rect copy = image->rectTransform()->screenRect();
    EXPECT_NEAR(middle(copy).x, middle(drawn).x, 2.0f);
    EXPECT_NEAR(middle(copy).y, middle(drawn).y, 2.0f);
    // In the canvas it comes after the minigames' buttons and before the gate.
    std::vector<eng::UIGraphic*> order;
    eng::Canvas::of(home)->graphicsInDrawOrder(order);
    auto at = [&](eng::UIGraphic* g) { return std::find(order.begin(), order.end(), g) - order.begin(); };
    EXPECT_GT(at(image), at(home->getComponent<eng::UIGraphic>()));
    GameObject* gate = find("UI/GatePanel");
    gate->setActive(true);
    order.clear();
    eng::Canvas::of(home)->graphicsInDrawOrder(order);
    EXPECT_LT(at(image), at(gate->getComponent<eng::UIGraphic>()));
    gate->setActive(false);
    // Away from the button it is the garment itself again; let go, nothing is copied.
    finger(Kind::FingerMove, 3, from);
    EXPECT_FALSE(HeldOnTop::instance->isShowing());
    finger(Kind::FingerMove, 3, to);
    EXPECT_TRUE(HeldOnTop::instance->isShowing());
    finger(Kind::FingerUp, 3, to);
    tw.frames(1);
    EXPECT_FALSE(HeldOnTop::instance->isShowing());
}
