// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "Model/MultilanguageManager.h"
#include "Model/MultilanguageSounds.h"
#include "Model/MultilanguageStrings.h"
#include "Model/MusicManager.h"
#include "TestWorld.h"
#include "game/GameTestSetup.h"
#include "game/MainSceneFixture.h"
#include "app/Services.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "input/ButtonWorld.h"
#include "minigames/market/CabinetDrawer.h"
#include "minigames/market/GameControllerMarket.h"
#include "minigames/rack/Clothes.h"
#include "minigames/rack/GameControllerCashRegister.h"
#include "shell/Game.h"
#include "camera/GameData.h"

using eng::GameObject;
using eng::Ref;
using eng::Vec2;
using eng::Vec3;

using Kind = eng::RawPointerEvent::Kind;
using Rack = GameControllerCashRegister;
using Market = GameControllerMarket;

namespace {

// The real main screen, entered at the checkout with a cart of the given item ids. Prices by id:
// 10, 25, 20, 5, 30, 5, 15, 35.
struct CheckoutTest : MainSceneFixture {
    Market* market = nullptr;
    Game* game = nullptr;

    void SetUp() override {
        MainSceneFixture::SetUp();
        if (HasFatalFailure()) return;
        market = tw.world().findAny("Game/Checkout")->getComponent<Market>();
        game = tw.world().findAny("Game")->getComponent<Game>();
        ASSERT_NE(market, nullptr);
        tw.frames(1);  // the rack starts, and clears the cart
    }

    void enter(std::vector<int> cart) {
        Rack::clotheSequence.fill(-1);
        for (size_t i = 0; i < cart.size() && i < 5; ++i) Rack::clotheSequence[i] = cart[i];
        game->selectGame(1);
        tw.frames(1);
    }
    GameObject* find(const std::string& path) { return tw.world().findAny("Game/Checkout/" + path); }
    const std::string& display() { return find("Register/Display")->getComponent<eng::TextLabel>()->getText(); }
    GameObject* item(int n = 0) const {
        int i = 0;
        for (auto& c : market->itemsParent->children())
            if (!c->destroyPending() && i++ == n) return c.get();
        return nullptr;
    }
    bool scannable(GameObject* o) const { return o->getComponent<eng::BoxCollider2D>()->isTrigger; }

    void finger(Kind k, Vec3 world) {
        Vec3 s = eng::Camera::main()->worldToScreenPoint(world);
        tw.platform.push({k, 7, s.x, 1080 - s.y});
        tw.frames(1);
    }
    void press(Vec3 p) { finger(Kind::FingerDown, p); }
    void moveTo(Vec3 p) { finger(Kind::FingerMove, p); }
    void release(Vec3 p) { finger(Kind::FingerUp, p); }
    Vec3 at(const std::string& path) { return find(path)->transform()->position(); }
    Vec3 scannerAt() { return at("ScannerHandle/Scanner"); }
    // Picks the scanner and holds it over a point.
    void holdScannerAt(Vec3 p) {
        press(scannerAt());
        moveTo(p);
    }
    void scan(GameObject* o) {
        holdScannerAt(o->transform()->position());
        tw.frames(2);
        release(o->transform()->position());
    }
    static int played(const std::string& fragment) {
        int n = 0;
        for (auto& p : eng::AudioLog::plays()) n += p.clip.find(fragment) != std::string::npos ? 1 : 0;
        return n;
    }
    std::vector<std::string> walletBills() const {
        std::vector<std::string> names;
        for (int i = 0; i < 6; ++i)
            for (auto& b : market->wallet->child(i)->children())
                if (!b->destroyPending()) names.push_back(b->name());
        return names;
    }
    // Scans the cart's items one after another and waits for the wallet.
    void scanAll(int items) {
        for (int i = 0; i < items; ++i) {
            tw.seconds(1.1f);
            scan(item(static_cast<int>(market->itemsParent->childCount()) - 1));
        }
        tw.seconds(3.6f);  // landing 0.75 s, the wait of 2 s, the wallet's slide of 0.5 s
    }
};

}  // namespace

