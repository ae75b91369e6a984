// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "TestWorld.h"
#include "engine/scene/SceneReader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

using eng::GameObject;
using eng::Vec2;

using namespace eng;

namespace {

void expectRect(const Rect& got, const Rect& want, const std::string& what) {
    // The expected pixel values in the tables are rounded to three decimals, so an exact
    // comparison would fail. A hundredth of a pixel covers the rounding.
    constexpr float eps = 0.01f;
    EXPECT_NEAR(got.x, want.x, eps) << what;
    EXPECT_NEAR(got.y, want.y, eps) << what;
    EXPECT_NEAR(got.w, want.w, eps) << what;
    EXPECT_NEAR(got.h, want.h, eps) << what;
}

// A headless world of a chosen screen size with one canvas. Tests that compare sizes build a new
// one for each case, so no layout state carries over.
struct UiWorld {
    explicit UiWorld(int w, int h) : tw(options(w, h)) { canvas = tw.create("Canvas")->addComponent<Canvas>(); }
    // Static because the constructor calls it while initialising tw, before the members of the
    // object exist.
    static HeadlessPlatform::Options options(int w, int h) {
        HeadlessPlatform::Options o;
        o.width = w;
        o.height = h;
        return o;
    }
    // Without a parent the element goes directly under the canvas. It starts with RectTransform's
    // defaults, which several tests rely on: centred anchors and pivot and a size of 100 x 100.
    RectTransform* element(const std::string& name, GameObject* parent = nullptr) {
        return tw.create(name, parent ? parent : canvas->gameObject())->addComponent<RectTransform>();
    }
    TestWorld tw;
    Canvas* canvas;
};

// The layout inputs of one RectTransform in canvas units; the name only labels failures.
struct Placement {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
};

// With both anchors on one point, sizeDelta is the size itself: 200 x 100 around the middle of
// 1920 x 1080 starts at (860, 490).
const Placement centred{"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}};
const Placement bottomLeft{"bottom-left", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {20, 30}};
// The pivot is the element's own top-right corner, so the negative position moves it inwards: that
// corner lands on (1910, 1070) and the rect starts at (1760, 990).
const Placement topRight{"top-right", {1, 1}, {1, 1}, {1, 1}, {150, 80}, {-10, -10}};
// With the anchors spread over the parent, sizeDelta is added to the anchored span: 1920 - 40 =
// 1880 wide, and the centred pivot splits the 40 into 20 on each side.
const Placement inset{"stretched, inset 20", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -40}, {0, 0}};

// Pairs a screen size and a placement with the expected rect in screen pixels, measured from the
// bottom-left.
struct LayoutCase {
    int width, height;
    Placement placement;
    Rect screen;
};

}  // namespace

TEST(UiCanvas, ScaleFollowsWidthHeightOrBlend) {
    // A match of 0 follows the width ratio to the 1920 x 1080 reference and 1 follows the height
    // ratio. The blend between them is geometric: for 2560 x 1080 the ratios are 4/3 and 1, and
    // 0.5 gives sqrt(4/3) = 1.1547 rather than the average 1.1667.
    struct Case {
        int width, height;
        float match;
        float scale;
    } cases[] = {
        {1920, 1080, 0.5f, 1.0f},       {1280, 720, 0.5f, 2.0f / 3.0f}, {3840, 2160, 0.0f, 2.0f},
        {2560, 1080, 0.0f, 4.0f / 3.0f}, {2560, 1080, 1.0f, 1.0f},       {2560, 1080, 0.5f, 1.1547005f},
        {1024, 768, 0.5f, 0.6158403f},   {1024, 768, 2.0f, 768.0f / 1080.0f},  // match is clamped to 0..1
    };
    for (const Case& c : cases) {
        UiWorld ui(c.width, c.height);
        ui.canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(ui.canvas->scaleFactor(), c.scale, 1e-5f) << c.width << "x" << c.height << " match " << c.match;
        // The canvas rect is in canvas units, so multiplied by the scale it must give the screen
        // again. At 2560 x 1080 with match 0 it is 1920 x 810.
        Rect r = ui.canvas->rect();
        EXPECT_NEAR(r.w * c.scale, static_cast<float>(c.width), 0.01f);
        EXPECT_NEAR(r.h * c.scale, static_cast<float>(c.height), 0.01f);
    }
}

