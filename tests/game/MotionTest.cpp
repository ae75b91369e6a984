// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "Helpers/FixedSkeletonUtilityEyeConstraint.h"
#include "Helpers/Parallax.h"
#include "TestWorld.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneReader.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonUtility.h"
#include "motion/FollowPoints.h"
#include "motion/LookAtFinger.h"
#include "motion/Mathfx.h"
#include "motion/SenoidalAnimation.h"

using namespace eng;

namespace {

void expectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// A 1000 x 600 px screen seen by a camera 6 units high: x -5 .. 5, y -3 .. 3, 100 px a unit.
struct MotionWorld {
    TestWorld tw{TestWorld::screen(1000, 600)};
    MotionWorld() {
        GameObject* cam = tw.create("Main Camera");
        cam->setTag("MainCamera");
        cam->transform()->setPosition({0, 0, -10});
        cam->addComponent<Camera>()->orthographicSize = 3;
    }
    // An object built switched off, so its components wake up once their fields are set.
    GameObject* inactive(const std::string& name, GameObject* parent = nullptr) {
        GameObject* o = tw.create(name, parent);
        o->setActive(false);
        return o;
    }
};

}  // namespace

// ---- Mathfx -------------------------------------------------------------------------------

TEST(Mathfx, FormulasAtTheirEdges) {
    struct Case {
        const char* what;
        float got, expected;
    } cases[] = {
        {"Clerp across 360 upwards", Mathfx::Clerp(350, 10, 0.5f), 360},
        {"Clerp across 0 downwards", Mathfx::Clerp(10, 350, 0.5f), 0},
        {"Clerp the plain way", Mathfx::Clerp(10, 90, 0.25f), 30},
        {"Bounce(1)", Mathfx::Bounce(1), 0},
        {"Bounce(0) uses 6.28, not 2 pi", Mathfx::Bounce(0), std::fabs(std::sin(6.28f))},
        {"SmoothStep middle", Mathfx::SmoothStep(5, 0, 10), 0.5f},
        {"SmoothStep below", Mathfx::SmoothStep(-3, 0, 10), 0},
        {"SmoothStep above", Mathfx::SmoothStep(12, 0, 10), 1},
        {"SmoothStep empty range at it", Mathfx::SmoothStep(4, 4, 4), 0},
        {"SmoothStep empty range above", Mathfx::SmoothStep(5, 4, 4), 1},
        {"Hermite middle", Mathfx::Hermite(2, 4, 0.5f), 3},
        {"Sinerp end", Mathfx::Sinerp(0, 10, 1), 10},
        {"Coserp start", Mathfx::Coserp(0, 10, 0), 0},
        {"Coserp's t is limited to 0..1", Mathfx::Coserp(0, 10, -2), 10},
        {"Berp lands on the end", Mathfx::Berp(0, 10, 1), 10},
        {"Berp limits its value", Mathfx::Berp(0, 10, 3), 10},
        {"Berp starts at the start", Mathfx::Berp(2, 10, 0), 2},
        {"Lerp extrapolates", Mathfx::Lerp(0, 10, 1.5f), 15},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.got, c.expected, 1e-4f) << c.what;

    // Berp overshoots on its way and settles.
    float peak = 0;
    for (int i = 0; i <= 100; ++i) peak = std::max(peak, Mathfx::Berp(0, 1, i / 100.0f));
    EXPECT_GT(peak, 1.0f);

    EXPECT_TRUE(Mathfx::Approx(1.0f, 1.05f, 0.1f));
    EXPECT_FALSE(Mathfx::Approx(1.0f, 1.1f, 0.1f));
    EXPECT_TRUE(Mathfx::Approx(Vec3{1, 1, 0}, Vec3{1.05f, 1.05f, 0}, 0.1f));
    EXPECT_FALSE(Mathfx::Approx(Vec3{1, 1, 0}, Vec3{1.08f, 1.08f, 0}, 0.1f));
    expectNear(Mathfx::Hermite(Vec3{0, 0, 0}, Vec3{2, 4, 6}, 0.5f), {1, 2, 3});
    EXPECT_EQ(Mathfx::Bounce(Vec2{1, 1}), (Vec2{0, 0}));
}