TEST_F(CheckoutTest, AnEmptyCartBringsNothingButTheRegisterStillPlays) {
    enter({});
    tw.seconds(4);
    EXPECT_EQ(market->itemsParent->childCount(), 0);
    EXPECT_FALSE(market->isWalletOpen());
    EXPECT_TRUE(market->minigamePanel->activeSelf());
    market->pressKey(7);
    EXPECT_EQ(display(), "$7");
    market->buttonOpenBox();
    tw.seconds(0.7f);
    EXPECT_TRUE(market->isBoxOpen());
    EXPECT_NEAR(market->gameObjectCashBox->transform()->localPosition().y, Market::BOX_OPEN_POS_Y, 1e-4);
    market->passCreditCard();  // swiping an open drawer leaves it open
    tw.seconds(0.7f);
    EXPECT_TRUE(market->isBoxOpen());
    EXPECT_FALSE(market->gameObjectCreditCard->activeSelf());
    tw.seconds(2.3f);
    EXPECT_TRUE(market->gameObjectCreditCard->activeSelf());
    EXPECT_TRUE(eng::AudioLog::played("sounds/card_swipe"));
}

TEST_F(CheckoutTest, AnItemIsScannedOnceAndOnlyOnceItHasArrived) {
    enter({3, 1});
    tw.seconds(0.5f);
    GameObject* first = item();
    ASSERT_NE(first, nullptr);
    Ref<GameObject> firstRef(first);
    EXPECT_FALSE(scannable(first));
    holdScannerAt(first->transform()->position());  // riding in: the scanner passes over it
    for (int i = 0; i < 10; ++i) moveTo(first->transform()->position());
    EXPECT_EQ(display(), "$0");
    tw.seconds(0.5f);  // it arrives under the held scanner: the arrival makes it scannable
    EXPECT_EQ(display(), "$5");
    EXPECT_FALSE(scannable(first));
    EXPECT_FLOAT_EQ(market->getOriginalValue(), 5);
    EXPECT_EQ(played("ENG/price_3"), 1);
    EXPECT_TRUE(eng::AudioLog::played("sounds/scanner_beep"));
    for (int i = 0; i < 20; ++i) moveTo(first->transform()->position() + Vec3{0.1f * static_cast<float>(i % 3), 0, 0});
    release({0, 0, 0});
    EXPECT_EQ(played("ENG/price_3"), 1);
    EXPECT_EQ(market->getCounterClothes(), 2);  // the next one rode in at the scan
    tw.seconds(1.0f);
    EXPECT_TRUE(!firstRef || firstRef->destroyPending());  // in the bag and gone
    EXPECT_TRUE(eng::AudioLog::played("sounds/cart_deposit"));
}

TEST_F(CheckoutTest, TheHandShowsTheWayOnlyWhenTheScannerIsNotHeld) {
    enter({0, 2});
    tw.seconds(1.1f);
    tw.seconds(3.0f);
    EXPECT_TRUE(market->handTuto->activeSelf());
    holdScannerAt({-1, 1, 0});
    EXPECT_FALSE(market->handTuto->activeSelf());
    scan(item());
    tw.seconds(1.2f);  // the second item arrives while the scanner rests again
    holdScannerAt({-1, 1, 0});
    tw.seconds(1.5f);  // ...but this time it is held when the item arrives
    release({-1, 1, 0});
    tw.seconds(6);
    EXPECT_FALSE(market->handTuto->activeSelf());
    EXPECT_NEAR(scannerAt().x, market->scanner->transform()->position().x, 1e-4);
}

