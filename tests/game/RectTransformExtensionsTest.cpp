// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "Helpers/RectTransformExtensions.h"
#include "TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using eng::GameObject;
using eng::Vec2;
using eng::Vec3;

// The box is 200 by 100 with its pivot a quarter from the left and half-way up, so the pivot lies
// 50 from the left, 150 from the right and 50 from top and bottom. Left bottom at (10, 20)
// therefore puts it at (60, 70), and right top at (-140, -30).
TEST(RectTransformExtensionsTest, CornersLandWhereAskedAndSizeGrowsAroundThePivot) {
    TestWorld tw;
    GameObject* canvasObj = tw.create("Canvas");
    canvasObj->addComponent<eng::Canvas>();
    GameObject* box = tw.create("Box", canvasObj);
    auto* rt = box->addComponent<eng::RectTransform>();
    rt->sizeDelta = {200, 100};
    rt->pivot = {0.25f, 0.5f};
    using X = Helpers::RectTransformExtensions;

    X::SetLeftBottomPosition(*rt, {10, 20});
    EXPECT_EQ(rt->localPosition(), (Vec2{60, 70}));
    X::SetLeftTopPosition(*rt, {10, 20});
    EXPECT_EQ(rt->localPosition(), (Vec2{60, -30}));
    X::SetRightBottomPosition(*rt, {10, 20});
    EXPECT_EQ(rt->localPosition(), (Vec2{-140, 70}));
    X::SetRightTopPosition(*rt, {10, 20});
    EXPECT_EQ(rt->localPosition(), (Vec2{-140, -30}));
    // A depth of 3 is set first to show that moving the pivot changes x and y only.
    box->transform()->setLocalPosition({0, 0, 3});
    X::SetPositionOfPivot(*rt, {5, 6});
    EXPECT_EQ(rt->localPosition(), (Vec2{5, 6}));
    EXPECT_EQ(box->transform()->localPosition().z, 3);

    Vec2 minBefore = rt->offsetMin(), maxBefore = rt->offsetMax();
    // The box grows by 40 each way, shared out by the pivot: 10 to the left and 30 to the right,
    // 20 down and 20 up. The pivot itself stays at (5, 6).
    X::SetSize(*rt, {240, 140});
    EXPECT_EQ(X::GetSize(*rt), (Vec2{240, 140}));
    EXPECT_EQ(rt->offsetMin(), (minBefore - Vec2{10, 20}));
    EXPECT_EQ(rt->offsetMax(), (maxBefore + Vec2{30, 20}));
    EXPECT_EQ(rt->localPosition(), (Vec2{5, 6}));
    X::SetWidth(*rt, 100);
    X::SetHeight(*rt, 50);
    EXPECT_EQ(X::GetWidth(*rt), 100);
    EXPECT_EQ(X::GetHeight(*rt), 50);

    X::SetPivotAndAnchors(*rt, {1, 0});
    EXPECT_EQ(rt->pivot, (Vec2{1, 0}));
    EXPECT_EQ(rt->anchorMin, (Vec2{1, 0}));
    EXPECT_EQ(rt->anchorMax, (Vec2{1, 0}));
    box->transform()->setLocalScale({2, 3, 1});
    X::SetDefaultScale(*rt);
    EXPECT_EQ(box->transform()->localScale(), (Vec3{1, 1, 1}));
}
