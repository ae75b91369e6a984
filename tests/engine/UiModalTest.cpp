// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIModal.h"

using eng::GameObject;

using namespace eng;
using Kind = RawPointerEvent::Kind;

namespace {

struct Drawn : Renderable {
    void draw(RenderContext&) override {}
};

struct Counter : eng::Component {
    int downs = 0, ups = 0;
    void onPointerDown() override { ++downs; }
    void onPointerUp() override { ++ups; }
    bool wantsUpdate() const override { return false; }
};

}  // namespace

// A modal panel keeps the game below from hearing touches that begin while it is up; a touch
// that began before it opened goes on to its end.
TEST(UiModalTest, TouchesThatBeginWhileAModalIsUpGoToTheUiOnly) {
    TestWorld tw;
    auto& input = eng::Input::of(tw.world());
    eng::UIEvents::of(tw.world());
    eng::Physics2D::of(tw.world());
    GameObject* cam = tw.create("Main Camera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition({0, 0, -10});
    cam->addComponent<eng::Camera>()->orthographicSize = 5;
    GameObject* toy = tw.create("Toy");
    toy->addComponent<eng::BoxCollider2D>();
    toy->addComponent<Drawn>();
    auto* counter = toy->addComponent<Counter>();
    GameObject* canvas = tw.create("Canvas");
    canvas->addComponent<eng::Canvas>();
    GameObject* panel = tw.create("Panel", canvas);
    auto* rt = panel->addComponent<eng::RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    panel->addComponent<eng::UIImage>();
    int clicks = 0;
    panel->addComponent<eng::UIButton>()->onClick.addListener([&] { ++clicks; });
    auto* modal = panel->addComponent<eng::UIModal>();
    modal->hide();
    tw.frames(1);

    // Before: a finger goes down on the toy (and stays down while the panel opens).
    tw.platform.push({Kind::FingerDown, 1, 960, 540});
    tw.frames(1);
    EXPECT_EQ(counter->downs, 1);
    modal->show();
    EXPECT_TRUE(input.modalOpen());
    tw.platform.push({Kind::FingerDown, 2, 960, 540});
    tw.platform.push({Kind::MouseDown, 0, 960, 540});
    tw.frames(1);
    EXPECT_EQ(counter->downs, 1);
    EXPECT_EQ(input.touchCount(), 1);  // only the finger from before
    EXPECT_EQ(input.uiTouches().size(), 3u);
    EXPECT_FALSE(input.mouseButton(0));
    tw.platform.push({Kind::FingerUp, 2, 960, 540});
    tw.platform.push({Kind::MouseUp, 0, 960, 540});
    tw.platform.push({Kind::FingerUp, 1, 960, 540});
    tw.frames(2);
    EXPECT_EQ(clicks, 2);  // the new finger and the mouse pressed the panel
    EXPECT_EQ(counter->ups, 1);

    modal->hide();
    EXPECT_FALSE(input.modalOpen());
    tw.platform.push({Kind::FingerDown, 3, 960, 540});
    tw.frames(1);
    EXPECT_EQ(counter->downs, 2);
    // Destroying an open panel lets go too.
    modal->show();
    tw.world().destroy(panel);
    tw.frames(1);
    EXPECT_FALSE(input.modalOpen());
}
