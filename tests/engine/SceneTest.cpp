// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "TestWorld.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/SceneManager.h"

using eng::Color;
using eng::Component;
using eng::GameObject;
using eng::Ref;
using eng::Vec3;

using namespace eng;
using nlohmann::json;

namespace {
// Builds small worlds from JSON scene text and checks the objects, references, events, copies and
// log lines that come out. Holder carries fields of several kinds, and the text reaches them
// through the names listed in its describe function. Most tests build the scene first, then
// compare the returned roots with what the text asked for; faults in the text show up as error
// lines in Log and not as exceptions. Some tests compare exact error totals, so those need a log
// that holds no errors when they begin.
struct Holder : Component {
    TOYSHOP_COMPONENT(Holder)
    int count = 0;
    float speed = 1.5f;
    std::string label;
    Vec3 where{0, 0, 0};
    Color tint;
    Ref<GameObject> target;
    std::vector<Ref<GameObject>> items;
    Ref<Holder> peer;
    SceneEvent onTouched;
    int runtimeOnly = 0;  // not described: copies start at the default
    // Starts at -1 so that a call of setValue with 7 can be told from no call at all.
    int received = -1;

    void setValue(int v) { received = v; }
    void bump() { ++count; }
    // The strings here are the keys a scene may use for a Holder. A key that is not listed, such
    // as "colour", is reported as no such field. Names given to op are what an event entry puts
    // under "operation".
    static void describe(Fields<Holder>& f) {
        f("count", &Holder::count);
        f("speed", &Holder::speed);
        f("label", &Holder::label);
        f("where", &Holder::where);
        f("tint", &Holder::tint);
        f("target", &Holder::target);
        f("items", &Holder::items);
        f("peer", &Holder::peer);
        f("onTouched", &Holder::onTouched);
        f.op("setValue", &Holder::setValue);
        f.op("bump", &Holder::bump);
    }
};
TOYSHOP_REGISTER(Holder)

struct SceneTest : ::testing::Test {
    TestWorld tw;
    // json::parse throws on malformed text, so this helper is for well-formed JSON; broken text
    // goes through SceneReader::parse. The last argument is the scene name that log lines start
    // with, as in "scene Test: ...".
    std::vector<GameObject*> build(const std::string& text) {
        return SceneReader::build(tw.world(), json::parse(text), "Test");
    }
};
}  // namespace

TEST_F(SceneTest, BuildsObjectsWithTransformsFieldsAndReferences) {
    auto roots = build(R"({"objects": [
      {"name": "Host", "tag": "Game", "layer": 3, "position": [1, 2], "rotation": 45, "scale": 2,
       "components": [{"type": "Holder", "count": 4, "speed": 2.5, "label": "hi", "where": [1, 2, 3],
                       "tint": "#FF000080", "target": "Host/Kid", "items": ["Kid", "Other"], "peer": "Other"}],
       "children": [{"name": "Kid", "active": false}]},
      {"name": "Other", "components": [{"type": "Holder"}]}]})");
    ASSERT_EQ(roots.size(), 2u);
    // The text refers to Other before Other is listed, so references can only be settled once the
    // later objects exist. "Host/Kid" is a path while "Kid" is a bare name, and both forms must
    // resolve.
    auto* h = roots[0]->getComponent<Holder>();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(roots[0]->tag(), "Game");
    EXPECT_EQ(roots[0]->layer(), 3);
    // A single number for scale applies to y as well, and a single number for rotation turns about
    // z.
    EXPECT_FLOAT_EQ(roots[0]->transform()->localScale().y, 2);
    EXPECT_FLOAT_EQ(roots[0]->transform()->localEulerAngles().z, 45);
    EXPECT_EQ(h->count, 4);
    EXPECT_FLOAT_EQ(h->speed, 2.5f);
    EXPECT_EQ(h->label, "hi");
    EXPECT_FLOAT_EQ(h->where.z, 3);
    // The last two hex digits are alpha: 0x80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(h->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(h->target.get(), roots[0]->child(0));
    // An inactive object can still be the target of a reference.
    EXPECT_FALSE(h->target->activeSelf());
    ASSERT_EQ(h->items.size(), 2u);
    EXPECT_EQ(h->items[1].get(), roots[1]);
    // A Ref to a component is written as the name of the object that holds it; the reader picks
    // the Holder on Other.
    EXPECT_EQ(h->peer.get(), roots[1]->getComponent<Holder>());
    EXPECT_EQ(Log::count(LogLevel::Error), 0);
}

