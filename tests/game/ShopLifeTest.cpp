// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "Helpers/Parallax.h"
#include "TestWorld.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonUtility.h"
#include "game/MainSceneFixture.h"

using eng::GameObject;
using eng::Vec3;
using Kind = eng::RawPointerEvent::Kind;

namespace {

struct ShopLife : MainSceneFixture {
    Game* game = nullptr;

    void SetUp() override {
        MainSceneFixture::SetUp();
        if (HasFatalFailure()) return;
        game = tw.world().findAny("Game")->getComponent<Game>();
        tw.frames(1);
    }
    // Where the pupil is drawn now, against where it rests on the face it rides on.
    static Vec3 pupilOffset(GameObject* skeletonObject, const char* bone) {
        auto* anim = skeletonObject->getComponent<eng::SkeletonAnimation>();
        Vec3 pupil = anim->boneWorldPosition(*anim->findBone(bone));
        Vec3 white = anim->boneWorldPosition(*anim->findBone(std::string(bone).replace(0, 5, "eye")));
        return pupil - white;
    }
};

}  // namespace

TEST_F(ShopLife, TheShopMovesOnItsOwnAndTakesNoTouch) {
    auto* near = find("CloudsNear")->getComponent<Helpers::Parallax>();
    ASSERT_NE(near, nullptr);
    ASSERT_FALSE(near->chain().empty());
    float cloud = near->chain()[0]->transform()->position().x;
    Vec3 bird = find("Bird")->transform()->position();
    GameObject* flag = find("Bunting/Flag10");
    float angle = flag->transform()->eulerAngles().z;
    tw.seconds(2);
    EXPECT_LT(near->chain()[0]->transform()->position().x, cloud);  // drifting left
    EXPECT_NE(find("Bird")->transform()->position(), bird);
    EXPECT_NE(flag->transform()->eulerAngles().z, angle);

    // None of it can be touched: no colliders in the way of the child's finger. (The sky's glass
    // is the one exception, a tap there puffs the clouds; ShopToysTest shows it never takes a
    // minigame's touch.)
    for (const char* root : {"SkyLeft", "CloudsNear", "CloudsFar", "Bird", "BirdPath", "Bunting"}) {
        std::vector<eng::BoxCollider2D*> colliders;
        find(root)->getComponentsInChildren(colliders, true);
        EXPECT_TRUE(colliders.empty()) << root;
    }
}

// The bunting hangs as far below the top of the view on every screen as on 16:9, so on taller
// views (16:10, 4:3) it rises with the top edge instead of sitting on the minigame's title; its
// flags still sway, and a screen turned back to 16:9 puts it back.
TEST_F(ShopLife, TheBuntingKeepsItsPlaceBelowTheTopOfTheView) {
    auto top = [&] {
        return eng::Camera::main()->screenToWorldPoint({0, static_cast<float>(tw.platform.screenHeight()), 0}).y;
    };
    auto flagTop = [&] { return top() - find("Bunting/Flag10")->transform()->position().y; };
    auto stringTop = [&] { return top() - find("Bunting/String1")->transform()->position().y; };
    const float flag = flagTop(), string = stringTop();
    for (auto [w, h] : {std::pair{1280, 800}, std::pair{1024, 768}, std::pair{2400, 1080}, std::pair{1920, 1080}}) {
        tw.platform.resize(w, h);
        tw.frames(2);
        EXPECT_NEAR(flagTop(), flag, 1e-3f) << w << "x" << h;
        EXPECT_NEAR(stringTop(), string, 1e-3f) << w << "x" << h;
        float angle = find("Bunting/Flag10")->transform()->eulerAngles().z;
        tw.seconds(0.3f);
        EXPECT_NE(find("Bunting/Flag10")->transform()->eulerAngles().z, angle) << w << "x" << h;
    }
}

TEST_F(ShopLife, TheScannerLooksAtTheFingerWhileItIsDownAndThenBackAhead) {
    game->selectGame(1);
    tw.seconds(0.5f);
    GameObject* scanner = find("Game/Checkout/ScannerHandle/Scanner");
    EXPECT_NEAR(pupilOffset(scanner, "pupil-l").length(), 0, 1e-4f);

    // A finger on the register, up and to the right of the scanner: both eyes look that way.
    Vec3 keys = find("Game/Checkout/Register")->transform()->position();
    finger(Kind::FingerDown, 7, keys.xy());
    tw.seconds(0.3f);
    for (const char* bone : {"pupil-l", "pupil-r"}) {
        Vec3 d = pupilOffset(scanner, bone);
        EXPECT_GT(d.x, 0) << bone;
        EXPECT_GT(d.y, 0) << bone;
        // At most the travel, in the scanner's scale.
        EXPECT_LE(d.length(), 0.055f * scanner->transform()->lossyScale().x + 1e-4f) << bone;
    }
    finger(Kind::FingerUp, 7, keys.xy());
    tw.seconds(0.3f);
    EXPECT_NEAR(pupilOffset(scanner, "pupil-l").length(), 0, 1e-4f);
}

TEST_F(ShopLife, TheToysOnTheTableLookAtTheFingerToo) {
    GameControllerCashRegister::clotheSequenceCopy = {0, 3, 5, -1, -1};
    game->selectGame(2);
    tw.seconds(3);
    GameObject* toys = find("Game/Table/Toys");
    ASSERT_GE(toys->childCount(), 3);
    // Below and left of every toy: they all look down to the left.
    finger(Kind::FingerDown, 7, {-8, -4.5f});
    tw.seconds(0.3f);
    for (auto& toy : toys->children()) {
        Vec3 d = pupilOffset(toy->child(0), "pupil-r");
        EXPECT_LT(d.x, 0) << toy->name();
        EXPECT_LT(d.y, 0) << toy->name();
    }
    finger(Kind::FingerUp, 7, {-8, -4.5f});
    // Back at rest, every toy's eyes sit in their place and its bone utility sleeps.
    tw.seconds(0.5f);
    for (auto& toy : toys->children()) {
        EXPECT_NEAR(pupilOffset(toy->child(0), "pupil-r").length(), 0, 1e-4f) << toy->name();
        EXPECT_FALSE(toy->child(0)->getComponent<eng::SkeletonUtility>()->enabled()) << toy->name();
    }
}