TEST_F(CheckoutTest, TheWalletSplitsTheTotalGreedily) {
    enter({});
    struct Case {
        float total;
        std::vector<std::string> bills;
    };
    const Case cases[] = {
        {85, {"bill-50", "bill-20", "bill-10", "bill-5"}},
        {240, {"bill-200", "bill-20", "bill-20"}},
        {12.5f, {"bill-10"}},
        {999, {"bill-200", "bill-200", "bill-200", "bill-200", "bill-100", "bill-50", "bill-20", "bill-20", "bill-5"}},
    };
    market->wallet->setActive(true);
    for (const auto& c : cases) {
        market->setNumber(c.total);
        market->fillWallet();
        tw.frames(1);
        EXPECT_EQ(walletBills(), c.bills) << c.total;
    }
    // The first of a slot lies on top; the others fan out behind it, each higher, further right
    // and turned a little more, so every one of the four 200s shows.
    GameObject* slot = market->wallet->child(0);
    auto* first = slot->child(0)->getComponent<eng::SpriteRenderer>();
    auto* second = slot->child(1)->getComponent<eng::SpriteRenderer>();
    EXPECT_EQ(first->sortingOrder, 30);
    EXPECT_EQ(second->sortingOrder, 29);
    for (int i = 1; i < 4; ++i) {
        Vec3 before = slot->child(i - 1)->transform()->position();
        Vec3 here = slot->child(i)->transform()->position();
        EXPECT_GT(here.y - before.y, 0.15f) << i;
        EXPECT_GT(here.x - before.x, 0.1f) << i;
        EXPECT_GT(slot->child(i)->transform()->localEulerAngles().z, slot->child(i - 1)->transform()->localEulerAngles().z);
    }
    // Each bill is at least a finger wide and high, although the picture is flatter.
    auto* box = slot->child(0)->getComponent<eng::BoxCollider2D>();
    Vec3 scale = slot->child(0)->transform()->lossyScale();
    EXPECT_GE(box->size.x * scale.x, 1.12f - 1e-4f);
    EXPECT_GE(box->size.y * scale.y, 1.12f - 1e-4f);
    EXPECT_EQ(slot->child(0)->tag(), "Bills");
    EXPECT_EQ(slot->child(0)->layer(), Bills::LAYER_BILLS);
}

TEST_F(CheckoutTest, PayingTheTotalFadesToTheToyTable) {
    enter({1, 3});  // 25 + 5
    scanAll(2);
    ASSERT_TRUE(market->wallet->activeSelf());
    EXPECT_FALSE(market->shoppingBag->activeSelf());
    EXPECT_FALSE(market->minigamePanel->activeSelf());
    EXPECT_EQ(display(), "$30");
    EXPECT_EQ(walletBills(), (std::vector<std::string>{"bill-20", "bill-10"}));
    EXPECT_NEAR(eng::Camera::main()->transform()->position().x, 1.2f, 1e-4);
    // The drawer button does nothing now; the drawer stands open for the money.
    EXPECT_TRUE(market->isBoxOpen());
    market->buttonOpenBox();
    tw.seconds(0.7f);
    EXPECT_TRUE(market->isBoxOpen());
    // The scanner can no longer be taken.
    press(scannerAt());
    EXPECT_FALSE(market->isScannerHeld());
    release(scannerAt());

    // A bill larger than what is left brings the display to 0, not below.
    market->setNumber(50);
    market->fillWallet();
    market->resetCashRegister();
    market->setNumber(30);
    tw.frames(1);
    GameObject* fifty = market->wallet->child(2)->child(0);
    press(fifty->transform()->position());
    moveTo({2, 2, 0});
    release({2, 2, 0});
    tw.seconds(0.55f);
    EXPECT_EQ(display(), "$0");
    EXPECT_TRUE(market->spriteRendererBill->gameObject()->activeSelf());
    EXPECT_FALSE(market->spriteRendererCoin->gameObject()->activeSelf());
    EXPECT_TRUE(market->fadeTransition->gameObject()->activeSelf());
    EXPECT_EQ(Game::game, 1);
    tw.seconds(0.6f);
    EXPECT_EQ(Game::game, 2);  // switched while the screen is covered
    EXPECT_TRUE(market->fadeTransition->gameObject()->activeSelf());
    tw.seconds(1.0f);
    EXPECT_FALSE(market->fadeTransition->gameObject()->activeSelf());
    EXPECT_TRUE(tw.world().findAny("Game/Table")->activeSelf());
    EXPECT_NEAR(eng::Camera::main()->transform()->position().x, 0, 1e-4);
}

