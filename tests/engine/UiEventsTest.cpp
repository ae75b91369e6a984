// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "TestWorld.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneReader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UiSystem.h"

using eng::Component;
using eng::GameObject;
using eng::Vec2;

using namespace eng;
using Phase = UIEvents::Pointer::Phase;

namespace {

// What a scene-bound onClick calls.
struct UiClickCounter : Component {
    // The macro and the TOYSHOP_REGISTER line below let the scene test name this type by string in
    // its JSON and have SceneReader create it.
    TOYSHOP_COMPONENT(UiClickCounter)
    int clicks = 0;
    void count() { ++clicks; }
    // Exposes count() under the name "count", the string that the "operation" entry of a scene's
    // onClick must match. Renaming it here without changing the JSON would break the binding.
    static void describe(Fields<UiClickCounter>& f) { f.op("count", &UiClickCounter::count); }
};
TOYSHOP_REGISTER(UiClickCounter)

// Writes down every UI pointer call it gets, in order.
struct PointerLog : Component, UIPointerHandler {
    // Not owned, and note() dereferences it without a check, so it has to be set before the first
    // event arrives. logged() does that, pointing every logger in a test at the same vector so
    // that entries from different objects keep their relative order.
    std::vector<std::string>* log = nullptr;
    // Builds entries such as "Ok down 3": object name, event, finger id. The expected lists in the
    // tests spell out exactly this format.
    void note(const char* what, const UIPointerEvent& e) {
        log->push_back(gameObject()->name() + " " + what + " " + std::to_string(e.fingerId));
    }
    void onUIPointerDown(const UIPointerEvent& e) override { note("down", e); }
    void onUIPointerUp(const UIPointerEvent& e) override { note("up", e); }
    void onUIPointerEnter(const UIPointerEvent& e) override { note("enter", e); }
    void onUIPointerExit(const UIPointerEvent& e) override { note("exit", e); }
    void onUIPointerClick(const UIPointerEvent& e) override { note("click", e); }
};

struct UiEventsTest : ::testing::Test {
    TestWorld tw;
    Canvas* canvas = nullptr;
    std::vector<std::string> log;

    // tw is declared before canvas, so the world already exists when the default canvas is made
    // here. Its order of 0 is what other canvases are sorted against.
    UiEventsTest() { canvas = makeCanvas("UI", 0); }

    Canvas* makeCanvas(const std::string& name, int order) {
        auto* c = tw.create(name)->addComponent<Canvas>();
        c->sortingOrder = order;
        return c;
    }
    // An image centred at (x, y) on a 1920 x 1080 screen.
    UIImage* image(const std::string& name, GameObject* parent, Vec2 centre, Vec2 size) {
        GameObject* o = tw.create(name, parent);
        auto* rt = o->addComponent<RectTransform>();
        // Both anchors sit on the parent's bottom-left corner, so the position is measured from
        // there. Directly under the canvas that equals screen coordinates at 1920 x 1080; under
        // another image it is relative to that image's corner, so (150, 150) is the middle of a
        // 300 x 300 parent.
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->sizeDelta = size;
        rt->anchoredPosition = centre;
        return o->addComponent<UIImage>();
    }
    UIImage* image(const std::string& name, Vec2 centre, Vec2 size) {
        return image(name, canvas->gameObject(), centre, size);
    }
    // Buttons are 200 x 100, so one centred at (400, 400) covers x 300..500 and y 350..450. The
    // tests choose their points from these bounds.
    UIButton* button(const std::string& name, Vec2 centre, int* clicks) {
        UIImage* img = image(name, centre, {200, 100});
        auto* b = img->gameObject()->addComponent<UIButton>();
        // The listener keeps the raw pointer, so the counter has to outlive any click on the
        // button. Passing null gives a button without a listener.
        if (clicks) b->onClick.addListener([clicks] { ++*clicks; });
        return b;
    }
    PointerLog* logged(GameObject* o) {
        auto* l = o->addComponent<PointerLog>();
        l->log = &log;
        return l;
    }
    // Hands one finger's state straight to UIEvents, bypassing the platform and Input, so no frame
    // has to run and the effect can be checked right after the call.
    void pointer(int finger, Vec2 at, Phase phase) { UIEvents::of(tw.world()).process({{finger, at, phase}}); }
    void tap(int finger, Vec2 down, Vec2 up) {
        pointer(finger, down, Phase::Began);
        pointer(finger, up, Phase::Ended);
        // An empty pointer list tells UIEvents that the lifted finger is gone, so a later tap with
        // the same id starts afresh.
        UIEvents::of(tw.world()).process({});
    }
    // Returns "nothing" on a miss, which lets a failed expectation print a readable name instead
    // of dereferencing null.
    std::string topName(Vec2 at) {
        UIGraphic* g = UI::raycast(at);
        return g ? g->gameObject()->name() : "nothing";
    }
    // Raw device events, top-left origin, as the platform delivers them.
    void mouse(RawPointerEvent::Kind kind, Vec2 bottomLeft) {
        // The tests count y from the bottom and raw events count from the top, so y is flipped:
        // 980 becomes 100. The fixed 1080 ties this helper and finger() to the default screen
        // height.
        tw.platform.push({kind, 0, bottomLeft.x, 1080 - bottomLeft.y});
    }
    void finger(RawPointerEvent::Kind kind, int64_t id, Vec2 bottomLeft) {
        tw.platform.push({kind, id, bottomLeft.x, 1080 - bottomLeft.y});
    }
};

}  // namespace