TEST_F(SceneTest, EveryBadEntryGivesOneClearLineAndTheRestLoads) {
    auto roots = build(R"({"objects": [
      {"name": "Host", "position": "left", "components": [
         {"type": "Holder", "count": "many", "target": "Nobody", "colour": 1, "tint": "#12"},
         {"type": "Unknown"},
         {"nope": 1}],
       "children": [{"name": "Kid"}]}]})");
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0]->childCount(), 1);
    EXPECT_NE(roots[0]->getComponent<Holder>(), nullptr);
    EXPECT_TRUE(Log::contains("scene Test: object Host: position: expected", LogLevel::Error));
    EXPECT_TRUE(Log::contains("scene Test: object Host: Holder.count: expected an integer", LogLevel::Error));
    EXPECT_TRUE(Log::contains("scene Test: object Host: Holder.target: no object named Nobody", LogLevel::Error));
    EXPECT_TRUE(Log::contains("Holder.colour: no such field", LogLevel::Error));
    EXPECT_TRUE(Log::contains("Holder.tint: expected a colour", LogLevel::Error));
    EXPECT_TRUE(Log::contains("unknown component type Unknown", LogLevel::Error));
    // Position, count, target, colour, tint and the unknown type make six; the seventh is the
    // component entry that has no "type". An exact total also catches one mistake being reported
    // twice.
    EXPECT_EQ(Log::count(LogLevel::Error), 7);
}

TEST_F(SceneTest, BrokenDocumentsAndUnknownScenesLeaveTheCurrentScene) {
    EXPECT_TRUE(SceneReader::parse("{\"objects\": [", "Broken").is_null());
    EXPECT_TRUE(Log::contains("scene Broken: not valid JSON", LogLevel::Error));
    // This text is valid JSON but has no "objects" list, so no roots are returned.
    EXPECT_TRUE(build(R"({"things": []})").empty());
    auto& sm = SceneManager::of(tw.world());
    // With one known name, both the name Nowhere and the number 7 lie outside the list.
    sm.setSceneNames({"Main"});
    tw.create("Stays");
    EXPECT_FALSE(sm.loadScene("Nowhere"));
    EXPECT_FALSE(sm.loadScene(7));
    // The frame gives a wrongly accepted load the chance to replace the scene before Stays is
    // looked up.
    tw.frames(1);
    EXPECT_NE(tw.world().findAny("Stays"), nullptr);
    EXPECT_TRUE(Log::contains("scene Nowhere: no such scene", LogLevel::Error));
    EXPECT_TRUE(Log::contains("scene number 7: no such scene", LogLevel::Error));
}

TEST_F(SceneTest, AFileNestedTenThousandLevelsLoadsItsTopAndSaysWhereItStopped) {
    // 10,000 levels once overflowed the stack in the loader's walk; the limit sits far above any
    // real scene (ours nest a dozen levels).
    std::string text = R"({"objects": [)";
    // Each pass opens one object and its children list; the next loop closes both, and the final
    // "]}" closes the outer list and document.
    for (int i = 0; i < 10000; ++i) text += R"({"name": "n", "children": [)";
    for (int i = 0; i < 10000; ++i) text += "]}";
    text += "]}";
    auto roots = build(text);
    ASSERT_EQ(roots.size(), 1u);
    GameObject* o = roots[0];
    // Counting starts at 1 because the root is itself a level. The walk is a loop, so the test
    // adds no deep recursion of its own.
    int depth = 1;
    while (o->childCount() > 0) {
        o = o->child(0);
        ++depth;
    }
    EXPECT_EQ(depth, SceneReader::MAX_DEPTH);
    // A path of n one-letter names has n letters and n - 1 slashes: for 1000 levels that is 1999
    // characters.
    EXPECT_EQ(o->path().size(), static_cast<size_t>(2 * SceneReader::MAX_DEPTH - 1));  // "n/n/.../n"
    // One line stands for the whole cut-off part, not one for each of the 9000 objects left out.
    EXPECT_EQ(Log::count(LogLevel::Error), 1);
    EXPECT_TRUE(Log::contains("children: nested deeper than 1000 levels; the deeper objects are left out", LogLevel::Error));
    tw.frames(2);
}