// Keys pressed after the last scan, while the wallet is on its way or the drawer opens for the
// money, change the display but never the wallet or what is left to pay.
TEST_F(CheckoutTest, TheWalletAndThePaymentFollowTheScannedTotalWhateverIsKeyed) {
    const std::vector<int> cases[] = {{0}, {9}, {1, 12, 2, 11}, {0, 10, 0, 5}};
    for (const auto& keys : cases) {
        SCOPED_TRACE(::testing::PrintToString(keys));
        enter({1, 3});  // 25 + 5
        for (int i = 0; i < 2; ++i) {
            tw.seconds(1.1f);
            scan(item(static_cast<int>(market->itemsParent->childCount()) - 1));
        }
        tw.seconds(1.0f);  // the last item is in the bag; the wallet comes 2 s after
        for (int k : keys) market->pressKey(k);
        tw.seconds(2.0f);
        for (int k : keys) market->pressKey(k);  // the drawer is still opening: keys answer
        tw.seconds(1.0f);
        ASSERT_TRUE(market->wallet->activeSelf());
        EXPECT_EQ(walletBills(), (std::vector<std::string>{"bill-20", "bill-10"}));
        for (int slot : {3, 4}) {
            GameObject* bill = market->wallet->child(slot)->child(0);
            press(bill->transform()->position());
            release({0, 0, 0});
            tw.seconds(0.55f);
        }
        EXPECT_EQ(display(), "$0");
        tw.seconds(0.6f);
        EXPECT_EQ(Game::game, 2);
        tw.seconds(1.0f);
    }
}

TEST_F(CheckoutTest, ASecondWalletBillIsTakenWhileOneJumpsAndAnUnpayableRestKeepsThePlayOpen) {
    enter({1, 3});  // 25 + 5: a 20 and a 10
    scanAll(2);
    GameObject* twenty = market->wallet->child(3)->child(0);
    GameObject* ten = market->wallet->child(4)->child(0);
    const Vec3 tenHome = ten->transform()->position();
    press(twenty->transform()->position());
    moveTo({0, 0, 0});
    release({0, 0, 0});
    EXPECT_EQ(market->getBillMoved(), nullptr);  // the twenty flies on its own
    press(tenHome);  // during its jump the finger takes the ten
    EXPECT_EQ(market->getBillMoved(), ten->getComponent<Bills>());
    moveTo({-3, 2, 0});
    EXPECT_NEAR(ten->transform()->position().x, -3, 1e-4);
    press(twenty->transform()->position());  // a flying bill is not caught again
    release({-3, 2, 0});
    tw.seconds(0.55f);
    EXPECT_EQ(display(), "$0");  // both paid
    EXPECT_EQ(market->getBillMoved(), nullptr);
    EXPECT_TRUE(market->fadeTransition->gameObject()->activeSelf());
    tw.seconds(2.5f);
    EXPECT_EQ(Game::game, 2);

    // A total of 12.5 (prices are the scene's data) gets a 10 and leaves 2.50 no bill can pay.
    game->goToMain();
    tw.frames(1);
    market->pricesClothes[1] = 7.5f;
    enter({1, 3});
    scanAll(2);
    ASSERT_EQ(walletBills(), (std::vector<std::string>{"bill-10"}));
    GameObject* last = market->wallet->child(4)->child(0);
    press(last->transform()->position());
    release({0, 0, 0});
    tw.seconds(2);
    EXPECT_EQ(display(), "$2.50");
    EXPECT_TRUE(market->spriteRendererCoin->gameObject()->activeSelf());
    EXPECT_EQ(Game::game, 1);
    EXPECT_FALSE(market->fadeTransition->gameObject()->activeSelf());
}

