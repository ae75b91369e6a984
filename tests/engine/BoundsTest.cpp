// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <memory>

#include "TestWorld.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

using eng::Rect;
using eng::Vec3;

namespace {
void expectRect(const Rect& got, const Rect& want, float tol = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.w, want.w, tol);
    EXPECT_NEAR(got.h, want.h, tol);
}
}  // namespace

TEST(BoundsTest, SpritesAndCollidersTurnScaleAndLandOnTheScreen) {
    TestWorld tw(TestWorld::screen(1920, 1080));
    auto* camObj = tw.create("Cam");
    auto* cam = camObj->addComponent<eng::Camera>();
    cam->orthographicSize = 5.4f;  // 100 px a unit
    camObj->transform()->setPosition({0, 0, -10});

    auto* o = tw.create("Card");
    auto* sr = o->addComponent<eng::SpriteRenderer>();
    auto sprite = std::make_shared<eng::Sprite>();
    sprite->width = 200;
    sprite->height = 100;
    sprite->pivot = {0, 0};  // drawn up and right of its position
    sr->sprite = sprite;
    o->transform()->setPosition({1, 1, 0});
    o->transform()->setLocalScale({2, 1, 1});
    expectRect(*sr->worldBounds(), {1, 1, 4, 1});
    o->transform()->setLocalEulerAngles({0, 0, 90});  // turned about the pivot: now up and left
    expectRect(*sr->worldBounds(), {0, 1, 1, 4});

    auto* box = o->addComponent<eng::BoxCollider2D>();
    box->size = {1, 0.5f};
    box->offset = {1, 0};
    // 2 x 0.5 once scaled, its middle 2 to the right; turned, it stands 0.5 x 2 with its middle 2 up.
    expectRect(box->worldBounds(), {0.75f, 2, 0.5f, 2}, 1e-3f);
    expectRect(cam->worldToScreenRect(box->worldBounds()), {1035, 740, 50, 200}, 0.2f);
}

TEST(BoundsTest, ALabelMeasuresItsInkAndItsPlateHoldsIt) {
    TestWorld tw;
    auto* o = tw.create("Word");
    auto* label = o->addComponent<eng::TextLabel>();
    EXPECT_FALSE(label->worldBounds().has_value());  // nothing to draw
    label->size = 1;
    label->setText("cap");
    Rect cap = *label->worldBounds();
    label->setText("trousers");
    Rect trousers = *label->worldBounds();
    EXPECT_GT(trousers.w, cap.w * 2);
    // Lower case with a descender: about a cap height of ink, centred near the label.
    EXPECT_GT(cap.h, 0.8f);
    EXPECT_LT(cap.h, 1.6f);
    EXPECT_NEAR(cap.y + cap.h / 2, 0, 0.5f);

    label->plateColor = {1, 1, 1, 1};
    label->plateMargin = 0.2f;
    Rect plated = *label->worldBounds();
    EXPECT_LT(plated.x, trousers.x - 0.2f);
    EXPECT_GT(plated.x + plated.w, trousers.x + trousers.w + 0.2f);
    EXPECT_LE(plated.y, trousers.y);
    EXPECT_GE(plated.y + plated.h, trousers.y + trousers.h);
}
