// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "ScreenPixels.h"
#include "TestWorld.h"
#include "engine/core/FrameEvents.h"
#include "engine/render/UiPainter.h"
#include "engine/scene/SceneReader.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UiSystem.h"

using namespace eng;
using Kind = RawPointerEvent::Kind;

namespace {

// A list 800 x 400 in the middle of a 1920 x 1080 screen (x 560..1360, y 340..740, origin bottom-
// left) over content 1200 high, top-aligned: it scrolls 800 up. Row0 (its centre at y 640) shows,
// Row7 (at y 40) lies below the view.
nlohmann::json listScene(const std::string& movement, bool inertia = true) {
    auto row = [](int i) {
        return nlohmann::json{{"name", "Row" + std::to_string(i)},
                              {"components",
                               {{{"type", "RectTransform"}, {"anchorMin", {0.5, 1}}, {"anchorMax", {0.5, 1}},
                                 {"sizeDelta", {300, 100}}, {"anchoredPosition", {0, -100 - 100 * i}}},
                                {{"type", "UIImage"}, {"color", "#FF0000"}},
                                {{"type", "UIButton"}}}}};
    };
    nlohmann::json rows = nlohmann::json::array();
    for (int i = 0; i < 8; ++i) rows.push_back(row(i));
    nlohmann::json content = {{"name", "Content"},
                              {"components",
                               {{{"type", "RectTransform"}, {"anchorMin", {0.5, 1}}, {"anchorMax", {0.5, 1}},
                                 {"pivot", {0.5, 1}}, {"sizeDelta", {800, 1200}}}}},
                              {"children", rows}};
    nlohmann::json list = {{"name", "List"},
                           {"components",
                            {{{"type", "RectTransform"}, {"sizeDelta", {800, 400}}},
                             {{"type", "UIImage"}, {"color", "#0000FF"}},
                             {{"type", "UIRectMask"}},
                             {{"type", "UIScrollView"}, {"content", "UI/List/Content"}, {"horizontal", false},
                              {"movementType", movement}, {"inertia", inertia}, {"indicator", "UI/Track/Bar"}}}},
                           {"children", {content}}};
    // The scroll bar's track beside the list, as high as the list.
    nlohmann::json track = {{"name", "Track"},
                            {"components", {{{"type", "RectTransform"}, {"sizeDelta", {10, 400}}, {"anchoredPosition", {420, 0}}}}},
                            {"children", {{{"name", "Bar"}, {"components", {{{"type", "RectTransform"}}}}}}}};
    return {{"objects", {{{"name", "UI"}, {"components", {{{"type", "Canvas"}}}}, {"children", {list, track}}}}}};
}

struct UiScrollTest : ::testing::Test {
    std::unique_ptr<TestWorld> tw;
    UIScrollView* view = nullptr;
    RectTransform* content = nullptr;
    int clicks[8] = {};

    void build(const std::string& movement = "Elastic", bool inertia = true,
               HeadlessPlatform::Options screen = {}) {
        tw = std::make_unique<TestWorld>(screen);
        auto roots = SceneReader::build(tw->world(), listScene(movement, inertia), "Test");
        GameObject* list = roots.at(0)->findChild("List");
        view = list->getComponent<UIScrollView>();
        content = list->findChild("Content")->getComponent<RectTransform>();
        for (int i = 0; i < 8; ++i)
            content->gameObject()->findChild("Row" + std::to_string(i))->getComponent<UIButton>()->onClick.addListener(
                [this, i] { ++clicks[i]; });
        tw->frames(1);
    }
    // Screen pixels with the origin bottom-left, as the UI counts them.
    void finger(Kind k, Vec2 at) { tw->platform.push({k, 1, at.x, 1080 - at.y}); }
    // Down, steps of `step` per frame, up; `hold` frames still before lifting.
    void swipe(Vec2 from, Vec2 step, int steps, int hold = 0) {
        finger(Kind::FingerDown, from);
        tw->frames(1);
        for (int i = 1; i <= steps; ++i) {
            finger(Kind::FingerMove, from + step * static_cast<float>(i));
            tw->frames(1);
        }
        tw->frames(hold);
        finger(Kind::FingerUp, from + step * static_cast<float>(steps));
        tw->frames(1);
    }
    float y() const { return content->anchoredPosition.y; }
    // The scroll bar's extent along its track, from the bottom (0) to the top (1).
    std::pair<float, float> bar() const {
        auto* rt = view->indicator.get();
        return {rt->anchorMin.y, rt->anchorMax.y};
    }
};

}  // namespace