TEST(UiCanvas, ConstantScaleAndBadReferenceFallBack) {
    UiWorld ui(1280, 720);
    // In this mode the scale is the given constant, whatever the screen size.
    ui.canvas->scaleWithScreenSize = false;
    ui.canvas->constantScale = 2;
    EXPECT_FLOAT_EQ(ui.canvas->scaleFactor(), 2.0f);
    ui.canvas->scaleWithScreenSize = true;
    // A reference width of 0 has no usable ratio, so the scale falls back to 1 instead of becoming
    // infinite.
    ui.canvas->referenceResolution = {0, 1080};
    EXPECT_FLOAT_EQ(ui.canvas->scaleFactor(), 1.0f);
    // Asked a second time on purpose: the scale is needed again and again, and the count below
    // proves that the warning is logged once, not per call.
    EXPECT_FLOAT_EQ(ui.canvas->scaleFactor(), 1.0f);
    EXPECT_EQ(Log::count(LogLevel::Warning), 1);
    EXPECT_TRUE(Log::contains("Canvas on Canvas: referenceResolution"));
}

TEST(UiLayout, AnchorsAndPivotPlaceElementsAtEveryScreenSize) {
    // Canvas units times the scale give these pixels. At 1280 x 720 the scale is 2/3, so the
    // centred 200 x 100 becomes 133.333 x 66.667 and starts at 640 - 66.667 = 573.333. At 2560 x
    // 1080 the scale is 1.1547: the top-right element ends at 2560 - 11.547 and is 173.205 wide,
    // so it starts at 2375.248.
    const LayoutCase cases[] = {
        {1920, 1080, centred, {860, 490, 200, 100}},
        {1920, 1080, bottomLeft, {20, 30, 100, 50}},
        {1920, 1080, topRight, {1760, 990, 150, 80}},
        {1920, 1080, inset, {20, 20, 1880, 1040}},
        {1280, 720, centred, {573.333f, 326.667f, 133.333f, 66.667f}},
        {1280, 720, topRight, {1173.333f, 660, 100, 53.333f}},
        {1280, 720, inset, {13.333f, 13.333f, 1253.333f, 693.333f}},
        {2560, 1080, centred, {1164.530f, 482.265f, 230.940f, 115.470f}},
        {2560, 1080, bottomLeft, {23.094f, 34.641f, 115.470f, 57.735f}},
        {2560, 1080, topRight, {2375.248f, 976.077f, 173.205f, 92.376f}},
        {2560, 1080, inset, {23.094f, 23.094f, 2513.812f, 1033.812f}},
        {1024, 768, bottomLeft, {12.317f, 18.475f, 61.584f, 30.792f}},
        {1024, 768, topRight, {925.466f, 712.574f, 92.376f, 49.267f}},
        {1024, 768, inset, {12.317f, 12.317f, 999.366f, 743.366f}},
    };
    for (const LayoutCase& c : cases) {
        UiWorld ui(c.width, c.height);
        RectTransform* rt = ui.element("E");
        const Placement& p = c.placement;
        rt->anchorMin = p.anchorMin;
        rt->anchorMax = p.anchorMax;
        rt->pivot = p.pivot;
        rt->sizeDelta = p.sizeDelta;
        rt->anchoredPosition = p.anchoredPosition;
        expectRect(rt->screenRect(), c.screen, std::string(p.name) + " at " + std::to_string(c.width) + "x" +
                                                   std::to_string(c.height));
    }
}

