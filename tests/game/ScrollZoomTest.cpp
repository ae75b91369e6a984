// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <string>
#include <nlohmann/json.hpp>

#include "TestWorld.h"
#include "engine/core/FrameEvents.h"
#include "engine/scene/SceneReader.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIScrollView.h"
#include "motion/ScrollZoom.h"

using eng::GameObject;
using eng::Vec2;
using Kind = eng::RawPointerEvent::Kind;

namespace {

// A 600 x 400 viewport in the middle of the 1920 x 1080 screen (its centre at 960, 540) over a
// row of three cards 400 apart on content 1400 wide: with the content at x 0 the first card sits
// in the centre, at -800 the last. Card1 sits 50 above the row.
nlohmann::json carousel(const std::string& type, float contentX, int cards = 3) {
    nlohmann::json items = nlohmann::json::array();
    for (int i = 0; i < cards; ++i)
        items.push_back({{"name", "Card" + std::to_string(i)},
                         {"components",
                          {{{"type", "RectTransform"}, {"anchorMin", {0, 0.5}}, {"anchorMax", {0, 0.5}},
                            {"sizeDelta", {300, 300}}, {"anchoredPosition", {300 + 400 * i, i == 1 ? 50 : 0}}},
                           {{"type", "UIImage"}}}}});
    nlohmann::json content = {{"name", "Content"},
                              {"components",
                               {{{"type", "RectTransform"}, {"anchorMin", {0, 0.5}}, {"anchorMax", {0, 0.5}},
                                 {"pivot", {0, 0.5}}, {"sizeDelta", {1400, 400}}, {"anchoredPosition", {contentX, 0}}}}},
                              {"children", items}};
    nlohmann::json view = {{"name", "Carousel"},
                           {"components",
                            {{{"type", "RectTransform"}, {"sizeDelta", {600, 400}}},
                             {{"type", "UIImage"}, {"color", "#00000000"}},
                             {{"type", "UIRectMask"}},
                             {{"type", "UIScrollView"}, {"content", "UI/Carousel/Content"}, {"vertical", type != "X"}},
                             {{"type", "TouchHandler"}},
                             {{"type", "ScrollZoom"}, {"scrollType", type}, {"zoomSize", 1.5}, {"zoomTime", 0.1}}}},
                           {"children", {content}}};
    return {{"objects",
             {{{"name", "Main Camera"}, {"tag", "MainCamera"}, {"components", {{{"type", "Camera"}}}}},
              {{"name", "UI"}, {"components", {{{"type", "Canvas"}}}}, {"children", {view}}}}}};
}

struct ScrollZoomTest : ::testing::Test {
    TestWorld tw;
    ScrollZoom* zoom = nullptr;
    eng::RectTransform* content = nullptr;

    void build(const std::string& type, float contentX, int cards = 3) {
        auto roots = eng::SceneReader::build(tw.world(), carousel(type, contentX, cards), "Test");
        GameObject* view = roots.at(1)->findChild("Carousel");
        zoom = view->getComponent<ScrollZoom>();
        content = view->findChild("Content")->getComponent<eng::RectTransform>();
    }
    GameObject* card(int i) { return content->gameObject()->findChild("Card" + std::to_string(i)); }
    Vec2 at(int i) { return card(i)->getComponent<eng::RectTransform>()->screenPosition(); }
    float scale(int i) { return card(i)->transform()->localScale().x; }
    void finger(Kind k, Vec2 p) { tw.platform.push({k, 1, p.x, 1080 - p.y}); }
};

}  // namespace

TEST_F(ScrollZoomTest, AtCreationTheNearestItemSlidesToTheCentreAndGrows) {
    build("X", -120);
    tw.frames(1);
    ASSERT_EQ(zoom->restScales().size(), 3u);
    EXPECT_GT(at(0).x, 840);  // on its way
    EXPECT_LT(at(0).x, 960);
    tw.seconds(0.2f);
    EXPECT_FLOAT_EQ(at(0).x, 960);
    EXPECT_FLOAT_EQ(scale(0), 1.5f);
    EXPECT_FLOAT_EQ(scale(1), 1);
    EXPECT_FLOAT_EQ(scale(2), 1);
    tw.seconds(1);
    EXPECT_FLOAT_EQ(at(0).x, 960);  // the scroll view leaves it there: it is within the ends
}

TEST_F(ScrollZoomTest, DraggingSlowlyGrowsEachItemInTurnAndLiftingSnapsToTheNearestAlongXOnly) {
    build("X", 0);
    tw.seconds(0.5f);
    // Left by 8 px a frame: Card1 comes nearer than Card0 once the content has moved 200 px.
    Vec2 from{960, 540};
    finger(Kind::FingerDown, from);
    tw.frames(1);
    bool card0WasBig = false, card1GrewAfter = false;
    for (int i = 1; i <= 40; ++i) {
        finger(Kind::FingerMove, from - Vec2{8.0f * i, 0});
        tw.frames(1);
        if (scale(0) > 1.4f) card0WasBig = true;
        if (card0WasBig && scale(1) > 1.4f) card1GrewAfter = true;
    }
    EXPECT_TRUE(card0WasBig);
    EXPECT_TRUE(card1GrewAfter);
    tw.frames(10);  // held still: the last scale tweens end
    EXPECT_FLOAT_EQ(scale(1), 1.5f);
    EXPECT_FLOAT_EQ(scale(0), 1);
    float rowY = content->screenPosition().y;
    finger(Kind::FingerUp, from - Vec2{320, 0});
    tw.seconds(0.5f);
    // Card1 in the middle across, still 50 above it: the slide kept to x.
    EXPECT_NEAR(at(1).x, 960, 0.01f);
    EXPECT_FLOAT_EQ(at(1).y, 590);
    EXPECT_FLOAT_EQ(content->screenPosition().y, rowY);
    EXPECT_FLOAT_EQ(scale(1), 1.5f);
    EXPECT_TRUE(content->gameObject()->parent()->getComponent<eng::UIScrollView>()->isStill());
}

TEST_F(ScrollZoomTest, NearestItemTiesGoToTheEarlierChildAndForcedCentringMovesBothAxesWithAny) {
    build("ANY", -200);  // Card0 and Card1 200 either side of the centre (Card1 also 50 up)
    content->gameObject()->findChild("Card1")->getComponent<eng::RectTransform>()->anchoredPosition.y = 0;
    tw.seconds(0.5f);
    EXPECT_NEAR(at(0).x, 960, 0.01f);  // the first one was centred at creation
    EXPECT_FLOAT_EQ(scale(0), 1.5f);
    zoom->forceToCenterOnItem(card(2));
    tw.seconds(0.5f);
    EXPECT_NEAR(at(2).x, 960, 0.01f);
    EXPECT_NEAR(at(2).y, 540, 0.01f);
    EXPECT_FLOAT_EQ(scale(2), 1.5f);
    EXPECT_FLOAT_EQ(scale(0), 1);
}

TEST_F(ScrollZoomTest, WithoutItemsNothingIsCentredAndNothingBreaks) {
    build("X", 37, 0);
    tw.seconds(0.5f);
    EXPECT_EQ(zoom->getCloseItem(), nullptr);
    finger(Kind::FingerDown, {960, 540});
    tw.frames(1);
    finger(Kind::FingerUp, {960, 540});
    tw.frames(2);
    zoom->forceToCenterOnItem(nullptr);
    EXPECT_EQ(eng::Log::count(eng::LogLevel::Error), 0);
}
