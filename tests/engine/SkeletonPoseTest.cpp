// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/assets/Sprite.h"
#include "engine/render/Camera.h"
#include "engine/skeleton/SkeletonAnimation.h"

using eng::Color;
using eng::Component;
using eng::GameObject;
using eng::Transform;
using eng::Vec2;
using eng::Vec3;

using namespace eng;

namespace {

// Keeps what a skeleton asks to draw.
class RecordingContext : public RenderContext {
public:
    struct Draw {
        std::string sprite;
        Vec3 position;
        float degrees;
        Vec2 scale;
        Color tint;
        bool flipX;
    };
    std::vector<Draw> draws;

    SDL_Renderer* sdl() override { return nullptr; }
    const Camera& camera() const override { return camera_; }
    Vec2 worldToPixel(Vec3 w) const override { return w.xy(); }
    float pixelsPerUnit() const override { return 100; }
    void drawSprite(const std::shared_ptr<Sprite>& s, Vec3 p, float deg, Vec2 scale, Color tint, bool fx, bool) override {
        draws.push_back({s->name, p, deg, scale, tint, fx});
    }
    void drawRect(Vec3, Vec2, float, Color) override {}
    void drawCircle(Vec3, float, Color) override {}
    void drawText(const std::shared_ptr<Font>&, const std::string&, Vec3, float, Color, float) override {}

private:
    Camera camera_;
};

// One 32 x 32 px dot on an arm 100 px to the right of the root; "turn" keys the arm's rotation
// with the curve under test and fades the dot out.
std::string armSkeleton(const std::string& curve) {
    return R"({
        "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 100, "rotation": 10, "scaleX": 2}],
        "slots": [{"name": "dot", "bone": "arm", "attachment": "sprites/fx/dot", "color": "#FFFFFF80"}],
        "animations": {"turn": {"duration": 1,
            "bones": {"arm": {"rotate": [{"time": 0, "value": 0, "curve": ")" + curve + R"("}, {"time": 1, "value": 100}],
                              "scale": [{"time": 0, "value": 1}, {"time": 1, "value": [2, 3]}],
                              "translate": [{"time": 0, "value": [0, 0]}, {"time": 1, "value": [10, -20]}]}},
            "slots": {"dot": {"color": [{"time": 0, "value": "#FFFFFFFF"}, {"time": 1, "value": "#FFFFFF00"}]}}}}
    })";
}

class SkeletonPose : public ::testing::Test {
protected:
    SkeletonAnimation* make(const std::string& json, const std::string& name = "Arm") {
        GameObject* obj = tw.create(name);
        auto* anim = obj->addComponent<SkeletonAnimation>();
        anim->setSkeletonData(SkeletonData::parse(json, "skeletons/" + name));
        return anim;
    }
    RecordingContext::Draw drawOne(SkeletonAnimation* anim) {
        RecordingContext ctx;
        anim->draw(ctx);
        EXPECT_EQ(ctx.draws.size(), 1u);
        return ctx.draws.empty() ? RecordingContext::Draw{} : ctx.draws[0];
    }

    TestWorld tw;
};

// Moves its object a little in every late per-frame call.
struct LateMover : Component {
    void lateUpdate() override { transform()->translate({0.1f, 0, 0}); }
};

void expectNear(Vec3 got, Vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
}

}  // namespace

TEST_F(SkeletonPose, KeysInterpolateAlongTheirCurveRelativeToTheSetupPose) {
    struct Case {
        const char* curve;
        float at25, at50, at75;
    };
    const Case cases[] = {
        {"linear", 25, 50, 75},
        {"stepped", 0, 0, 0},
        {"inOutSine", 14.6447f, 50, 85.3553f},
        {"outQuad", 43.75f, 75, 93.75f},
        {"OUTBACK", 81.741f, 108.7698f, 106.4137f},  // overshoots, names ignore case
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.curve);
        Log::clear();
        auto data = SkeletonData::parse(armSkeleton(c.curve), "skeletons/arm");
        auto anim = data->findAnimation("turn");
        Skeleton skeleton(data);
        EXPECT_EQ(Log::count(LogLevel::Error), 0);
        Bone& arm = *skeleton.findBone("arm");
        const float times[] = {0.25f, 0.5f, 0.75f}, want[] = {c.at25, c.at50, c.at75};
        for (int i = 0; i < 3; ++i) {
            skeleton.setToSetupPose();
            anim->apply(skeleton, times[i]);
            EXPECT_NEAR(arm.rotation, 10 + want[i], 1e-3f) << "at " << times[i];
        }
        // Past the ends the end keys hold; scale multiplies the setup scale, translation adds.
        anim->apply(skeleton, 5.0f);
        EXPECT_FLOAT_EQ(arm.rotation, 110);
        EXPECT_FLOAT_EQ(arm.scaleX, 4);
        EXPECT_FLOAT_EQ(arm.scaleY, 3);
        EXPECT_FLOAT_EQ(arm.x, 110);
        EXPECT_FLOAT_EQ(arm.y, -20);
        anim->apply(skeleton, -1.0f);
        EXPECT_FLOAT_EQ(arm.rotation, 10);
    }
}

