// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/core/Component.h"

using eng::Component;
using eng::GameObject;
using eng::Ref;
using eng::Vec3;

using namespace eng;

namespace {
// Checks the order of component callbacks, deferred destruction, parenting and object lookup.
// Probe components append "id.step" entries to one shared journal, and the callback tests change
// objects or run frames, then compare the whole journal, so an extra or missing call fails as
// surely as a wrong order. Some tests clear the journal midway to drop steps that are already
// checked or of no interest.
std::vector<std::string> journal;

struct Probe : Component {
    std::string id;
    explicit Probe(std::string i = "p") : id(std::move(i)) {}
    void awake() override { journal.push_back(id + ".awake"); }
    void onEnable() override { journal.push_back(id + ".enable"); }
    void start() override { journal.push_back(id + ".start"); }
    void update() override { journal.push_back(id + ".update"); }
    void lateUpdate() override { journal.push_back(id + ".late"); }
    void onDisable() override { journal.push_back(id + ".disable"); }
    void onDestroy() override { journal.push_back(id + ".destroy"); }
};

struct LifecycleTest : ::testing::Test {
    TestWorld tw;
    // Runs after the previous test's fixture and its world are gone, so callbacks made during that
    // teardown cannot leak into the next test's journal.
    void SetUp() override { journal.clear(); }
};
}  // namespace

TEST_F(LifecycleTest, ActiveObjectRunsTheStepsInOrder) {
    auto* o = tw.create("A");
    o->addComponent<Probe>("a");
    // Both calls happen inside addComponent(), before any frame has run; start waits for the first
    // frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.awake", "a.enable"}));
    tw.frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.awake", "a.enable", "a.start", "a.update", "a.late", "a.update",
                                                 "a.late"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
    auto* parent = tw.create("P");
    parent->setActive(false);
    auto* child = tw.create("C", parent);
    // The child is active itself, but its parent is not, so even awake is held back.
    child->addComponent<Probe>("c");
    tw.frames(1);
    EXPECT_TRUE(journal.empty());
    parent->setActive(true);
    // No frame runs after setActive(), so the callbacks must come from within that call.
    EXPECT_EQ(journal, (std::vector<std::string>{"c.awake", "c.enable"}));
    journal.clear();
    parent->setActive(false);
    parent->setActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.disable", "c.enable"}));  // awake only once
}

TEST_F(LifecycleTest, DisabledComponentIsAwakeButGetsNoFrames) {
    auto* o = tw.create("A");
    auto* p = o->addComponent<Probe>("a");
    // Disabled after awake but before its first frame, so start is still owed. It comes once the
    // component is enabled again, just before the first update.
    p->setEnabled(false);
    tw.frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.awake", "a.enable", "a.disable"}));
    journal.clear();
    p->setEnabled(true);
    tw.frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.enable", "a.start", "a.update", "a.late"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    auto* o = tw.create("A");
    o->addComponent<Probe>("a");
    Ref<GameObject> ref(o);
    tw.frames(1);
    journal.clear();
    // Only marks the object. The next frame still gives it update and lateUpdate, then disable and
    // destroy, and only after that does the Ref read as empty.
    tw.world().destroy(o);
    EXPECT_TRUE(ref);  // still there, and still updated, until the frame ends
    tw.frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.update", "a.late", "a.disable", "a.destroy"}));
    EXPECT_EQ(tw.world().find("A"), nullptr);
}

TEST_F(LifecycleTest, DestroyingAParentTakesItsChildrenAndRefsReadEmpty) {
    auto* p = tw.create("P");
    auto* c = tw.create("C", p);
    auto* probe = c->addComponent<Probe>("c");
    Ref<Probe> ref(probe);
    tw.world().destroy(p);
    tw.frames(1);
    EXPECT_FALSE(ref);
    // Only the parent was passed to destroy(), so a count of zero shows that the child went with
    // it.
    EXPECT_EQ(tw.world().objectCount(), 0u);
}