TEST(UiLayout, ChildrenFillTheirParentRectThroughObjectsWithoutOne) {
    UiWorld ui(1920, 1080);
    RectTransform* panel = ui.element("Panel");
    panel->sizeDelta = {400, 200};
    // A plain grouping object between the panel and its bar takes no part in layout.
    GameObject* group = ui.tw.create("Group", panel->gameObject());
    // A large offset on purpose: if the group took part in the layout, the bar would land far from
    // the panel and the check below would fail.
    group->transform()->setLocalPosition({500, 500, 0});
    RectTransform* bar = ui.element("TopBar", group);
    // Anchored along the panel's top edge with the pivot on top. A sizeDelta of 0 in x means the
    // full 400 width, and the 40 hangs down from y = 640, so the bar starts at y = 600.
    bar->anchorMin = {0, 1};
    bar->anchorMax = {1, 1};
    bar->pivot = {0.5f, 1};
    bar->sizeDelta = {0, 40};
    expectRect(panel->screenRect(), {760, 440, 400, 200}, "panel");
    expectRect(bar->screenRect(), {760, 600, 400, 40}, "bar");
    // The canvas lookup, too, has to pass through the group, which has no RectTransform.
    EXPECT_EQ(bar->canvas(), ui.canvas);

    // The panel's own transform carries over to its children: an offset, then scale about the pivot.
    panel->transform()->setLocalPosition({100, 0, 0});
    // The offset moves the panel's centre to (1060, 540) and the scale halves it to 200 x 100. The
    // bar halves with it and still hangs from the panel's top edge, now at 590, so it starts at
    // 570.
    panel->transform()->setLocalScale({0.5f, 0.5f, 1});
    expectRect(panel->screenRect(), {960, 490, 200, 100}, "scaled panel");
    expectRect(bar->screenRect(), {960, 570, 200, 20}, "bar of scaled panel");
}

TEST(UiLayout, SizeOffsetsAndPositionHelpers) {
    UiWorld ui(1920, 1080);
    RectTransform* rt = ui.element("E");
    // The default anchors keep the pivot at the screen centre (960, 540). With the pivot on the
    // top-left corner the rect extends right and down from there.
    rt->pivot = {0, 1};
    rt->sizeDelta = {100, 100};
    rt->setSize({300, 50});  // grows around the pivot: the top-left corner stays put
    expectRect(rt->screenRect(), {960, 490, 300, 50}, "after setSize");
    // Changes one axis only; the height of 50 from setSize must survive.
    rt->setWidth(120);
    EXPECT_FLOAT_EQ(rt->size().x, 120);
    EXPECT_FLOAT_EQ(rt->size().y, 50);

    RectTransform* stretched = ui.element("S");
    // The offsets are distances from the anchored edges, so the anchors are set first. With min
    // (10, 20) and max (-30, -40) the size is 1920 - 40 by 1080 - 60.
    stretched->setAnchors({0, 0}, {1, 1});
    stretched->setOffsetMin({10, 20});
    stretched->setOffsetMax({-30, -40});
    expectRect(stretched->screenRect(), {10, 20, 1880, 1020}, "offsets");
    EXPECT_EQ(stretched->offsetMin(), Vec2(10, 20));
    EXPECT_EQ(stretched->offsetMax(), Vec2(-30, -40));

    // Places the pivot, not the centre. With the pivot at the top-left, the 50 high rect hangs
    // below y = 200 and starts at 150.
    rt->setScreenPosition({100, 200});
    EXPECT_NEAR(rt->screenPosition().x, 100, 1e-3f);
    EXPECT_NEAR(rt->screenPosition().y, 200, 1e-3f);
    expectRect(rt->screenRect(), {100, 150, 120, 50}, "moved by its pivot");
}