TEST_F(CheckoutTest, ADrawerBillFallsAndPopsBackButOnlyWhileTheDrawerIsOpen) {
    enter({});
    GameObject* bill = find("DrawerSlot/CashBox/Money/Bill50");
    ASSERT_NE(bill, nullptr);
    const Vec3 home = bill->transform()->localPosition();
    market->openBox(true);
    tw.seconds(0.7f);
    Vec3 p = bill->transform()->position();
    press(p);
    EXPECT_EQ(market->getFixedBillMoved(), bill->getComponent<FixedBills>());
    EXPECT_EQ(bill->getComponent<eng::SpriteRenderer>()->sortingOrder, FixedBills::SORTING_ORDER_HELD);
    moveTo({-2, 3, 0});
    release({-2, 3, 0});
    EXPECT_EQ(market->getFixedBillMoved(), nullptr);
    EXPECT_TRUE(eng::AudioLog::played("sounds/bill_drop"));
    tw.seconds(0.5f);
    EXPECT_LT(bill->transform()->position().y, 2.5f);  // falling
    tw.seconds(3.0f);  // below the screen it pops back home
    EXPECT_NEAR(bill->transform()->localPosition().x, home.x, 1e-3);
    EXPECT_NEAR(bill->transform()->localPosition().y, home.y, 1e-3);
    EXPECT_NEAR(bill->transform()->localScale().x, 1, 1e-3);
    EXPECT_EQ(bill->getComponent<eng::SpriteRenderer>()->sortingOrder, 3);
    tw.seconds(1.0f);
    EXPECT_NEAR(bill->transform()->localPosition().y, home.y, 1e-3);  // and lies still
    // The drawer button toggles, but not while the drawer moves.
    market->buttonOpenBox();
    tw.frames(3);
    EXPECT_TRUE(market->isBoxMoving());
    market->buttonOpenBox();
    tw.seconds(0.7f);
    EXPECT_FALSE(market->isBoxOpen());
    press(bill->transform()->position());
    EXPECT_EQ(market->getFixedBillMoved(), nullptr);
    release(bill->transform()->position());
}

// The scanner, a drawer bill and a wallet bill let go outside the window (the release's pixels
// lie beyond the screen's edges) all come back or go where they belong.
TEST_F(CheckoutTest, WhatIsLetGoOutsideTheWindowComesBack) {
    const Vec2 outside[] = {{-200, 500}, {2300, 1500}, {900, -400}, {-50, 1200}};
    enter({1, 3});
    tw.seconds(1.1f);
    const Vec3 scannerHome = scannerAt();
    auto releaseAt = [&](Vec2 px) {
        tw.platform.push({Kind::FingerMove, 7, px.x, px.y});
        tw.frames(1);
        tw.platform.push({Kind::FingerUp, 7, px.x, px.y});
        tw.frames(1);
    };
    for (Vec2 px : outside) {
        press(scannerAt());
        ASSERT_TRUE(market->isScannerHeld());
        releaseAt(px);
        EXPECT_FALSE(market->isScannerHeld());
        EXPECT_NEAR(scannerAt().x, scannerHome.x, 1e-4);
        EXPECT_NEAR(scannerAt().y, scannerHome.y, 1e-4);
    }
    market->openBox(true);
    tw.seconds(0.7f);
    GameObject* drawerBill = find("DrawerSlot/CashBox/Money/Bill50");
    const Vec3 billHome = drawerBill->transform()->localPosition();
    for (Vec2 px : outside) {
        press(drawerBill->transform()->position());
        ASSERT_EQ(market->getFixedBillMoved(), drawerBill->getComponent<FixedBills>());
        releaseAt(px);
        tw.seconds(4.0f);
        EXPECT_NEAR(drawerBill->transform()->localPosition().x, billHome.x, 1e-3);
        EXPECT_NEAR(drawerBill->transform()->localPosition().y, billHome.y, 1e-3);
    }
    market->openBox(false);
    tw.seconds(0.7f);
    for (int i = 0; i < 2; ++i) {
        tw.seconds(1.1f);
        scan(item(static_cast<int>(market->itemsParent->childCount()) - 1));
    }
    tw.seconds(3.6f);
    ASSERT_EQ(walletBills(), (std::vector<std::string>{"bill-20", "bill-10"}));
    for (int slot : {3, 4}) {
        press(market->wallet->child(slot)->child(0)->transform()->position());
        releaseAt(outside[slot - 3]);
        tw.seconds(0.55f);
    }
    EXPECT_EQ(display(), "$0");  // both went into the drawer
}