TEST_F(SkeletonPose, ASlotTintStaysAndMultipliesTheKeyedColourAndTheComponentColour) {
    auto* anim = make(armSkeleton("linear"));
    anim->color = {1, 1, 1, 0.5f};
    Slot* dot = anim->findSlot("dot");
    ASSERT_TRUE(dot);
    EXPECT_NEAR(dot->color.a, 128 / 255.0f, 1e-6f);  // the setup colour
    dot->color = {1, 0.5f, 0, 1};
    anim->state().setAnimation(0, "turn", false);
    tw.seconds(0.5f);
    Color tint = drawOne(anim).tint;
    EXPECT_FLOAT_EQ(tint.r, 1);
    EXPECT_FLOAT_EQ(tint.g, 0.5f);
    EXPECT_FLOAT_EQ(tint.b, 0);
    EXPECT_NEAR(tint.a, 0.5f * 0.5f, 1e-3f);
    // A new animation poses from the setup pose but keeps the tint code gave the slot.
    anim->state().setAnimation(0, "turn", false);
    tw.frames(1);
    EXPECT_FLOAT_EQ(drawOne(anim).tint.g, 0.5f);
    // Fully faded out: nothing is drawn and nothing counts for the bounds.
    tw.seconds(1.0f);
    RecordingContext ctx;
    anim->draw(ctx);
    EXPECT_TRUE(ctx.draws.empty());
    EXPECT_FLOAT_EQ(anim->skeletonBounds().w, 0);
}

TEST_F(SkeletonPose, TheObjectTransformPlacesTheSkeletonAndANegativeScaleMirrorsIt) {
    auto* anim = make(R"({"bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 100}],
                          "slots": [{"name": "dot", "bone": "arm", "attachment": "sprites/fx/dot", "rotation": 30}]})");
    Transform* t = anim->transform();
    t->setPosition({2, 1, 0});
    t->setLocalScale({2, 2, 1});
    auto d = drawOne(anim);
    expectNear(d.position, {4, 1, 0});  // 100 px = 1 unit, times the object's scale
    EXPECT_NEAR(d.degrees, 30, 1e-4f);
    EXPECT_NEAR(d.scale.x, 2, 1e-5f);
    EXPECT_FALSE(d.flipX);
    Rect b = anim->skeletonBounds();
    float half = 0.32f * (std::cos(30 * DEG2RAD) + std::sin(30 * DEG2RAD));  // the 32 px dot, doubled and turned
    EXPECT_NEAR(b.x, 4 - half, 1e-4f);
    EXPECT_NEAR(b.w, 2 * half, 1e-4f);

    t->setLocalEulerAngles({0, 0, 90});
    d = drawOne(anim);
    expectNear(d.position, {2, 3, 0});
    EXPECT_NEAR(d.degrees, 120, 1e-4f);

    t->setLocalEulerAngles({0, 0, 0});
    t->setLocalScale({-1, 1, 1});
    d = drawOne(anim);
    expectNear(d.position, {1, 1, 0});
    EXPECT_TRUE(d.flipX);
    EXPECT_NEAR(d.degrees, -30, 1e-4f);
    EXPECT_NEAR(d.scale.x, 1, 1e-5f);
    expectNear(anim->boneWorldPosition(*anim->findBone("arm")), {1, 1, 0});
}

TEST_F(SkeletonPose, UpdateHooksRunAfterTheAnimationAndBeforeTheBoneWorldTransforms) {
    // Something per frame and late per frame moves the object; the hook then sees this frame's
    // animated pose at this frame's position, and what it sets is drawn.
    auto* anim = make(armSkeleton("linear"));
    anim->state().setAnimation(0, "turn", false);
    Bone& arm = *anim->findBone("arm");
    std::vector<float> seenRotation;
    std::vector<Vec3> seenArm;
    anim->addUpdateHook([&](SkeletonAnimation& a) {
        seenRotation.push_back(arm.rotation);
        seenArm.push_back(a.boneWorldPosition(arm));
        a.setBoneWorldPosition(arm, {5, 5, 0});
        arm.rotation = 0;
    });
    anim->transform()->setPosition({1, 0, 0});
    anim->gameObject()->addComponent<LateMover>();
    tw.seconds(0.5f);
    ASSERT_EQ(seenRotation.size(), 30u);
    EXPECT_NEAR(seenRotation.back(), 60, 0.01f);  // setup 10 + half of 100
    // Moved 30 times by 0.1; the arm is 100 px out plus half of its 10 px key.
    EXPECT_NEAR(seenArm.back().x, 4 + 1.05f, 1e-3f);
    expectNear(anim->boneWorldPosition(arm), {5, 5, 0});
    EXPECT_NEAR(drawOne(anim).degrees, 0, 1e-4f);

    // Hook values never pile up: each frame starts again from the animated pose.
    anim->state().setAnimation(0, "turn", false);
    tw.frames(1);
    EXPECT_NEAR(seenRotation.back(), 10 + 100 / 60.0f, 0.01f);
}

TEST_F(SkeletonPose, AButtonFaceIsGivenAtRunTimeAndTheBoundsFollowIt) {
    GameObject* obj = tw.create("Button");
    auto* anim = obj->addComponent<SkeletonAnimation>();
    anim->animationName = "idle";
    anim->setSkeleton("skeletons/button");
    obj->transform()->setPosition({-3, 2, 0});
    EXPECT_EQ(anim->skeletonBounds(), (Rect{-3, 2, 0, 0}));

    EXPECT_TRUE(anim->setAttachmentSprite("button", Assets::instance().sprite("sprites/fx/star")));
    EXPECT_FALSE(anim->setAttachmentSprite("nothing", nullptr));
    anim->state().setAnimation(0, "button", false);
    tw.seconds(1.0f);  // the press is over: back to full size
    Rect b = anim->skeletonBounds();
    EXPECT_NEAR(b.x, -3.32f, 1e-3f);
    EXPECT_NEAR(b.y, 1.68f, 1e-3f);
    EXPECT_NEAR(b.w, 0.64f, 1e-3f);
    EXPECT_NEAR(b.h, 0.64f, 1e-3f);
    EXPECT_EQ(drawOne(anim).sprite, "sprites/fx/star");
}