TEST_F(LifecycleTest, NeverAwokenComponentGetsNoDestroyCall) {
    auto* o = tw.create("A");
    // Must come before addComponent(), which would otherwise run awake at once. onDestroy is owed
    // only to a component that has had its awake.
    o->setActive(false);
    o->addComponent<Probe>("a");
    tw.world().destroy(o);
    tw.frames(1);
    EXPECT_TRUE(journal.empty());
}

TEST_F(LifecycleTest, ParentingKeepsOrMovesTheWorldPosition) {
    auto* a = tw.create("A");
    a->transform()->setLocalPosition({2, 0, 0});
    a->transform()->setLocalScale({2, 2, 1});
    auto* b = tw.create("B");
    b->transform()->setPosition({4, 2, 0});
    // With true the world position is kept and the local one is worked out from the parent: (4 -
    // 2) / 2 = 1 in x and (2 - 0) / 2 = 1 in y.
    b->transform()->setParent(a->transform(), true);
    EXPECT_FLOAT_EQ(b->transform()->position().x, 4);
    EXPECT_FLOAT_EQ(b->transform()->localPosition().x, 1);
    EXPECT_FLOAT_EQ(b->transform()->localPosition().y, 1);
    auto* c = tw.create("C");
    c->transform()->setPosition({1, 1, 0});
    c->transform()->setParent(a->transform(), false);
    EXPECT_FLOAT_EQ(c->transform()->position().x, 4);  // local (1,1) kept, scaled by 2 from (2,0)
    EXPECT_EQ(a->transform()->getChild(1)->gameObject(), c);
    // Moves C in front of B, which was parented first and held index 0.
    c->transform()->setSiblingIndex(0);
    EXPECT_EQ(a->child(0), c);
}

TEST_F(LifecycleTest, RotatedParentRotatesChildPositions) {
    auto* a = tw.create("A");
    a->transform()->setLocalEulerAngles({0, 0, 90});
    auto* b = tw.create("B", a);
    b->transform()->setLocalPosition({1, 0, 0});
    // A quarter turn about z carries local (1, 0) to world (0, 1). The rotation brings rounding
    // errors, hence the tolerance, and the inverse transform must lead back to x = 1.
    EXPECT_NEAR(b->transform()->position().x, 0, 1e-5);
    EXPECT_NEAR(b->transform()->position().y, 1, 1e-5);
    Vec3 back = a->transform()->inverseTransformPoint(b->transform()->position());
    EXPECT_NEAR(back.x, 1, 1e-5);
}

TEST_F(LifecycleTest, FindsByNamePathTagAndOnlyActiveObjects) {
    auto* a = tw.create("A");
    auto* b = tw.create("B", a);
    b->setTag("Scanner");
    EXPECT_EQ(tw.world().find("A/B"), b);
    EXPECT_EQ(tw.world().find("B"), b);
    EXPECT_EQ(tw.world().findWithTag("Scanner"), b);
    // B stays active itself but is hidden by its parent, which is enough for find() and
    // findWithTag() to skip it. findAny() ignores the active state.
    a->setActive(false);
    EXPECT_EQ(tw.world().find("B"), nullptr);
    EXPECT_EQ(tw.world().findWithTag("Scanner"), nullptr);
    EXPECT_EQ(tw.world().findAny("A/B"), b);
}

TEST_F(LifecycleTest, PersistentObjectsSurviveASceneClear) {
    auto* keep = tw.create("Keep");
    tw.create("Go");
    tw.world().dontDestroyOnLoad(keep);
    // No frame runs before the lookups, so the cleared object must be out of reach of findAny() at
    // once.
    tw.world().clearScene();
    EXPECT_EQ(tw.world().findAny("Keep"), keep);
    EXPECT_EQ(tw.world().findAny("Go"), nullptr);
}