// Home pressed while one drawer bill is held and another falls: on the next visit both lie in
// their places in the drawer, at rest.
TEST_F(CheckoutTest, LeavingPutsEveryDrawerBillBack) {
    enter({});
    GameObject* held = find("DrawerSlot/CashBox/Money/Bill50");
    GameObject* falling = find("DrawerSlot/CashBox/Money/Coin10");
    ASSERT_NE(held, nullptr);
    ASSERT_NE(falling, nullptr);
    const Vec3 heldHome = held->transform()->localPosition();
    const Vec3 fallingHome = falling->transform()->localPosition();
    market->openBox(true);
    tw.seconds(0.7f);
    press(falling->transform()->position());
    moveTo({3, 3, 0});
    release({3, 3, 0});
    press(held->transform()->position());
    moveTo({-3, 2, 0});
    ASSERT_EQ(market->getFixedBillMoved(), held->getComponent<FixedBills>());
    game->goToMain();
    tw.frames(1);
    release({-3, 2, 0});
    enter({});
    tw.seconds(3.0f);
    for (auto [bill, home] : {std::pair{held, heldHome}, std::pair{falling, fallingHome}}) {
        SCOPED_TRACE(bill->name());
        EXPECT_NEAR(bill->transform()->localPosition().x, home.x, 1e-3);
        EXPECT_NEAR(bill->transform()->localPosition().y, home.y, 1e-3);
        EXPECT_NEAR(bill->transform()->localScale().x, 1, 1e-3);
    }
}

TEST_F(CheckoutTest, LeavingMidPlayCleansUpAndComingBackBringsNoItem) {
    enter({2, 4, 6});
    tw.seconds(1.1f);
    holdScannerAt({-2, 2, 0});
    market->passCreditCard();
    tw.seconds(0.3f);
    game->goToMain();
    tw.frames(1);
    EXPECT_EQ(market->itemsParent->childCount(), 0);
    EXPECT_FALSE(market->isScannerHeld());
    release({-2, 2, 0});
    Rack::clotheSequence.fill(-1);
    game->selectGame(1);
    tw.seconds(2);
    EXPECT_EQ(market->itemsParent->childCount(), 0);
    EXPECT_NEAR(market->gameObjectCreditCard->transform()->position().x, 7.95f, 1e-3);
    EXPECT_NEAR(scannerAt().x, 0.55f, 1e-3);
    EXPECT_EQ(display(), "$0");
}

TEST_F(CheckoutTest, TheKeysDimWhileTheDrawerStandsOpen) {
    enter({});
    auto* key = find("Register/Key_5")->getComponent<eng::SkeletonAnimation>();
    ASSERT_EQ(market->keys.size(), 16u);
    EXPECT_FLOAT_EQ(key->color.r, 1);
    market->openBox(true);
    tw.frames(10);  // opening: the keys still count
    EXPECT_FLOAT_EQ(key->color.r, 1);
    tw.seconds(1.0f);
    ASSERT_TRUE(market->isKeypadLocked());
    EXPECT_FLOAT_EQ(market->getKeypadLight(), Market::KEYPAD_DIM);
    EXPECT_LT(key->color.r, 0.8f);
    market->openBox(false);
    tw.seconds(1.0f);
    EXPECT_FALSE(market->isKeypadLocked());
    EXPECT_FLOAT_EQ(key->color.r, 1);
}