TEST(Mathfx, NearestPointOnTheLineAndOnTheSegment) {
    Vec3 a{0, 0, 0}, b{4, 0, 0};
    expectNear(Mathfx::NearestPoint(a, b, {6, 3, 0}), {6, 0, 0});
    expectNear(Mathfx::NearestPointStrict(a, b, {6, 3, 0}), {4, 0, 0});
    expectNear(Mathfx::NearestPointStrict(a, b, {-2, 3, 0}), {0, 0, 0});
    expectNear(Mathfx::NearestPointStrict(a, b, {1, -3, 0}), {1, 0, 0});
    EXPECT_EQ(Mathfx::NearestPoint(Vec2{0, 0}, Vec2{0, 2}, Vec2{5, 1}), (Vec2{0, 1}));
    // A line of no length has one nearest point, not a division by zero.
    expectNear(Mathfx::NearestPoint(b, b, {1, 1, 0}), b);
    expectNear(Mathfx::NearestPointStrict(b, b, {1, 1, 0}), b);
}

// ---- SenoidalAnimation --------------------------------------------------------------------

TEST(SenoidalAnimation, WavesAroundItsRestPlaceAndRocksItsAngle) {
    MotionWorld mw;
    GameObject* o = mw.tw.create("Flag");
    o->transform()->setPosition({2, 1, 0});
    o->transform()->setEulerAngles({0, 0, 10});
    auto* wave = o->addComponent<SenoidalAnimation>();
    mw.tw.seconds(1);
    expectNear(o->transform()->position(), {2 + std::sin(1.0f), 1, 0});

    wave->sinInY = true;
    wave->factorOfY = 0.5f;
    wave->velocityInY = 2;
    wave->sinInAngle = true;
    wave->rps = 3;
    wave->rangeOfAngle = 20;
    mw.tw.seconds(0.5f);
    float t = wave->progress;
    EXPECT_NEAR(t, 1.5f, 1e-4f);
    expectNear(o->transform()->position(), {2 + std::sin(t), 1 + 0.5f * std::sin(2 * t), 0});
    EXPECT_NEAR(o->transform()->eulerAngles().z, 10 + 10 * std::sin(3 * t), 1e-3f);

    wave->work = false;
    Vec3 held = o->transform()->position();
    mw.tw.seconds(1);
    EXPECT_EQ(o->transform()->position(), held);
}

TEST(SenoidalAnimation, WithDistanceItRestartsWhenTheTargetComesNearAndHoldsWhileItIsFar) {
    MotionWorld mw;
    GameObject* finger = mw.tw.create("Finger");
    finger->transform()->setPosition({10, 0, 0});
    GameObject* o = mw.inactive("Toy");
    auto* wave = o->addComponent<SenoidalAnimation>();
    wave->activeWithDistance = true;
    wave->startValueWithDistance = true;
    wave->startValue = 0.25f;
    wave->minDistance = 2;
    wave->target = finger;
    o->setActive(true);

    mw.tw.seconds(1);
    EXPECT_EQ(wave->progress, 0);  // far: nothing moves
    expectNear(o->transform()->position(), {0, 0, 0});

    finger->transform()->setPosition({1, 1, 5});  // near in x and y; depth does not count
    mw.tw.frames(30);
    EXPECT_NEAR(wave->progress, 0.25f + 0.5f, 1e-4f);
    Vec3 left = o->transform()->position();
    EXPECT_NEAR(left.x, std::sin(0.75f), 1e-4f);

    finger->transform()->setPosition({10, 0, 0});
    mw.tw.frames(20);
    EXPECT_EQ(o->transform()->position(), left);  // stays where the last wave left it

    finger->transform()->setPosition({0.5f, 0, 0});
    mw.tw.frames(1);
    EXPECT_NEAR(wave->progress, 0.25f + 1 / 60.0f, 1e-4f);  // the wave starts over
}

// ---- FollowPoints -------------------------------------------------------------------------

namespace {

struct Path {
    MotionWorld mw;
    std::vector<GameObject*> points;
    GameObject* mover = nullptr;
    FollowPoints* follow = nullptr;
    std::vector<int> laps;  // the waypoint it was heading for when each lap ended

    explicit Path(std::vector<Vec3> at, FollowPoints::TypeTravel type, float speed = 6) {
        for (size_t i = 0; i < at.size(); ++i) {
            points.push_back(mw.tw.create("P" + std::to_string(i)));
            points.back()->transform()->setPosition(at[i]);
        }
        mover = mw.inactive("Bird");
        mover->transform()->setPosition({0, 0, 3});
        follow = mover->addComponent<FollowPoints>();
        follow->typeTravel = type;
        follow->speed = speed;
        for (auto* p : points) follow->points.emplace_back(p);
        follow->setOnCompleteCallback([this] { laps.push_back(follow->currentWayPoint); });
        mover->setActive(true);
    }
    Vec3 at() const { return mover->transform()->position(); }
};

}  // namespace

