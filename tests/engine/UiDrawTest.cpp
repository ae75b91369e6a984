// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ScreenPixels.h"
#include "TestWorld.h"
#include "engine/assets/Sprite.h"
#include "engine/render/UiPainter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UiSystem.h"

using eng::Color;
using eng::GameObject;
using eng::Vec2;

using namespace eng;

namespace {

// Keeps what the UI asked to draw, in screen terms.
struct RecordingPainter : UiPainter {
    // One painter call. The field what is "rect", "text" or "sprite " followed by the sprite's
    // name; text and style are filled in for text only.
    struct Call {
        std::string what;
        Rect screen;  // bounding box of the drawn rectangle
        Color color;
        std::string text;
        TextStyle style;
    };
    std::vector<Call> calls;

    // Maps two opposite corners and sorts them, so a mirrored matrix still gives a positive size.
    // This is the true box only while the matrix just moves and scales; under a turn it would span
    // the diagonal alone.
    static Rect bounds(const Affine2& m, const Rect& r) {
        Vec2 a = m.apply({r.x, r.y}), b = m.apply({r.x + r.w, r.y + r.h});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    void fillRect(const Affine2& m, const Rect& r, Color c) override { calls.push_back({"rect", bounds(m, r), c, "", {}}); }
    void drawSprite(const std::shared_ptr<Sprite>& s, const Affine2& m, const Rect& r, Color c) override {
        // Reads the name through the pointer, so a sprite must be given; images without one arrive
        // through fillRect.
        calls.push_back({"sprite " + s->name, bounds(m, r), c, "", {}});
    }
    void drawText(const std::string& t, const TextStyle& st, const Affine2& m, const Rect& r) override {
        calls.push_back({"text", bounds(m, r), st.color, t, st});
    }
    // Flattens the calls to strings, with the words added to text calls, so a test can compare the
    // whole drawing order at once.
    std::vector<std::string> order() const {
        std::vector<std::string> out;
        for (auto& c : calls) out.push_back(c.what == "text" ? "text " + c.text : c.what);
        return out;
    }
};

// With render left false the tests look only at recorded calls; it is switched on where pixels are
// read back.
HeadlessPlatform::Options screen(int w, int h, bool render = false) {
    HeadlessPlatform::Options o;
    o.width = w;
    o.height = h;
    o.render = render;
    return o;
}

// Sets only the size. Anchors and pivot keep their defaults, which centre the element in its
// parent.
RectTransform* element(TestWorld& tw, const std::string& name, GameObject* parent, Vec2 size) {
    auto* rt = tw.create(name, parent)->addComponent<RectTransform>();
    rt->sizeDelta = size;
    return rt;
}

// Carries a name and a size but no picture, which is enough here: the recorder reads the name, and
// the size gives the aspect ratio.
std::shared_ptr<Sprite> sprite(const std::string& name, float w, float h) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    s->width = w;
    s->height = h;
    return s;
}

}  // namespace