TEST_F(CheckoutTest, AfterSevenIdleSecondsTheHandCarriesAWalletBillToTheDrawer) {
    enter({1, 3});  // 25 + 5: a 20, a 10
    scanAll(2);
    ASSERT_TRUE(market->wallet->activeSelf());
    GameObject* hand = market->handTuto.get();
    EXPECT_FALSE(hand->activeSelf());
    tw.seconds(6.0f);
    EXPECT_FALSE(hand->activeSelf());
    tw.seconds(1.0f);
    ASSERT_TRUE(hand->activeSelf());
    auto* carried = hand->child(0)->getComponent<eng::SpriteRenderer>();
    ASSERT_NE(carried->sprite, nullptr);
    EXPECT_NE(carried->sprite->name.find("money/bill_20"), std::string::npos) << carried->sprite->name;
    const Vec3 drawer = market->gameObjectCashBox->transform()->position();
    float closest = 1e9f;
    for (int i = 0; i < 150; ++i) {
        tw.frames(1);
        Vec3 p = hand->transform()->position();
        closest = std::min(closest, std::hypot(p.x - drawer.x, p.y - drawer.y));
    }
    EXPECT_LT(closest, 0.2f);  // it reaches the drawer
    // A touch anywhere hides it; it comes back after another idle wait.
    press({0, 4, 0});
    release({0, 4, 0});
    EXPECT_FALSE(hand->activeSelf());
    tw.seconds(7.1f);
    EXPECT_TRUE(hand->activeSelf());
    // Paying takes it away for good.
    for (int slot : {3, 4}) {
        GameObject* bill = market->wallet->child(slot)->child(0);
        press(bill->transform()->position());
        release(bill->transform()->position());
        tw.seconds(0.7f);
    }
    EXPECT_FALSE(hand->activeSelf());
    tw.seconds(8.0f);
    EXPECT_FALSE(hand->activeSelf());
}

TEST_F(CheckoutTest, TheSwipedCardGoesDownIntoTheRegistersSlotInFrontOfTheChild) {
    enter({});
    GameObject* card = market->gameObjectCreditCard.get();
    auto* picture = card->getComponentInChildren<eng::SpriteRenderer>(true);
    const int restOrder = picture->sortingOrder;
    const float restAngle = card->transform()->localEulerAngles().z;
    const Vec3 slot = market->cardSlot->transform()->position();
    market->passCreditCard();
    tw.frames(1);
    EXPECT_EQ(picture->sortingOrder, Market::CARD_SWIPE_SORTING_ORDER);  // in front of the register
    float highest = -1e9f;
    while (card->activeSelf() && tw.world().time() < 5) {
        tw.frames(1);
        highest = std::max(highest, card->transform()->position().y);
        EXPECT_NEAR(card->transform()->position().x, slot.x, 2.0f);
    }
    EXPECT_GT(highest, slot.y);  // it came over the slot and went down into it
    EXPECT_TRUE(market->isBoxMoving() || market->isBoxOpen());
    // Put away until it pops back on the counter, tilted and behind the register as before.
    EXPECT_EQ(picture->sortingOrder, restOrder);
    EXPECT_FLOAT_EQ(card->transform()->localEulerAngles().z, restAngle);
    tw.seconds(2.5f);
    EXPECT_TRUE(card->activeSelf());
}

// The items ride in on the belt: on every screen from 4:3 to 21:9 its far end is off the left
// edge, by more than the paying view's step to the right (1.2), so no item slides along the bare
// counter first.
TEST_F(CheckoutTest, TheBeltReachesBeyondTheLeftEdgeOnEveryScreen) {
    enter({0});
    auto* belt = find("Belt")->getComponent<eng::SpriteRenderer>();
    ASSERT_NE(belt, nullptr);
    for (auto [w, h] : {std::pair{1024, 768}, std::pair{1920, 1080}, std::pair{2400, 1080}, std::pair{2560, 1080}}) {
        tw.platform.resize(w, h);
        tw.frames(2);
        float left = eng::Camera::main()->screenToWorldPoint({0, 0, 0}).x;
        EXPECT_LT(belt->worldBounds()->x, left - 1.2f) << w << "x" << h;
    }
}