TEST(FollowPoints, KeepsOneSpeedAroundACornerAndLapsBackToTheFirst) {
    // An L: 2 units right, 2 up, then back down the diagonal; 6 units a second is 0.1 a frame.
    Path p({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}, FollowPoints::TypeTravel::Circle);
    const float diagonal = std::sqrt(8.0f);
    auto along = [&](float s) -> Vec3 {
        if (s <= 2) return {s, 0, 3};
        if (s <= 4) return {2, s - 2, 3};
        float k = (s - 4) / diagonal;
        return {2 - 2 * k, 2 - 2 * k, 3};
    };
    // The first frame puts it on waypoint 0 and sets off; then every frame covers 0.1 of the path,
    // the frames that turn a corner included.
    for (int frame = 1; frame <= 60; ++frame) {
        p.mw.tw.frames(1);
        expectNear(p.at(), along(0.1f * frame), 2e-3f);
        if (frame == 38) {  // it turns a part of the way each frame
            EXPECT_NEAR(p.mover->transform()->eulerAngles().z, 90, 1.0f);  // it looks where it goes: up
            EXPECT_TRUE(p.laps.empty());
        }
        if (frame == 43) {
            // Heading from up (90) to down-left (225) turns the short way, through 180.
            float z = p.mover->transform()->eulerAngles().z;
            z -= 360 * std::floor(z / 360);
            EXPECT_GT(z, 95);
            EXPECT_LT(z, 225);
        }
    }
    // A lap ends on arriving at the last waypoint (4.0 along), once.
    ASSERT_EQ(p.laps.size(), 1u);
    EXPECT_EQ(p.laps[0], 0);
    EXPECT_EQ(p.follow->currentWayPoint, 0);
    p.mw.tw.frames(10);  // past 6.83: back on the first leg
    expectNear(p.at(), {0.1f * 70 - 4 - diagonal, 0, 3}, 2e-3f);
    EXPECT_EQ(p.laps.size(), 1u);
    p.mw.tw.seconds(4);  // 4 s more at 1.14 s a lap
    EXPECT_EQ(p.laps.size(), 4u);
}

TEST(FollowPoints, RestartJumpsFromTheLastWaypointToTheFirst) {
    Path p({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, FollowPoints::TypeTravel::Restart);
    p.mw.tw.frames(21);  // 2.1 units: the last waypoint at 2, then straight on from the first
    ASSERT_EQ(p.laps.size(), 1u);
    expectNear(p.at(), {0.1f, 0, 3}, 2e-3f);
    p.mw.tw.frames(4);
    expectNear(p.at(), {0.5f, 0, 3}, 2e-3f);

    p.follow->Stop();
    p.mw.tw.frames(10);
    expectNear(p.at(), {0.5f, 0, 3}, 2e-3f);
    p.follow->Reset();
    expectNear(p.at(), {0, 0, 3});  // where it was created
}

TEST(FollowPoints, FewerThanTwoWaypointsNeverMove) {
    Path p({{4, 4, 0}}, FollowPoints::TypeTravel::Circle);
    p.mw.tw.seconds(1);
    expectNear(p.at(), {0, 0, 3});
    EXPECT_FALSE(p.follow->isPlaying());
}

// ---- Parallax -----------------------------------------------------------------------------

namespace {

// A cloud 4 units wide (a 32 px dot scaled 12.5 times) at height 1.
GameObject* cloud(MotionWorld& mw, Helpers::Parallax::ParallaxType type, bool autorestart = true) {
    GameObject* o = mw.inactive("Cloud");
    o->transform()->setPosition({0, 1, 0});
    o->transform()->setLocalScale({12.5f, 1, 1});
    o->addComponent<SpriteRenderer>()->sprite = loadSpriteAsset("sprites/fx/dot");
    auto* p = o->addComponent<Helpers::Parallax>();
    p->parallaxType = type;
    p->velocity = 3;
    p->autorestart = autorestart;
    o->setActive(true);
    return o;
}

}  // namespace

TEST(Parallax, AChainOfCopiesFillsTheScreenAndEachRejoinsBehindTheNext) {
    MotionWorld mw;  // 10 units wide
    GameObject* o = cloud(mw, Helpers::Parallax::ParallaxType::complete);
    auto* p = o->getComponent<Helpers::Parallax>();
    EXPECT_EQ(p->tileCount(), 4);
    EXPECT_NEAR(p->wrapOrigin(), 7, 1e-4f);   // beyond the right edge by half a cloud
    EXPECT_NEAR(p->wrapLimit(), -7, 1e-4f);   // beyond the left edge
    mw.tw.frames(1);
    EXPECT_EQ(p->getState(), Helpers::Parallax::MOVE);
    auto& tiles = p->chain();
    ASSERT_EQ(tiles.size(), 4u);
    EXPECT_FALSE(o->getComponent<SpriteRenderer>()->enabled());  // only the copies are drawn
    float step = 3.0f / 60;
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(tiles[i]);
        EXPECT_EQ(tiles[i]->getComponent<Helpers::Parallax>(), nullptr);
        expectNear(tiles[i]->transform()->position(), {7 - 4.0f * i - step, 1, 0}, 1e-3f);
    }
    // Tile 3 starts at -5 and passes -7 after 2 units; it comes back 4 to the right of tile 0.
    mw.tw.frames(41);
    float x0 = tiles[0]->transform()->position().x;
    float x3 = tiles[3]->transform()->position().x;
    EXPECT_NEAR(x3, x0 + 4, 1e-3f);
    // The chain keeps its spacing for good, every tile wrapping in turn.
    mw.tw.seconds(10);
    std::vector<float> xs;
    for (auto& t : tiles) xs.push_back(t->transform()->position().x);
    std::sort(xs.begin(), xs.end());
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], 4, 1e-3f);
    EXPECT_GE(xs.front(), -7 - step);
    EXPECT_LE(xs.back(), 7 + 4);
}