TEST(UiDraw, CanvasesDrawBackToFrontAndSkipWhatIsHidden) {
    TestWorld tw(screen(1280, 720));
    // Made first but sorted last, so drawing the canvases in order of creation would fail the
    // test.
    auto* top = tw.create("Top")->addComponent<Canvas>();
    top->sortingOrder = 1;
    auto* base = tw.create("Base")->addComponent<Canvas>();
    auto* panel = element(tw, "Panel", base->gameObject(), {400, 200})->gameObject()->addComponent<UIImage>();
    panel->color = {0, 0, 1, 0.5f};
    auto* label = element(tw, "Label", panel->gameObject(), {400, 200})->gameObject()->addComponent<UIText>();
    label->setText("Hola\nmundo");
    label->horizontalAlignment = HorizontalAlignment::Left;
    // Three elements that must leave no call behind, each for its own reason: switched off, fully
    // clear, and a text without words.
    element(tw, "Gone", base->gameObject(), {10, 10})->gameObject()->addComponent<UIImage>()->gameObject()->setActive(false);
    element(tw, "Clear", base->gameObject(), {10, 10})->gameObject()->addComponent<UIImage>()->color.a = 0;
    element(tw, "Empty", base->gameObject(), {10, 10})->gameObject()->addComponent<UIText>();
    auto* badge = element(tw, "Badge", top->gameObject(), {90, 90})->gameObject()->addComponent<UIImage>();
    badge->sprite = sprite("star", 100, 100);

    RecordingPainter p;
    UiSystem::of(tw.world()).drawAll(p);
    EXPECT_EQ(p.order(), (std::vector<std::string>{"rect", "text Hola\nmundo", "sprite star"}));
    // 1280 x 720 is two thirds of the reference size.
    EXPECT_NEAR(p.calls[0].screen.w, 266.667f, 0.01f);
    // The 400 wide panel shrinks to 266.667 and is centred, so it starts at 640 - 133.333 =
    // 506.667.
    EXPECT_NEAR(p.calls[0].screen.x, 506.667f, 0.01f);
    EXPECT_EQ(p.calls[0].color, Color(0, 0, 1, 0.5f));
    EXPECT_EQ(p.calls[1].style.horizontal, HorizontalAlignment::Left);
    EXPECT_FLOAT_EQ(p.calls[1].style.size, 36);

    label->setColor({1, 0, 0, 1});
    label->gameObject()->setActive(false);
    // The recorder only ever appends, so the first pass has to be cleared before the second is
    // compared.
    p.calls.clear();
    UiSystem::of(tw.world()).drawAll(p);
    EXPECT_EQ(p.order(), (std::vector<std::string>{"rect", "sprite star"}));
}

TEST(UiDraw, KeptAspectAndPressedButtonsDrawSmallerAroundTheirPivot) {
    TestWorld tw;
    auto* canvas = tw.create("UI")->addComponent<Canvas>();
    auto* img = element(tw, "Logo", canvas->gameObject(), {400, 100})->gameObject()->addComponent<UIImage>();
    img->sprite = sprite("logo", 200, 100);  // 2:1 in a 4:1 box
    img->preserveAspect = true;
    img->gameObject()->addComponent<UIButton>();

    RecordingPainter p;
    UiSystem::of(tw.world()).drawAll(p);
    ASSERT_EQ(p.calls.size(), 1u);
    // The height of 100 is the tighter limit, so the 2:1 picture becomes 200 x 100. Centred on
    // (960, 540), it starts at (860, 490).
    EXPECT_EQ(p.calls[0].screen, (Rect{860, 490, 200, 100}));

    // Presses the middle of the button and draws again without running a frame, so the smaller
    // size must apply at once.
    UIEvents::of(tw.world()).process({{0, {960, 540}, UIEvents::Pointer::Phase::Began}});
    p.calls.clear();
    UiSystem::of(tw.world()).drawAll(p);
    ASSERT_EQ(p.calls.size(), 1u);
    // Pressed, the picture is drawn at nine tenths: 200 becomes 180, and shrinking about the
    // centre puts the left edge at 960 - 90 = 870.
    EXPECT_NEAR(p.calls[0].screen.x, 870, 1e-3f);
    EXPECT_NEAR(p.calls[0].screen.w, 180, 1e-3f);
}

TEST(UiDraw, HeadlessFrameShowsPanelsOverTheWorld) {
    TestWorld tw(screen(320, 180, true));
    auto* canvas = tw.create("UI")->addComponent<Canvas>();
    // With a size delta of zero the panel is exactly as large as the area between its anchors,
    // which is 160 x 180 pixels of this screen.
    auto* rt = element(tw, "Panel", canvas->gameObject(), {0, 0});
    rt->anchorMin = {0, 0};
    rt->anchorMax = {0.5f, 1};  // the left half
    rt->gameObject()->addComponent<UIImage>()->color = {1, 0, 0, 1};
    auto* text = element(tw, "Title", canvas->gameObject(), {1000, 200})->gameObject()->addComponent<UIText>();
    text->setText("Toys\nShop");
    tw.frames(2);

    ScreenPixels shot(tw.platform, "ui_draw_test");
    ASSERT_TRUE(shot.ok());
    // Both samples are near the top, clear of the title, which is centred and only about 33 pixels
    // high at this scale. The first lies inside the red half, the second well to the right of its
    // edge at 160.
    EXPECT_EQ(shot.rgb(40, 20), (std::array<int, 3>{255, 0, 0}));
    EXPECT_NE(shot.rgb(300, 20), (std::array<int, 3>{255, 0, 0}));
}