TEST_F(SceneTest, SceneEventsCallOperationsInOrderWithTheirArguments) {
    auto roots = build(R"({"objects": [
      {"name": "Button", "components": [{"type": "Holder", "onTouched": [
          {"object": "Target", "component": "Holder", "operation": "setValue", "arg": 7},
          {"object": "Target", "component": "Holder", "operation": "bump"}]}]},
      {"name": "Target", "components": [{"type": "Holder"}]}]})");
    auto* button = roots[0]->getComponent<Holder>();
    auto* target = roots[1]->getComponent<Holder>();
    button->onTouched.invoke();
    EXPECT_EQ(target->received, 7);
    EXPECT_EQ(target->count, 1);
    // Target is not in this text; it is found in the world, left there by the first build. The bad
    // operation is reported while building, since this event is never invoked.
    build(R"({"objects": [{"name": "B2", "components": [{"type": "Holder", "onTouched": [
          {"object": "Target", "component": "Holder", "operation": "explode"}]}]}]})");
    EXPECT_TRUE(Log::contains("Holder has no public operation explode", LogLevel::Error));
}

TEST_F(SceneTest, TemplateCopiesRepointInternalReferencesOnly) {
    auto roots = build(R"({"objects": [
      {"name": "Template", "active": false, "components": [{"type": "Holder", "count": 3, "target": "Template/Part",
        "peer": "Outside", "onTouched": [{"object": "Template/Part", "component": "Holder", "operation": "bump"}]}],
       "children": [{"name": "Part", "components": [{"type": "Holder"}]}]},
      {"name": "Outside", "components": [{"type": "Holder"}]},
      {"name": "Parent"}]})");
    auto* tmpl = roots[0];
    // Set to something other than the default, so that a copy taking over undescribed members
    // would show 9.
    tmpl->getComponent<Holder>()->runtimeOnly = 9;
    GameObject* copy = instantiate(tmpl, roots[2]);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), roots[2]);
    EXPECT_FALSE(copy->activeSelf());
    auto* h = copy->getComponent<Holder>();
    EXPECT_EQ(h->count, 3);
    EXPECT_EQ(h->runtimeOnly, 0);
    // The template's target lies inside the template, so the copy must point at its own Part. The
    // peer lies outside and stays the same object.
    EXPECT_EQ(h->target.get(), copy->child(0));
    EXPECT_EQ(h->peer.get(), roots[1]->getComponent<Holder>());
    copy->setActive(true);
    h->onTouched.invoke();
    // The event's target is repointed too: the copy's Part counts the bump and the template's Part
    // stays at 0.
    EXPECT_EQ(copy->child(0)->getComponent<Holder>()->count, 1);
    EXPECT_EQ(tmpl->child(0)->getComponent<Holder>()->count, 0);
}

TEST_F(SceneTest, RefsToACopyReadEmptyOnceItIsDestroyed) {
    auto* t = tw.create("T");
    t->addComponent<Holder>();
    GameObject* copy = instantiate(t, nullptr, {3, 4, 0});
    EXPECT_FLOAT_EQ(copy->transform()->position().x, 3);
    Ref<Holder> ref(copy->getComponent<Holder>());
    tw.world().destroy(copy);
    // The frame lets the destruction take effect; after it the Ref must test false instead of
    // leading to a dead component.
    tw.frames(1);
    EXPECT_FALSE(ref);
}

TEST_F(SceneTest, ANumberBeyondAFloatIsLeftOutWithWhereItStands) {
    // 1e39 once became an infinite place, which the physics asserts on (found by the fuzzer).
    auto roots = SceneReader::build(tw.world(), SceneReader::parse(R"({"objects": [{"name": "Sky",
      "position": [-5.51e39, 1.9, 0], "children": [{"name": "Glass", "scale": 1e300, "rotation": 45}]}]})", "Test"),
                                    "Test");
    // Both numbers fit a double but exceed the largest float, about 3.4e38, so narrowing them
    // would give infinity. The objects that hold them are still built.
    ASSERT_EQ(roots.size(), 1u);
    // One bad element costs the whole position, which stays at its default.
    EXPECT_EQ(roots[0]->transform()->position().x, 0.0f);
    EXPECT_EQ(roots[0]->child(0)->transform()->localScale().x, 1.0f);
    // The rotation beside the rejected scale is still applied, so one bad number does not discard
    // its neighbours.
    EXPECT_EQ(roots[0]->child(0)->transform()->localEulerAngles().z, 45.0f);
    EXPECT_TRUE(Log::contains("scene Test: objects[0].position[0]: the number -5.51e+39 is beyond what the game can hold",
                              LogLevel::Error));
    EXPECT_TRUE(Log::contains("scene Test: objects[0].children[0].scale: the number 1e+300", LogLevel::Error));
    // The same position gives a second line: the first names the place in the JSON, this one the
    // object being built.
    EXPECT_TRUE(Log::contains("object Sky: position: expected", LogLevel::Error));
    tw.frames(2);
}