TEST(Parallax, AnObjectWithTwoParallaxesMakesOneChainAndTheCopiesMakeNone) {
    // Found by the fuzzer: the copies kept the second parallax, which copied them again each frame
    // until memory ran out.
    MotionWorld mw;
    GameObject* o = cloud(mw, Helpers::Parallax::ParallaxType::complete);
    o->setActive(false);
    o->addComponent<Helpers::Parallax>()->parallaxType = Helpers::Parallax::ParallaxType::complete;
    o->setActive(true);
    mw.tw.frames(1);
    size_t after = mw.tw.world().objectCount();
    mw.tw.frames(3);  // more would multiply the copies beyond any memory
    EXPECT_EQ(mw.tw.world().objectCount(), after);
    for (auto* p : o->getComponents<Helpers::Parallax>())
        for (auto& tile : p->chain()) EXPECT_TRUE(tile->getComponents<Helpers::Parallax>().empty());
}

TEST(Parallax, SimpleWithoutRestartCrossesOnceAndStopsAtTheOrigin) {
    MotionWorld mw;
    GameObject* o = cloud(mw, Helpers::Parallax::ParallaxType::simple, false);
    auto* p = o->getComponent<Helpers::Parallax>();
    mw.tw.seconds(2.3f);  // from 0 towards the limit at -7, 3 units a second
    EXPECT_EQ(p->getState(), Helpers::Parallax::MOVE);
    mw.tw.frames(5);
    EXPECT_EQ(p->getState(), Helpers::Parallax::STOP);
    float stoppedAt = o->transform()->position().x;
    EXPECT_NEAR(stoppedAt, 7 - 3.0f / 60, 1e-3f);  // wrapped, then that frame's step
    mw.tw.seconds(1);
    EXPECT_EQ(o->transform()->position().x, stoppedAt);
    p->play();
    mw.tw.frames(1);
    EXPECT_LT(o->transform()->position().x, stoppedAt);
}

// ---- Eyes ---------------------------------------------------------------------------------

namespace {

// A face bone at the middle with an eye bone 100 px (1 unit) to its right; "bob" lifts the face
// by 100 px over a second.
const char* FACE = R"({
    "bones": [{"name": "root"}, {"name": "face", "parent": "root"}, {"name": "eye", "parent": "face", "x": 100}],
    "slots": [{"name": "pupil", "bone": "eye", "attachment": "sprites/fx/dot", "color": "#FFFFFFFF"}],
    "animations": {"bob": {"duration": 1, "bones": {"face": {"translate": [
        {"time": 0, "value": [0, 0]}, {"time": 1, "value": [0, 100]}]}}}}
})";

struct Face {
    MotionWorld mw;
    GameObject* root = nullptr;
    GameObject* eye = nullptr;
    SkeletonAnimation* anim = nullptr;
    Helpers::FixedSkeletonUtilityEyeConstraint* eyes = nullptr;