TEST_F(UiScrollTest, ATapPressesTheButtonInsideAndADragScrollsInstead) {
    build();
    swipe({960, 640}, {0, 0}, 0);
    EXPECT_EQ(clicks[0], 1);
    // A small wobble of the finger is still a tap.
    swipe({960, 640}, {4, 5}, 3);
    EXPECT_EQ(clicks[0], 2);
    EXPECT_EQ(y(), 0);

    // Up by 10 a frame: the drag begins at 30 px and follows the finger from there, held still
    // before the lift so that nothing glides on.
    swipe({960, 640}, {0, 10}, 12, 30);
    EXPECT_EQ(clicks[0], 2);
    EXPECT_FLOAT_EQ(y(), 90);
    tw->seconds(1);
    EXPECT_FLOAT_EQ(y(), 90);
    EXPECT_TRUE(view->isStill());

    // Row4 now spans y 280..380 across the view's bottom edge at 340: the part beyond is hidden
    // from the finger too.
    swipe({960, 335}, {0, 0}, 0);
    EXPECT_EQ(clicks[4], 0);
    swipe({960, 345}, {0, 0}, 0);
    EXPECT_EQ(clicks[4], 1);
}

TEST_F(UiScrollTest, AFlickGlidesOnSlowingDownAndComesToRest) {
    build();
    // A third of the content shows: the bar is the top third of its track.
    EXPECT_NEAR(bar().first, 2.0f / 3, 1e-4f);
    EXPECT_NEAR(bar().second, 1, 1e-4f);
    swipe({960, 400}, {0, 30}, 8);
    float released = y();
    float speed = view->velocity().y;
    EXPECT_NEAR(speed, 30 * 60, 200);  // about the finger's 1800 px/s
    std::vector<float> steps;
    float last = y();
    for (int i = 0; i < 20; ++i) {
        tw->frames(1);
        steps.push_back(y() - last);
        last = y();
    }
    for (size_t i = 1; i < steps.size(); ++i) {
        EXPECT_GT(steps[i], 0) << i;
        EXPECT_LT(steps[i], steps[i - 1]) << i;
    }
    EXPECT_GT(y(), released + 100);
    tw->seconds(5);
    EXPECT_TRUE(view->isStill());
    // It went on past the end and was pulled back to it: the bottom of the content at the view's.
    EXPECT_NEAR(y(), 800, 0.01f);
    EXPECT_NEAR(bar().first, 0, 1e-4f);
    EXPECT_NEAR(bar().second, 1.0f / 3, 1e-4f);
    float rest = y();
    tw->frames(10);
    EXPECT_EQ(y(), rest);
}

TEST_F(UiScrollTest, PulledPastTheEndTheContentStretchesAndSpringsBackAsItsTypeSays) {
    struct Case {
        const char* movement;
        bool stretches;      // moves with the finger past the end, by less than the finger
        float afterRelease;  // where it is a second after the lift
    };
    // Down by 20 a frame for 10 frames: 200 px, of which the drag takes the last 160 (past 24 px).
    for (const Case& c : {Case{"Elastic", true, 0}, Case{"Clamped", false, 0}, Case{"Unrestricted", false, -160}}) {
        SCOPED_TRACE(c.movement);
        build(c.movement, false);
        finger(Kind::FingerDown, {960, 700});
        tw->frames(1);
        for (int i = 1; i <= 10; ++i) {
            finger(Kind::FingerMove, {960, 700 - 20.0f * i});
            tw->frames(1);
        }
        if (c.stretches) {
            EXPECT_LT(y(), -40);
            EXPECT_GT(y(), -160);
        } else if (std::string(c.movement) == "Clamped") {
            EXPECT_EQ(y(), 0);
        } else {
            EXPECT_FLOAT_EQ(y(), -160);
        }
        finger(Kind::FingerUp, {960, 500});
        tw->seconds(1);
        EXPECT_NEAR(y(), c.afterRelease, 0.01f);
        EXPECT_TRUE(view->isStill());
        EXPECT_EQ(clicks[0], 0);
    }
}