TEST_F(CheckoutTest, TheScanningHandComesBackEachTimeTheChildWaits) {
    enter({0, 2});
    tw.seconds(1.1f);  // the first article stands on the counter
    GameObject* hand = market->handTuto.get();
    // Forty idle seconds: the three showings of the arrival, then again and again.
    int showings = 0, showingsAfterArrival = 0;
    bool was = hand->activeSelf();
    for (int f = 0; f < 40 * 60; ++f) {
        tw.frames(1);
        const bool is = hand->activeSelf();
        if (is && !was) {
            ++showings;
            if (f > 11 * 60) ++showingsAfterArrival;  // the arrival's three end 9.6 s after it
        }
        was = is;
    }
    EXPECT_GE(showings, 3);
    EXPECT_GE(showingsAfterArrival, 2);
    // Any touch hides it; it waits seven seconds with no finger down, then comes again.
    while (!hand->activeSelf()) tw.frames(1);
    press({-7, 4, 0});
    EXPECT_FALSE(hand->activeSelf());
    tw.seconds(9.0f);
    EXPECT_FALSE(hand->activeSelf());  // the finger is still down
    release({-7, 4, 0});
    tw.seconds(6.8f);
    EXPECT_FALSE(hand->activeSelf());
    tw.seconds(0.3f);
    EXPECT_TRUE(hand->activeSelf());
    // It shows the scanner's way onto the article.
    const Vec3 to = item()->transform()->position();
    float closest = 1e9f;
    for (int i = 0; i < 140; ++i) {
        tw.frames(1);
        Vec3 p = hand->transform()->position();
        closest = std::min(closest, std::hypot(p.x - to.x, p.y - to.y - 1.0f));
    }
    EXPECT_LT(closest, 0.2f);
}

TEST_F(CheckoutTest, ATouchedArticleWigglesAndCallsTheHandAndThePattedBagWobbles) {
    enter({0});
    tw.seconds(1.1f);
    GameObject* article = item();
    ASSERT_TRUE(scannable(article));
    GameObject* hand = market->handTuto.get();
    ASSERT_FALSE(hand->activeSelf());
    press(article->transform()->position());
    tw.frames(6);
    EXPECT_TRUE(hand->activeSelf());  // at once, not after the arrival's three seconds
    EXPECT_EQ(played("sounds/wiggle"), 1);
    EXPECT_GT(std::fabs(article->child(0)->transform()->localEulerAngles().z), 1.0f);
    release(article->transform()->position());
    tw.seconds(1.0f);
    EXPECT_NEAR(article->child(0)->transform()->localEulerAngles().z, 0, 1e-3f);
    EXPECT_TRUE(scannable(article));  // it stays on the counter, waiting for the scanner
    // The bag squashes and swells back with a rustle.
    GameObject* bag = market->shoppingBag.get();
    const Vec3 rest = bag->transform()->localScale();
    press(bag->transform()->position() + Vec3{0, -1.4f, 0});
    release(bag->transform()->position() + Vec3{0, -1.4f, 0});
    EXPECT_EQ(played("sounds/bag_rustle"), 1);
    EXPECT_GT(std::fabs(bag->transform()->localScale().y - rest.y), 0.01f);
}

TEST_F(CheckoutTest, ACabinetDrawerComesOutALittleAndGoesBackWithItsKnocks) {
    enter({1, 3});
    GameObject* front = find("Counter/Cabinet3");
    auto* drawer = front->getComponent<CabinetDrawer>();
    const Vec3 closed = front->transform()->localPosition();
    press(front->transform()->position() + Vec3{0.5f, -0.5f, 0});
    release(front->transform()->position() + Vec3{0.5f, -0.5f, 0});
    tw.seconds(0.15f);
    EXPECT_TRUE(drawer->isOut());
    EXPECT_EQ(played("sounds/cabinet_drawer"), 1);
    tw.seconds(0.6f);
    EXPECT_FALSE(drawer->isOut());
    EXPECT_NEAR(front->transform()->localPosition().y, closed.y, 1e-4f);
    // In the payment view the leftmost drawer is cut by the screen's edge: it takes no touch.
    auto* leftmost = find("Counter/Cabinet0")->getComponent<eng::BoxCollider2D>();
    EXPECT_TRUE(leftmost->enabled());
    scanAll(2);
    EXPECT_FALSE(leftmost->enabled());
    game->goToMain();
    tw.frames(2);
    enter({1});
    tw.frames(2);
    EXPECT_TRUE(leftmost->enabled());
}