    explicit Face(float scale = 1, bool lookAtFinger = false) {
        root = mw.inactive("Scanner");
        root->transform()->setLocalScale({scale, scale, 1});
        anim = root->addComponent<SkeletonAnimation>();
        anim->setSkeletonData(SkeletonData::parse(FACE, "skeletons/face"));
        root->addComponent<SkeletonUtility>();
        GameObject* face = mw.tw.create("Face", root);
        auto* follow = face->addComponent<SkeletonUtilityBone>();
        follow->boneName = "face";
        eye = mw.tw.create("Eye", face);
        eye->transform()->setLocalPosition({1, 0, 0});  // its bone's rest place
        auto* over = eye->addComponent<SkeletonUtilityBone>();
        over->boneName = "eye";
        over->mode = SkeletonUtilityBone::Mode::Override;
        eyes = root->addComponent<Helpers::FixedSkeletonUtilityEyeConstraint>();
        eyes->eyes.emplace_back(eye);
        eyes->radius = 0.5f;
        eyes->speed = 6;  // 0.1 a frame
        if (lookAtFinger) root->addComponent<LookAtFinger>();
        root->setActive(true);
    }
    Vec3 bone() { return anim->boneWorldPosition(*anim->findBone("eye")); }
};

}  // namespace

TEST(EyeConstraint, EyesMoveAtTheirSpeedAndNoFurtherThanTheRadius) {
    struct Case {
        const char* what;
        float scale;
        Vec3 target;
        Vec3 expected;  // where the eye settles
    } cases[] = {
        {"far above: the full radius", 1, {1, 10, 0}, {1, 0.5f, 0}},
        {"far to the left", 1, {-20, 0, 0}, {0.5f, 0, 0}},
        {"nearer than a unit: part of it", 1, {1, 0.6f, 0}, {1, 0.3f, 0}},
        {"on the eye: at rest", 1, {1, 0, 0}, {1, 0, 0}},
        {"a scaled face moves its eyes further", 2, {2, 10, 0}, {2, 1, 0}},
    };
    for (const Case& c : cases) {
        Face f(c.scale);
        f.eyes->targetPosition = c.target;
        f.mw.tw.frames(1);
        Vec3 first = f.bone();
        Vec3 rest{c.scale, 0, 0};
        Vec3 d = first - rest;
        EXPECT_LE(d.length(), 0.1f + 1e-4f) << c.what;  // at most speed x frame time at once
        f.mw.tw.frames(30);
        expectNear(f.eye->transform()->position(), c.expected, 1e-3f);
        expectNear(f.bone(), c.expected, 1e-3f);  // the bone went where its object is
    }
}

TEST(EyeConstraint, TheEyesRideOnTheAnimatedFaceAndLookAtATarget) {
    Face f;
    GameObject* finger = f.mw.tw.create("Finger");
    finger->transform()->setPosition({1, 20, 0});
    f.eyes->target = finger;
    f.anim->state().setAnimation(0, "bob", false);
    f.mw.tw.seconds(1.2f);
    // The face rose by a unit; the eye sits half a unit above its own risen rest place.
    expectNear(f.bone(), {1, 1.5f, 0}, 1e-3f);
    EXPECT_EQ(f.eyes->targetPosition, (Vec3{1, 20, 0}));
}

TEST(EyeConstraint, LookAtFingerFollowsATouchAndComesBackToRest) {
    Face f(1, true);
    f.mw.tw.frames(2);
    expectNear(f.bone(), {1, 0, 0});
    // World (1, 3) is pixel (600, 0) from the top-left.
    f.mw.tw.platform.push({RawPointerEvent::Kind::FingerDown, 7, 600, 0});
    f.mw.tw.frames(20);
    expectNear(f.bone(), {1, 0.5f, 0}, 1e-3f);
    EXPECT_EQ(f.root->getComponent<LookAtFinger>()->followedFinger(), 0);
    f.mw.tw.platform.push({RawPointerEvent::Kind::FingerUp, 7, 600, 0});
    f.mw.tw.frames(20);
    expectNear(f.bone(), {1, 0, 0}, 1e-3f);
    EXPECT_EQ(f.root->getComponent<LookAtFinger>()->followedFinger(), -1);
}