TEST_F(UiScrollTest, RubberBandGivesLessTheFurtherItIsPulled) {
    EXPECT_EQ(UIScrollView::rubberBand(0, 400), 0);
    float a = UIScrollView::rubberBand(100, 400), b = UIScrollView::rubberBand(200, 400);
    EXPECT_GT(a, 0);
    EXPECT_LT(a, 100);
    EXPECT_LT(b - a, a);
    EXPECT_FLOAT_EQ(UIScrollView::rubberBand(-100, 400), -a);
    EXPECT_LT(UIScrollView::rubberBand(1e6f, 400), 400);  // never past one view
    EXPECT_EQ(UIScrollView::rubberBand(50, 0), 0);
}

namespace {
struct ClipRecorder : UiPainter {
    std::vector<std::string> calls;
    std::optional<Rect> clip;
    void fillRect(const Affine2&, const Rect&, Color c) override {
        calls.push_back(std::string(c.b > 0.5f ? "blue" : "red") + (clip ? " clipped" : ""));
    }
    void drawSprite(const std::shared_ptr<Sprite>&, const Affine2&, const Rect&, Color) override {}
    void drawText(const std::string&, const TextStyle&, const Affine2&, const Rect&) override {}
    void setClipRect(const std::optional<Rect>& r) override {
        clip = r;
        calls.push_back(r ? "clip " + std::to_string(int(r->x)) + "," + std::to_string(int(r->y)) + " " +
                                std::to_string(int(r->w)) + "x" + std::to_string(int(r->h))
                          : "no clip");
    }
};
}  // namespace

TEST_F(UiScrollTest, WhatLiesOutsideTheViewIsNeitherDrawnNorInTheHeadlessPicture) {
    build("Elastic", true, TestWorld::screen(1920, 1080, true));
    ClipRecorder p;
    UiSystem::of(tw->world()).drawAll(p);
    std::vector<std::string> expected{"blue", "clip 560,340 800x400"};
    for (int i = 0; i < 8; ++i) expected.push_back("red clipped");
    expected.push_back("no clip");
    EXPECT_EQ(p.calls, expected);

    tw->frames(1);
    ScreenPixels shot(tw->platform, "ui_scroll_clip_test");
    ASSERT_TRUE(shot.ok());
    auto red = [&shot](int x, int y) { return shot.rgb(x, y) == std::array<int, 3>{255, 0, 0}; };
    EXPECT_TRUE(red(960, 345));   // Row3 inside the view's bottom edge
    EXPECT_FALSE(red(960, 335));  // Row3 beyond it
    EXPECT_FALSE(red(960, 40));   // Row7
    EXPECT_TRUE(red(960, 600));   // Row0
}

TEST_F(UiScrollTest, ABadMovementTypeInTheSceneIsOneLineAndTheRestLoads) {
    build("Bouncy");
    EXPECT_TRUE(Log::contains("movementType", LogLevel::Warning)) << "no line for the bad value";
    EXPECT_EQ(view->movementType, UIScrollView::MovementType::Elastic);
    EXPECT_FALSE(view->horizontal);
    EXPECT_EQ(view->content.get(), content);

    // A view whose content went missing says so once and lets the rest of the UI go on.
    GameObject* lost = tw->create("Lost", view->gameObject()->parent());
    lost->addComponent<RectTransform>();
    lost->addComponent<UIScrollView>();
    tw->frames(3);
    EXPECT_TRUE(Log::contains("UI/Lost: UIScrollView: no content", LogLevel::Warning));
    swipe({960, 640}, {0, 10}, 12);
    EXPECT_GT(y(), 0);
}