TEST_F(UiEventsTest, RaycastFindsTheTopMostTargetAcrossCanvasesAndSiblings) {
    Canvas* front = makeCanvas("Front", 5);
    image("Backdrop", {960, 540}, {1920, 1080});
    // A covers x 350..650 and B covers x 550..850, so they overlap between 550 and 650. AChild
    // covers only 450..550, which leaves each of the points queried below with one clear winner.
    UIImage* a = image("A", {500, 500}, {300, 300});
    image("AChild", a->gameObject(), {150, 150}, {100, 100});  // centred in A
    image("B", {700, 500}, {300, 300});                       // later sibling, overlaps A's right side
    image("Badge", front->gameObject(), {1800, 1000}, {100, 100});
    // A canvas made later but sorted lower stays below.
    Canvas* under = makeCanvas("Under", -1);
    image("Hidden", under->gameObject(), {1800, 1000}, {400, 400});

    // A child lies above its parent. At x = 620 both A and B are hit and the later sibling wins;
    // at x = 400 the point is in A but left of AChild, so A itself answers.
    EXPECT_EQ(topName({500, 500}), "AChild");
    EXPECT_EQ(topName({620, 500}), "B");
    EXPECT_EQ(topName({400, 500}), "A");
    EXPECT_EQ(topName({100, 100}), "Backdrop");
    EXPECT_EQ(topName({1800, 1000}), "Badge");
    std::vector<std::string> names;
    // raycastAll lists hits from the top down, so the names follow the canvas orders 5, 0 and -1,
    // although the lowest canvas was created last.
    for (UIGraphic* g : UI::raycastAll({1800, 1000})) names.push_back(g->gameObject()->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Badge", "Backdrop", "Hidden"}));
}

TEST_F(UiEventsTest, RaycastPassesThroughWhatCannotCatchThePointer) {
    // Floor is the only element meant to catch the pointer at first. Everything made after it
    // covers the same point and is then taken out of the raycast in a different way: target flag,
    // inactive object, disabled image, inactive canvas.
    image("Floor", {500, 500}, {400, 400});
    UIImage* glass = image("Glass", {500, 500}, {100, 100});
    UIImage* hidden = image("HiddenPanel", {500, 500}, {100, 100});
    UIImage* off = image("DisabledImage", {500, 500}, {100, 100});
    Canvas* popup = makeCanvas("Popup", 3);
    image("Dialog", popup->gameObject(), {500, 500}, {100, 100});

    glass->raycastTarget = false;
    hidden->gameObject()->setActive(false);
    off->setEnabled(false);
    popup->gameObject()->setActive(false);
    EXPECT_EQ(topName({500, 500}), "Floor");
    EXPECT_TRUE(UI::isPointerOverUI({500, 500}));
    // Floor reaches from 300 to 700 on both axes, so (1500, 900) lies on no element.
    EXPECT_FALSE(UI::isPointerOverUI({1500, 900}));

    popup->gameObject()->setActive(true);
    EXPECT_EQ(topName({500, 500}), "Dialog");
    // Disabling just the Canvas component is enough to remove its elements from the raycast, even
    // though the object and Dialog stay active.
    popup->setEnabled(false);
    EXPECT_EQ(topName({500, 500}), "Floor");
    // Popup is still disabled at this point, so switching off the base canvas leaves nothing to
    // hit.
    canvas->gameObject()->setActive(false);
    EXPECT_FALSE(UI::isPointerOverUI({500, 500}));
}

TEST_F(UiEventsTest, ClickNeedsDownAndUpOnTheSameButton) {
    int okClicks = 0, cancelClicks = 0;
    button("Ok", {400, 400}, &okClicks);
    button("Cancel", {800, 400}, &cancelClicks);

    // The finger drifts by (20, 10) between down and up but stays within Ok, so it counts as a
    // click.
    tap(0, {400, 400}, {420, 410});
    EXPECT_EQ(okClicks, 1);
    // Neither button may count this: Ok got the press but not the release, Cancel the release but
    // not the press.
    tap(0, {400, 400}, {800, 400});  // slid from Ok onto Cancel
    tap(1, {800, 400}, {1500, 900});  // released off every button
    EXPECT_EQ(okClicks, 1);
    EXPECT_EQ(cancelClicks, 0);

    // Leaving the button and coming back before letting go still clicks.
    pointer(2, {400, 400}, Phase::Began);
    // (1000, 900) is off both buttons. The press stays with Ok meanwhile, which is why the return
    // in the next step can still complete the click.
    pointer(2, {1000, 900}, Phase::Held);
    pointer(2, {400, 400}, Phase::Ended);
    EXPECT_EQ(okClicks, 2);
}

TEST_F(UiEventsTest, EventsGoToThePressedElementAndFollowThePointer) {
    UIImage* ok = image("Ok", {400, 400}, {200, 100});
    // Ok's bottom-left corner is (300, 350), so the offset (100, 50) puts Label at (400, 400),
    // right over Ok's centre.
    UIImage* label = image("Label", ok->gameObject(), {100, 50}, {80, 40});  // no handler of its own
    UIImage* other = image("Other", {800, 400}, {200, 100});
    logged(ok->gameObject());
    logged(other->gameObject());
    // Guards the premise of the test: if Label were not on top, the press would hit Ok directly
    // and the bubbling would go untested.
    ASSERT_EQ(topName({400, 400}), label->gameObject()->name());

    pointer(3, {400, 400}, Phase::Began);   // on the label: bubbles up to Ok
    pointer(3, {800, 400}, Phase::Held);
    pointer(3, {800, 400}, Phase::Ended);   // up goes to where the press began; no click
    UIEvents::of(tw.world()).process({});  // the lifted finger leaves
    // The order matters as much as the content: enter comes before down, the old element's exit
    // before the new one's enter. Ok gets the up although the finger is over Other, and Other's
    // exit comes only with the empty pointer list.
    EXPECT_EQ(log, (std::vector<std::string>{"Ok enter 3", "Ok down 3", "Ok exit 3", "Other enter 3", "Ok up 3",
                                             "Other exit 3"}));
}

TEST_F(UiEventsTest, HeldButtonShrinksForTheEyeOnly) {
    int clicks = 0;
    UIButton* b = button("Ok", {400, 400}, &clicks);
    auto* rt = b->getComponent<RectTransform>();

    // The full button reaches x = 500, but shrunk to 0.9 its half width is 90 and it ends at x =
    // 490. The point at x = 495 is therefore inside the full size and outside the drawn one.
    pointer(0, {495, 445}, Phase::Began);  // near the corner: inside the full size only
    EXPECT_TRUE(b->isPressed());
    EXPECT_FLOAT_EQ(rt->feedbackScale(), 0.9f);
    // frame(true) includes the feedback scale, while containsScreenPoint below still answers for
    // the full size. If hit testing used the shrunk frame, pressing near an edge would push the
    // button out from under the finger.
    EXPECT_NEAR(rt->frame(true).toScreen.axisScale().x, 0.9f, 1e-6f);
    EXPECT_TRUE(rt->containsScreenPoint({495, 445}));
    pointer(0, {495, 445}, Phase::Held);
    EXPECT_TRUE(b->isPressed());

    // Sliding off restores the full size without giving up the press, so coming back shrinks the
    // button again and the release still clicks.
    pointer(0, {900, 900}, Phase::Held);
    EXPECT_FLOAT_EQ(rt->feedbackScale(), 1.0f);
    pointer(0, {400, 400}, Phase::Held);
    EXPECT_FLOAT_EQ(rt->feedbackScale(), 0.9f);
    pointer(0, {400, 400}, Phase::Ended);
    EXPECT_FLOAT_EQ(rt->feedbackScale(), 1.0f);
    EXPECT_EQ(clicks, 1);
}

// A button that is not interactable keeps catching the pointer. Top is the later sibling over the
// same area, so the tap neither clicks it, nor shrinks it, nor falls through to Below.
TEST_F(UiEventsTest, ButtonThatCannotBeUsedStillCoversWhatIsBelow) {
    int below = 0, top = 0;
    button("Below", {400, 400}, &below);
    UIButton* b = button("Top", {400, 400}, &top);
    b->interactable = false;
    tap(0, {400, 400}, {400, 400});
    EXPECT_EQ(top, 0);
    EXPECT_EQ(below, 0);
    EXPECT_FLOAT_EQ(b->getComponent<RectTransform>()->feedbackScale(), 1.0f);

    // Top's count going to 1 shows that the earlier zero came from the flag and not from the
    // layout.
    b->setInteractable(true);
    tap(0, {400, 400}, {400, 400});
    EXPECT_EQ(top, 1);
}

TEST_F(UiEventsTest, HiddenButtonNeitherClicksNorReceives) {
    int clicks = 0;
    UIButton* b = button("Ok", {400, 400}, &clicks);
    pointer(0, {400, 400}, Phase::Began);
    b->gameObject()->setActive(false);  // hidden while held
    // The scale is back to 1 before any further pointer update, so hiding the object itself ends
    // the pressed look.
    EXPECT_FLOAT_EQ(b->getComponent<RectTransform>()->feedbackScale(), 1.0f);
    pointer(0, {400, 400}, Phase::Ended);
    // Shown again only after the release was processed; the press begun before hiding must not
    // turn into a late click.
    b->gameObject()->setActive(true);
    EXPECT_EQ(clicks, 0);

    b->gameObject()->setActive(false);
    tap(0, {400, 400}, {400, 400});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(UI::isPointerOverUI({400, 400}));
    b->gameObject()->setActive(true);
    // A full tap works again, which shows that hiding the button mid-press left no state that
    // blocks later clicks.
    tap(0, {400, 400}, {400, 400});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventsTest, SceneBoundClickReachesItsOperationThroughRealInput) {
    // Home hangs from the top-left corner: 160 x 160, 20 in from both edges, so on the 1920 x 1080
    // screen it covers x 20..180 and y 900..1060. Its onClick finds the counter by object,
    // component and operation name.
    auto doc = nlohmann::json::parse(R"({"objects": [
      {"name": "Game", "components": [{"type": "UiClickCounter"}]},
      {"name": "Menu", "components": [{"type": "Canvas"}], "children": [
        {"name": "Home", "components": [
          {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
           "sizeDelta": [160, 160], "anchoredPosition": [20, -20]},
          {"type": "UIImage", "color": "#FFFFFF"},
          {"type": "UIButton", "pressedScale": 0.8,
           "onClick": [{"object": "Game", "component": "UiClickCounter", "operation": "count"}]}]}]}]})");
    // The roots come back in document order, so index 0 is Game and index 1 is Menu.
    auto roots = SceneReader::build(tw.world(), doc, "Main");
    ASSERT_EQ(roots.size(), 2u);
    auto* counter = roots[0]->getComponent<UiClickCounter>();
    auto* home = roots[1]->findChild("Home")->getComponent<UIButton>();
    ASSERT_NE(home, nullptr);
    EXPECT_FLOAT_EQ(home->pressedScale, 0.8f);

    // (100, 980) is the centre of Home. The event takes the whole path from the platform through
    // Input to UIEvents, so it has no effect until a frame runs.
    mouse(RawPointerEvent::Kind::MouseDown, {100, 980});
    tw.frames(1);
    EXPECT_TRUE(home->isPressed());
    // The mouse is looked up under Input's own finger id, not under the 0 that the raw event
    // carried.
    EXPECT_TRUE(UIEvents::of(tw.world()).pointerOverUI(Input::MOUSE_FINGER_ID));
    EXPECT_TRUE(UI::isPointerOverUI());
    mouse(RawPointerEvent::Kind::MouseUp, {100, 980});
    tw.frames(2);
    EXPECT_EQ(counter->clicks, 1);
    EXPECT_FALSE(home->isPressed());

    // A finger elsewhere is not on the UI; one on the button is, each by its own id.
    finger(RawPointerEvent::Kind::FingerDown, 77, {1000, 500});
    // (60, 1040) is on Home, while finger 77 at (1000, 500) is on no element.
    finger(RawPointerEvent::Kind::FingerDown, 78, {60, 1040});
    tw.frames(1);
    const auto& touches = Input::of(tw.world()).touches();
    ASSERT_EQ(touches.size(), 2u);
    // Ids are read from the touches rather than assumed to equal 77 and 78. The x position tells
    // the two apart: only the finger on Home is left of 500.
    for (const Touch& t : touches)
        EXPECT_EQ(UIEvents::of(tw.world()).pointerOverUI(t.fingerId), t.position.x < 500) << t.fingerId;
    // An id that no pointer uses counts as not over the UI.
    EXPECT_FALSE(UIEvents::of(tw.world()).pointerOverUI(5));
    // Finger 77 is still down when 78 lifts, so this click also shows that one finger does not
    // disturb another's press.
    finger(RawPointerEvent::Kind::FingerUp, 78, {60, 1040});
    tw.frames(2);
    EXPECT_EQ(counter->clicks, 2);
}