TEST(EyeConstraint, EyesBackAtRestStayInTheirPlaceOnAMovingFace) {
    Face f(1, true);
    f.mw.tw.platform.push({RawPointerEvent::Kind::FingerDown, 7, 600, 0});
    f.mw.tw.frames(10);
    f.mw.tw.platform.push({RawPointerEvent::Kind::FingerUp, 7, 600, 0});
    f.mw.tw.frames(20);
    EXPECT_TRUE(f.eyes->looksAhead());
    EXPECT_EQ(f.eye->transform()->localPosition(), (Vec3{1, 0, 0}));
    // At rest the bone utility sleeps; the face rises and the eyes, at rest, rise with it and keep
    // their place on it every frame.
    auto* rig = f.root->getComponent<SkeletonUtility>();
    EXPECT_FALSE(rig->enabled());
    f.anim->state().setAnimation(0, "bob", false);
    for (int i = 0; i < 40; ++i) {
        f.mw.tw.frames(1);
        Vec3 face = f.anim->boneWorldPosition(*f.anim->findBone("face"));
        expectNear(f.bone(), face + Vec3{1, 0, 0}, 1e-5f);
    }
    EXPECT_GT(f.bone().y, 0.5f);
    // A finger down again: the resting eyes wake up and look at it.
    f.mw.tw.platform.push({RawPointerEvent::Kind::FingerDown, 7, 600, 0});
    f.mw.tw.frames(2);
    EXPECT_FALSE(f.eyes->looksAhead());
    EXPECT_TRUE(rig->enabled());
    EXPECT_NE(f.eye->transform()->localPosition(), (Vec3{1, 0, 0}));
    Vec3 face = f.anim->boneWorldPosition(*f.anim->findBone("face"));
    EXPECT_GT(f.bone().y, face.y);  // the finger is above: the eye looks up from its place
}

TEST(EyeConstraint, ABoneObjectNamingNoBoneIsLoggedOnceAndLeftAlone) {
    Face f;
    auto* follow = f.root->findChild("Face")->getComponent<SkeletonUtilityBone>();
    follow->boneName = "nose";
    follow->setEnabled(false);
    follow->setEnabled(true);
    f.mw.tw.frames(3);
    EXPECT_TRUE(Log::contains("has no bone named nose", LogLevel::Warning));
    int warnings = Log::count(LogLevel::Warning);
    f.mw.tw.frames(3);
    EXPECT_EQ(Log::count(LogLevel::Warning), warnings);
}

// ---- scene files --------------------------------------------------------------------------

TEST(MotionScene, FieldsLoadFromASceneAndBadValuesAreNamed) {
    MotionWorld mw;
    auto doc = nlohmann::json::parse(R"({"objects": [
      {"name": "P0", "position": [0, 0, 0]}, {"name": "P1", "position": [1, 0, 0]},
      {"name": "Bird", "components": [{"type": "FollowPoints", "typeTravel": "Restart", "speed": 2,
                                       "points": ["P0", "P1"], "followWithAngle": "yes"}]},
      {"name": "Flag", "components": [{"type": "SenoidalAnimation", "sinInAngle": true, "rps": "fast"}]},
      {"name": "Cloud", "components": [{"type": "Parallax", "parallaxType": "complete", "parallaxOrientation": "Z",
                                        "velocity": 0.5}]},
      {"name": "Eye", "components": [{"type": "SkeletonUtilityBone", "boneName": "eye", "mode": "Sideways"}]}
    ]})");
    auto roots = SceneReader::build(mw.tw.world(), doc, "Shop");
    ASSERT_EQ(roots.size(), 6u);
    auto* follow = roots[2]->getComponent<FollowPoints>();
    ASSERT_NE(follow, nullptr);
    EXPECT_EQ(follow->typeTravel, FollowPoints::TypeTravel::Restart);
    EXPECT_EQ(follow->speed, 2);
    EXPECT_EQ(follow->points.size(), 2u);
    EXPECT_TRUE(follow->followWithAngle);  // kept its default
    EXPECT_TRUE(roots[3]->getComponent<SenoidalAnimation>()->sinInAngle);
    auto* parallax = roots[4]->getComponent<Helpers::Parallax>();
    EXPECT_EQ(parallax->parallaxType, Helpers::Parallax::ParallaxType::complete);
    EXPECT_EQ(parallax->velocity, 0.5f);
    for (const char* line : {"scene Shop: object Bird: FollowPoints.followWithAngle: expected true or false",
                             "scene Shop: object Flag: SenoidalAnimation.rps: expected a number",
                             "scene Shop: object Cloud: Parallax.parallaxOrientation: expected one of X, Y",
                             "scene Shop: object Eye: SkeletonUtilityBone.mode: expected one of Follow, Override"})
        EXPECT_TRUE(Log::contains(line, LogLevel::Error)) << line;
}