TEST(UiLayout, RotatedCornersAndHitTest) {
    UiWorld ui(1920, 1080);
    RectTransform* rt = ui.element("E");
    rt->sizeDelta = {200, 100};
    // The element turns about its central pivot at (960, 540). The bottom-left corner's offset
    // (-100, -50) becomes (50, -100), which is the (1010, 440) expected below.
    rt->transform()->setLocalEulerAngles({0, 0, 90});
    auto c = rt->worldCorners();
    // Counter-clockwise from the bottom-left; a quarter turn moves that corner to the bottom-right.
    EXPECT_NEAR(c[0].x, 1010, 1e-3f);
    EXPECT_NEAR(c[0].y, 440, 1e-3f);
    expectRect(rt->screenRect(), {910, 440, 100, 200}, "rotated bounds");
    // This point is only inside the turned rect and the next one only inside the unturned rect, so
    // a hit test that ignored the rotation would fail both checks.
    EXPECT_TRUE(rt->containsScreenPoint({960, 630}));
    EXPECT_FALSE(rt->containsScreenPoint({1050, 540}));
    // A zero scale cannot be inverted to map the point back into the element. The result must be a
    // plain miss, even at the very centre.
    rt->transform()->setLocalScale({0, 0, 1});
    EXPECT_FALSE(rt->containsScreenPoint({960, 540}));
}

TEST(UiLayout, ScenePanelLoadsFieldsAndReportsBadOnes) {
    UiWorld ui(1920, 1080);
    // Two values are wrong on purpose, "tall" inside sizeDelta and "sideways" as an alignment.
    // Each should cost only its own field, with a log line, while the rest of the scene loads.
    auto doc = nlohmann::json::parse(R"({"objects": [
      {"name": "UI", "components": [{"type": "Canvas", "sortingOrder": 2, "matchWidthOrHeight": 1}],
       "children": [{"name": "Panel",
         "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                         "sizeDelta": [0, "tall"], "anchoredPosition": [0, 12]},
                        {"type": "UIImage", "color": "#FF000080", "preserveAspect": true, "raycastTarget": false}]},
        {"name": "Title", "components": [{"type": "RectTransform"},
          {"type": "UIText", "text": "Hi", "fontSize": 48, "horizontalAlignment": "right",
           "verticalAlignment": "sideways"}]}]}]})");
    auto roots = SceneReader::build(ui.tw.world(), doc, "Menu");
    ASSERT_EQ(roots.size(), 1u);
    auto* canvas = roots[0]->getComponent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortingOrder, 2);
    EXPECT_FLOAT_EQ(canvas->matchWidthOrHeight, 1);
    GameObject* panel = roots[0]->findChild("Panel");
    auto* rt = panel->getComponent<RectTransform>();
    auto* image = panel->getComponent<UIImage>();
    ASSERT_NE(rt, nullptr);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(rt->anchorMax, Vec2(1, 0));
    EXPECT_EQ(rt->sizeDelta, Vec2(100, 100));  // the bad value keeps the default
    // The log has to mention both the field and the scene name passed to build(), so that the
    // author of a scene can find the bad value.
    EXPECT_TRUE(Log::contains("sizeDelta"));
    EXPECT_TRUE(Log::contains("Menu"));
    // The last two hex digits are the alpha: 80 is 128 of 255.
    EXPECT_NEAR(image->color.a, 128.0f / 255.0f, 1e-3f);
    EXPECT_TRUE(image->preserveAspect);
    EXPECT_FALSE(image->raycastTarget);
    // The rejected sizeDelta stays 100 x 100, which also widens the bottom-stretched panel.
    expectRect(rt->screenRect(), {-50, 12, 2020, 100}, "panel along the bottom");

    auto* title = roots[0]->findChild("Title")->getComponent<UIText>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getText(), "Hi");
    EXPECT_FLOAT_EQ(title->fontSize, 48);
    EXPECT_EQ(title->horizontalAlignment, HorizontalAlignment::Right);
    // The unknown word leaves the alignment at Middle, while the valid "right" in the same
    // component is still applied.
    EXPECT_EQ(title->verticalAlignment, VerticalAlignment::Middle);
    EXPECT_TRUE(Log::contains("verticalAlignment: expected \"top\", \"middle\" or \"bottom\""));
}
