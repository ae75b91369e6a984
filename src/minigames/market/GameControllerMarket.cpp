// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "minigames/market/GameControllerMarket.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "Model/MusicManager.h"
#include "engine/core/NumberText.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/SceneReader.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Tweens.h"
#include "input/TouchHandler.h"
#include "minigames/rack/Clothes.h"
#include "minigames/hint/HeldOnTop.h"
#include "minigames/hint/HintIdle.h"
#include "minigames/hint/Wiggle.h"
#include "minigames/rack/GameControllerCashRegister.h"

using eng::Color;
using eng::GameObject;
using eng::Ref;
using eng::Sequence;
using eng::Vec2;
using eng::Vec3;

// Runs the checkout from the first article on the belt to the last bill paid. Each scan calls in
// the next article through enterClothe, which sets walletIsOpen when none is left, and each
// article bagged restarts the wait in showWallet, which turns the scanned total into amountDue and
// fills the wallet. A bill let go jumps to the drawer and reaches payBill; at zero finishPayment
// fades to the next minigame. Touches share moveScanner, billMoved and fixedBillMoved, which tell
// what is held. Init must run before a visit and Exit after it, since Init reads resting places
// that Exit restores.
TOYSHOP_REGISTER(GameControllerMarket)

namespace {


const Vec3 CAMERA_HOME{0, 0, -10};
const Vec3 CAMERA_PAYING{1.2f, 0.11f, -10};
constexpr float CAMERA_SECONDS = 0.5f;
constexpr float WALLET_SECONDS = 0.5f;
constexpr float WALLET_WAIT_SECONDS = 2.0f;

constexpr float SCANNER_PULSE_SCALE = 1.08f;
constexpr float SCANNER_PULSE_SECONDS = 0.8f;
constexpr float SCANNER_PULSE_DELAY = 2.0f;
constexpr float SCANNER_PULSE_DELAY_AFTER_USE = 1.5f;

constexpr float HAND_ABOVE_ITEM = 1.0f;
constexpr float HAND_SECONDS = 2.2f;
constexpr int HAND_LOOPS = 3;
constexpr float HAND_DELAY = 3.0f;

const Vec3 CARD_READER{6.16f, -1.27f, 0};
constexpr float CARD_SECONDS = 0.6f;
constexpr float CARD_RISE_SHARE = 0.6f;      // of the swipe's time spent rising to the slot
constexpr float CARD_SLOT_CLEARANCE = 0.05f;  // the card clears the slot's lip by this much
constexpr float CARD_BACK_WAIT = 2.0f;
constexpr float CARD_POP_SECONDS = 0.2f;

const Vec3 BILL_SCALE{1.5f, 1.5f, 1.5f};
// Bills of one slot fan out behind the first, each a little higher, further right and turned,
// so two 20s read as two bills (slot units: a bill is 3.6 x 1.8 of them).
constexpr float BILL_FAN_X = 0.3f;
constexpr float BILL_FAN_Y = 0.45f;
constexpr float BILL_FAN_DEGREES = 7.0f;
// Further bills of a slot count down from here, so the first lies in front; a held one is raised
// to Bills::SORTING_ORDER_HELD, above them all.
constexpr int BILL_FIRST_SORTING_ORDER = 30;
constexpr int WALLET_SLOTS = 6;
constexpr float BILL_JUMP_HEIGHT = 1.0f;
constexpr float BILL_JUMP_SECONDS = 0.5f;
// Bill ids are positions in billsValue; from this one on, payBill shows the money as a coin.
constexpr int FIRST_COIN_ID = 4;

constexpr float PAY_HINT_JUMP_HEIGHT = 2.0f;
constexpr float PAY_HINT_SECONDS = 2.5f;
// The keys fade in or out over about a fifth of a second.
constexpr float KEYPAD_FADE_PER_SECOND = 5.0f;

// The value a wallet bill carries in its name: "bill-20" is worth 20.
int valueInName(const std::string& name) {
    // The digits of the name run together and other characters are skipped, so the name must hold
    // no other digits. A name without digits gives 0.
    int v = 0;
    for (char c : name)
        if (std::isdigit(static_cast<unsigned char>(c))) v = v * 10 + (c - '0');
    return v;
}

Vec3 flat(Vec3 p) { return {p.x, p.y, 0}; }


}  // namespace

void GameControllerMarket::describe(eng::Fields<GameControllerMarket>& f) {
    MinigameBaseController::describe(f);
    f("audioSourceKey", &GameControllerMarket::audioSourceKey);
    f("textDisplay", &GameControllerMarket::textDisplay);
    f("gameObjectCashBox", &GameControllerMarket::gameObjectCashBox);
    f("gameObjectCreditCard", &GameControllerMarket::gameObjectCreditCard);
    f("scanner", &GameControllerMarket::scanner);
    f("clothes", &GameControllerMarket::clothes);
    f("pricesClothes", &GameControllerMarket::pricesClothes);
    f("itemsParent", &GameControllerMarket::itemsParent);
    f("handTuto", &GameControllerMarket::handTuto);
    f("wallet", &GameControllerMarket::wallet);
    f("shoppingBag", &GameControllerMarket::shoppingBag);
    f("spriteRendererBill", &GameControllerMarket::spriteRendererBill);
    f("spriteRendererCoin", &GameControllerMarket::spriteRendererCoin);
    f("camera", &GameControllerMarket::camera);
    f("cameraShake", &GameControllerMarket::cameraShake);
    f("spritesBills", &GameControllerMarket::spritesBills);
    f("fadeTransition", &GameControllerMarket::fadeTransition);
    f("audioClipOpenCashRegister", &GameControllerMarket::audioClipOpenCashRegister);
    f("audioClipCloseCashRegister", &GameControllerMarket::audioClipCloseCashRegister);
    f("audioClipTransition", &GameControllerMarket::audioClipTransition);
    f("audioClipPickScanner", &GameControllerMarket::audioClipPickScanner);
    f("audioClipBackScanner", &GameControllerMarket::audioClipBackScanner);
    f("audioClipSlide", &GameControllerMarket::audioClipSlide);
    f("audioClipTakeBill", &GameControllerMarket::audioClipTakeBill);
    f("audioClipDepositBill", &GameControllerMarket::audioClipDepositBill);
    f("audioClipDropBill", &GameControllerMarket::audioClipDropBill);
    f("audioClipWiggle", &GameControllerMarket::audioClipWiggle);
    f("audioClipBagRustle", &GameControllerMarket::audioClipBagRustle);
    f("clothesPriceSound", &GameControllerMarket::clothesPriceSound);
    f("audioSourceMotorBand", &GameControllerMarket::audioSourceMotorBand);
    f("audioSourceSecond", &GameControllerMarket::audioSourceSecond);
    f("audioSourceThird", &GameControllerMarket::audioSourceThird);
    f("audioSourceVoice", &GameControllerMarket::audioSourceVoice);
    f("keys", &GameControllerMarket::keys);
    f("cardSlot", &GameControllerMarket::cardSlot);
    f.op("pressKey", &GameControllerMarket::pressKey);
    f.op("resetCashRegister", &GameControllerMarket::resetCashRegister);
    f.op("buttonOpenBox", &GameControllerMarket::buttonOpenBox);
    f.op("passCreditCard", &GameControllerMarket::passCreditCard);
    f.op("enterClothe", &GameControllerMarket::enterClothe);
}

void GameControllerMarket::start() {
    MinigameBaseController::start();
    touchHandler = getComponent<TouchHandler>();
    if (!touchHandler) {
        eng::Log::error(gameObject()->path() + ": GameControllerMarket needs a TouchHandler on its object");
    } else {
        touchHandler->touchBegan.add(this, &GameControllerMarket::onTouchBegan);
        touchHandler->touchMoved.add(this, &GameControllerMarket::onTouchMoved);
        touchHandler->touchEnded.add(this, &GameControllerMarket::onTouchEnded);
        touchHandler->touchCanceled.add(this, &GameControllerMarket::onTouchCanceled);
    }
    // The tilt and the drawing order are read once, before a swipe changes them; restCard writes
    // them back.
    if (gameObjectCreditCard) creditCardOriginAngle = gameObjectCreditCard->transform()->localEulerAngles().z;
    if (auto* picture = cardPicture()) creditCardSortingOrder = picture->sortingOrder;
    if (auto* carried = handCarried()) {
        // The hints swap or clear the picture the hand carries, so showHandFor needs the first one
        // to restore. It also serves as the scanner's picture for HeldOnTop.
        handCarriedSprite = carried->sprite;
        handCarriedScale = carried->transform()->localScale();
    }
    // The curtain that ends the checkout must outlive it: the toy table starts while the screen
    // is covered, and that switch deactivates everything below the checkout.
    if (fadeTransition) {
        // The curtain is detached only if this object is among its parents; one that already lies
        // elsewhere stays where it is.
        for (GameObject* o = fadeTransition->gameObject()->parent(); o; o = o->parent())
            if (o == gameObject()) {
                fadeTransition->transform()->setParent(nullptr, true);
                break;
            }
    }
}

void GameControllerMarket::Init() {
    setActive(true);
    boxIsOpen = false;
    counterClothes = 0;
    if (scanner) {
        // The callbacks hold a Ref instead of the bare pointer, so a call that comes after the
        // checkout is gone does nothing.
        Ref<GameControllerMarket> self(this);
        scanner->setOnCheckClothe([self](Clothes& c) {
            if (self) self->scanClothe(c);
        });
        scanner->setOnDepositClothe([self] {
            if (self) self->depositClothe();
        });
    }
    pulseScanner(SCANNER_PULSE_DELAY);
    // Brings in the first article, so counterClothes has to be 0 by now.
    enterClothe();
    // The resting places of scanner and card are read on each visit. That works because Exit has
    // put both back before the next Init.
    if (scanner) scannerOriginPosition = scanner->transform()->position();
    if (gameObjectCreditCard) creditCardOriginPosition = gameObjectCreditCard->transform()->position();
    originalValue = 0;
    amountDue = 0;
    calculator.reset();
    // reset is called on the calculator itself here, so its text has to be passed to the display
    // by hand.
    show(calculator.display());
    if (gameObjectCashBox) {
        Vec3 p = gameObjectCashBox->transform()->localPosition();
        // The scene places the drawer closed; that height is where it closes to from then on.
        if (!boxClosedY) boxClosedY = p.y;
        gameObjectCashBox->transform()->setLocalPosition({p.x, *boxClosedY, p.z});
    }
    if (gameObjectCreditCard) {
        gameObjectCreditCard->setActive(true);
        gameObjectCreditCard->transform()->setPosition(creditCardOriginPosition);
    }
    if (Model::MusicManager::instance) Model::MusicManager::instance->playTrack(0, 0);
    if (handTuto) handTuto->setActive(false);
    if (shoppingBag) shoppingBag->setActive(true);
    if (wallet) {
        wallet->setActive(false);
        Vec3 p = wallet->transform()->position();
        // The scene places the wallet where it waits, out of sight; it goes back there each time.
        if (!walletHiddenX) walletHiddenX = p.x;
        wallet->transform()->setPosition({*walletHiddenX, p.y, 0});
    }
    walletIsOpen = false;
    if (camera) camera->transform()->setPosition(CAMERA_HOME);
    if (spriteRendererBill) spriteRendererBill->gameObject()->setActive(false);
    if (spriteRendererCoin) spriteRendererCoin->gameObject()->setActive(false);
    // Sets the full light at once, so a visit does not begin with a fade left from the last one.
    lightKeypad(1);
}

void GameControllerMarket::update() {
    answerIdleTouch();
    const float target = isKeypadLocked() ? KEYPAD_DIM : 1.0f;
    if (keypadLight == target) return;
    // The step is a share of the dimming range, so a full fade takes 1/5 s whatever KEYPAD_DIM is.
    const float step = KEYPAD_FADE_PER_SECOND * (1 - KEYPAD_DIM) * world()->deltaTime();
    // The clamp makes the light land exactly on the target, which the equality test above relies
    // on.
    lightKeypad(keypadLight < target ? std::min(target, keypadLight + step) : std::max(target, keypadLight - step));
}

void GameControllerMarket::lightKeypad(float light) {
    keypadLight = light;
    for (auto& key : keys) {
        if (!key) continue;
        // A resting key is drawn greyer and darker, the way a switched-off key looks.
        const Color tint{light, light, light * 1.04f > 1 ? 1 : light * 1.04f, 1};
        // A key is drawn by a skeleton or by a plain sprite; with both, the skeleton takes the
        // tint.
        if (auto* skeleton = key->getComponent<eng::SkeletonAnimation>())
            skeleton->color = tint;
        else if (auto* sprite = key->getComponent<eng::SpriteRenderer>())
            sprite->color = tint;
    }
}

void GameControllerMarket::Exit() {
    // A scanner held or a card on its way when the child leaves goes back to its place, so the
    // next visit finds both at rest; a bill in the air is dropped rather than paid.
    putBackScanner();
    putBackCard();
    auto& tweens = eng::Tweens::of(*world());
    // A jumping bill is still a child of its slot, so this walk also finds the ones in the air,
    // and their jumps do not go on to payBill.
    if (wallet)
        for (int i = 0; i < std::min(WALLET_SLOTS, wallet->childCount()); ++i)
            for (auto& bill : wallet->child(i)->children()) tweens.kill(bill.get());  // none lands after
    if (billMoved) HeldOnTop::letGo(billMoved->gameObject());
    if (fixedBillMoved) HeldOnTop::letGo(fixedBillMoved->gameObject());
    billMoved.reset();
    fixedBillMoved.reset();
    // Every drawer bill, held or falling, lies in its place on the next visit.
    if (gameObjectCashBox) {
        std::vector<FixedBills*> drawerBills;
        gameObjectCashBox->getComponentsInChildren<FixedBills>(drawerBills, true);
        for (FixedBills* bill : drawerBills) bill->putBack();
    }
    // A killed drawer tween no longer reaches the completion that clears boxIsOping. Left set, it
    // would make openBox refuse to move the drawer on the next visit.
    if (gameObjectCashBox && tweens.kill(gameObjectCashBox.get()) > 0) boxIsOping = false;
    clearEffects();
    setActive(false);
    if (camera) camera->transform()->setPosition(CAMERA_HOME);
    // Articles still on the belt or the counter belong to this visit; the next Init brings in its
    // own.
    if (itemsParent)
        for (auto& child : itemsParent->children()) world()->destroy(child.get());
    // The card's delayed return is not needed any more, as Init shows the card itself.
    stopSequence("resetCreditCard");
}

// Does nothing unless the scanner is held. It does not start the pulse again; a caller that stays
// in the checkout does that.
void GameControllerMarket::putBackScanner() {
    if (!moveScanner) return;
    moveScanner = false;
    if (GameObject* handle = scannerHandle()) {
        handle->transform()->setPosition(scannerOriginPosition);
        HeldOnTop::letGo(handle);
    }
}

void GameControllerMarket::putBackCard() {
    if (!gameObjectCreditCard) return;
    // Stopped first, so that no swipe or pop moves or scales the card after it has been put back.
    eng::Tweens::of(*world()).kill(gameObjectCreditCard.get());
    restCard();
    // A swipe or a pop cut short leaves the card at some size in between.
    gameObjectCreditCard->transform()->setLocalScale({1, 1, 0});
}

eng::SpriteRenderer* GameControllerMarket::cardPicture() const {
    return gameObjectCreditCard ? gameObjectCreditCard->getComponentInChildren<eng::SpriteRenderer>(true) : nullptr;
}

// Back on the counter as it lay: its place, its tilt, behind the register again.
void GameControllerMarket::restCard() {
    GameObject* card = gameObjectCreditCard.get();
    card->transform()->setPosition(creditCardOriginPosition);
    card->transform()->setLocalEulerAngles({0, 0, creditCardOriginAngle});
    if (auto* picture = cardPicture()) picture->sortingOrder = creditCardSortingOrder;
}

// The scanner's parent is what gets dragged, scaled and pulsed, and the scanner moves along below
// it.
GameObject* GameControllerMarket::scannerHandle() const {
    return scanner ? scanner->gameObject()->parent() : nullptr;
}

// The pulse repeats without end. Whoever stops it also sets the scale to 1, since it may be cut
// off anywhere between the two sizes.
void GameControllerMarket::pulseScanner(float delay) {
    GameObject* handle = scannerHandle();
    if (!handle) return;
    eng::Tweens::of(*world())
        .scale(handle, SCANNER_PULSE_SCALE, SCANNER_PULSE_SECONDS)
        ->setEase(eng::Ease::InOutSine)
        ->setLoops(-1, eng::LoopType::Yoyo)
        ->setDelay(delay);
}

// ---- items on the belt ------------------------------------------------------------------------

void GameControllerMarket::enterClothe() {
    // The list is shared with the rack's controller, which owns it; -1 marks an entry with no
    // article.
    auto& sequence = GameControllerCashRegister::clotheSequence;
    if (counterClothes == 0 && sequence[0] == -1) return;  // an empty cart: nothing to scan
    // A list filled to its last entry has no -1 behind it, so the size is checked as well.
    if (counterClothes >= static_cast<int>(sequence.size()) || sequence[static_cast<size_t>(counterClothes)] == -1) {
        // From here on nothing is left to scan. The wallet itself appears later, when showWallet
        // has waited out the last article bagged.
        walletIsOpen = true;
        if (minigamePanel) minigamePanel->setActive(false);
        return;
    }
    int id = sequence[static_cast<size_t>(counterClothes)];
    GameObject* tmpl = id >= 0 && id < static_cast<int>(clothes.size()) ? clothes[static_cast<size_t>(id)].get() : nullptr;
    if (!tmpl || !itemsParent) {
        eng::Log::error(gameObject()->path() + ": GameControllerMarket: no item template or itemsParent for item id " +
                        std::to_string(id));
    } else {
        GameObject* item = eng::instantiate(tmpl, itemsParent.get());
        if (auto* c = item->getComponent<Clothes>()) c->setClotheID(id);
        // A collider that is no trigger marks an article still riding. Touches and the scan hint
        // pass it over until arrive turns the trigger on.
        if (auto* box = item->getComponent<eng::BoxCollider2D>()) box->setTrigger(false);
        Vec3 p = item->transform()->position();
        item->transform()->setPosition({ITEM_START_X, p.y, 0});
        item->transform()->setLocalScale({1.5f, 1.5f, 1});
        item->setActive(true);
        if (audioSourceMotorBand) audioSourceMotorBand->play();
        // The ride may outlive the checkout or the article, so both are checked again when it
        // ends.
        Ref<GameControllerMarket> self(this);
        Ref<GameObject> riding(item);
        eng::Tweens::of(*world()).moveX(item, ITEM_COUNTER_X, ITEM_RIDE_SECONDS)->onComplete([self, riding] {
            if (self && riding) self->arrive(riding.get());
        });
    }
    // The entry is used up, so the shared list does not offer this article again.
    sequence[static_cast<size_t>(counterClothes)] = -1;
    ++counterClothes;
}

void GameControllerMarket::arrive(GameObject* item) {
    if (auto* box = item->getComponent<eng::BoxCollider2D>()) box->setTrigger(true);
    // With the scanner already in hand, the child needs no hint.
    if (moveScanner) return;
    startScanHint(HAND_DELAY);
}

void GameControllerMarket::startScanHint(float firstWait) {
    // Stopping the earlier run keeps a single hint loop in charge of the hand. A positive
    // firstWait is a fixed wait in seconds, 0 shows the hand at once, and a negative one waits
    // until the game has been left alone.
    stopSequence("playScanTuto");
    startSequence("playScanTuto", &GameControllerMarket::playScanTuto, firstWait);
}

void GameControllerMarket::answerIdleTouch() {
    // In the frame where answerItemTouch asked for the hand, this sees the same touch and must not
    // hide the hand again.
    if (!HintIdle::touchBegan(*world()) || handAskedFrame == world()->frameCount()) return;
    if (walletIsOpen) {
        // Between the last scan and the wallet's arrival there is no payment hint to restart.
        if (!(amountDue > 0) || !wallet || !wallet->activeSelf()) return;
        hideHand();
        stopSequence("playPayTuto");
        // The sequence begins with its idle wait, so the hand comes back only after the child has
        // paused.
        startSequence("playPayTuto", &GameControllerMarket::playPayTuto);
        return;
    }
    hideHand();
    startScanHint(-1);
}

GameObject* GameControllerMarket::scannableItem() const {
    if (!itemsParent) return nullptr;
    for (auto& item : itemsParent->children()) {
        // A destroyed article can still be among the children for a while, so pending ones are
        // skipped.
        if (item->destroyPending() || !item->activeSelf()) continue;
        auto* box = item->getComponent<eng::BoxCollider2D>();
        if (box && box->isTrigger) return item.get();
    }
    return nullptr;
}

Sequence GameControllerMarket::playScanTuto(float firstWait) {
    if (firstWait > 0) co_await eng::wait(firstWait);
    else if (firstWait < 0) co_await HintIdle::waitIdle(*world());
    for (;;) {
        // Ends the loop for good once the last article is scanned; payment has its own hint.
        if (walletIsOpen) co_return;
        GameObject* item = scannableItem();
        // Held by the focus ring, the scanner still waits for its way to the article.
        if (item && (!moveScanner || HintIdle::ringStep(*world(), nullptr, item))) {
            showHandFor(item);
            // Waits out the whole gesture, 3 runs of 2.2 s or 6.6 s, so the next round does not
            // start it over halfway.
            co_await eng::wait(HAND_SECONDS * static_cast<float>(HAND_LOOPS));
        }
        co_await HintIdle::waitIdle(*world());
    }
}

void GameControllerMarket::answerItemTouch(GameObject* item) {
    playSecondAudioClip(audioClipWiggle);
    // The picture below the article tilts, so the article's collider and its own tweens are left
    // alone.
    if (GameObject* picture = item->child(0)) Wiggle::play(picture);
    // The child tried the article itself: the hand shows the scanner's way at once.
    if (moveScanner || walletIsOpen) return;
    hideHand();
    startScanHint(0);
    // answerIdleTouch compares this with the current frame and then leaves the hand to this touch.
    handAskedFrame = world()->frameCount();
}

void GameControllerMarket::showHandFor(GameObject* item) {
    if (!handTuto || !scanner) return;
    // In play with the focus ring the hand taps the scanner, or the article once the scanner is
    // held, and the drag below is not shown.
    if (GameObject* next = HintIdle::ringStep(*world(), scanner->gameObject(), item)) {
        HintIdle::pointAt(*world(), handTuto.get(), next);
        return;
    }
    auto& tweens = eng::Tweens::of(*world());
    tweens.kill(handTuto.get());
    // pointAt clears the carried picture and the payment hint replaces and resizes it, so both
    // values are set again for this gesture.
    if (auto* carried = handCarried()) {
        carried->sprite = handCarriedSprite;
        carried->transform()->setLocalScale(handCarriedScale);
    }
    handTuto->transform()->setPosition(flat(scanner->transform()->position()));
    Vec3 to = item->transform()->position();
    Ref<GameObject> hand = handTuto;
    // The hand stops one unit above the article's position and starts each run from the scanner
    // again.
    tweens.move(handTuto.get(), {to.x, to.y + HAND_ABOVE_ITEM, 0}, HAND_SECONDS)
        ->setEase(eng::Ease::InOutSine)
        ->setLoops(HAND_LOOPS, eng::LoopType::Restart)
        ->onStart([hand] {
            if (hand) hand->setActive(true);
        })
        ->onComplete([hand] {
            if (hand) hand->setActive(false);
        });
}

void GameControllerMarket::scanClothe(Clothes& clothe) {
    int id = clothe.getClotheID();
    // Calls in the next article while this one is dealt with. After the last article this sets
    // walletIsOpen, which showWallet checks later.
    enterClothe();
    playAudioClip(audioClipTransition);
    // An id without a price counts as 0, so the scan still goes through after the error is logged.
    float price = id >= 0 && id < static_cast<int>(pricesClothes.size()) ? pricesClothes[static_cast<size_t>(id)] : 0;
    if (id < 0 || id >= static_cast<int>(pricesClothes.size()))
        eng::Log::error(gameObject()->path() + ": GameControllerMarket.pricesClothes has no price for item id " +
                        std::to_string(id));
    // The first plus completes what was pending and makes addition the pending operation. With 5
    // on the display and a price of 3, setNumber then moves 5 to the first operand and the second
    // plus shows 8.
    pressOperation(Operation::Addition);
    setNumber(price);
    pressOperation(Operation::Addition);
    if (id >= 0 && id < static_cast<int>(clothesPriceSound.size()))
        playVoiceAudioClip(clothesPriceSound[static_cast<size_t>(id)]);
    // Summed apart from the calculator, whose number the child's key presses can change.
    originalValue += price;
}

void GameControllerMarket::depositClothe() {
    // Only the wait after the latest landing counts, so the wallet comes 2 s after the last item
    // is in the bag and never twice.
    stopSequence("showWallet");
    startSequence("showWallet", &GameControllerMarket::showWallet);
}

// ---- touches ----------------------------------------------------------------------------------

void GameControllerMarket::onTouchBegan(int, Vec2 p) {
    // A ray without direction or length tests just the point under the finger.
    touchOn = world()->service<eng::Physics2D>().raycast(p, {0, 0}, 0);
    if (!touchOn.collider) return;
    GameObject* hit = touchOn.collider->gameObject();
    auto& tweens = eng::Tweens::of(*world());
    if (hit->compareTag("Scanner") && !walletIsOpen) {
        GameObject* handle = scannerHandle();
        if (!handle) return;
        // The scanner can be taken only while articles are left to scan; this flag makes the later
        // touch events move it and put it back.
        moveScanner = true;
        handle->transform()->setPosition({p.x, p.y, 0});
        // The pulse has to end before the scale is set, or it would go on changing it under the
        // finger.
        tweens.kill(handle);
        handle->transform()->setLocalScale({1, 1, 1});
        playSecondAudioClip(audioClipPickScanner);
        HeldOnTop::hold(handle, handCarriedSprite);
        hideHand();
    } else if (hit->compareTag("ItemClothe")) {
        auto* box = hit->getComponent<eng::BoxCollider2D>();
        // An article still riding in is no trigger yet and gives no answer.
        if (box && box->isTrigger) answerItemTouch(hit);
    } else if (hit->compareTag("ShoppingBag")) {
        if (scanner) scanner->wobbleBag();
        playThirdAudioClip(audioClipBagRustle);
    } else if (hit->compareTag("Bills") && !billMoved && !tweens.isTweening(hit)) {
        // A second bill is refused while one is held, and so is a bill in mid-jump, which could
        // otherwise be caught and sent to the drawer twice.
        billMoved = hit->getComponent<Bills>();
        if (!billMoved) return;
        // touch saves the place in the fan, so it must run before the bill is moved and
        // straightened below.
        billMoved->touch();
        hit->transform()->setPosition({p.x, p.y, 0});
        hit->transform()->setLocalEulerAngles({0, 0, 0});  // straight out of the fan
        HeldOnTop::hold(hit);
        playSecondAudioClip(audioClipTakeBill);
    } else if (hit->compareTag("FixedBills") && boxIsOpen && !walletIsOpen) {
        // The drawer's own bills can be taken only while the drawer is open and articles are still
        // being scanned. While paying, the drawer just receives money.
        fixedBillMoved = hit->getComponent<FixedBills>();
        if (!fixedBillMoved) return;
        hit->transform()->setPosition({p.x, p.y, 0});
        // FixedBills knows its home from awake, so here the bill may be moved before touch is
        // called.
        fixedBillMoved->touch();
        HeldOnTop::hold(hit);
        playSecondAudioClip(audioClipTakeBill);
    }
}

void GameControllerMarket::onTouchMoved(int, Vec2 p) {
    if (moveScanner)
        if (GameObject* handle = scannerHandle()) handle->transform()->setPosition({p.x, p.y, 0});
    // A held thing is put right at the finger, with no offset kept from where it was grabbed.
    if (billMoved) billMoved->transform()->setPosition({p.x, p.y, 0});
    if (fixedBillMoved) fixedBillMoved->transform()->setPosition({p.x, p.y, 0});
}

void GameControllerMarket::onTouchEnded(int, Vec2 p) {
    if (moveScanner) {
        if (GameObject* handle = scannerHandle()) {
            handle->transform()->setPosition(scannerOriginPosition);
            HeldOnTop::letGo(handle);
        }
        moveScanner = false;
        playSecondAudioClip(audioClipBackScanner);
        // The pulse was stopped when the scanner was taken and starts again after a pause.
        pulseScanner(SCANNER_PULSE_DELAY_AFTER_USE);
    }
    auto& tweens = eng::Tweens::of(*world());
    if (billMoved) {
        // It jumps into the drawer on its own; the finger may take the next bill at once.
        GameObject* bill = billMoved->gameObject();
        HeldOnTop::letGo(bill);
        tweens.kill(bill);
        // Without a drawer object the bill jumps on the spot and is still paid.
        Vec3 drawer = gameObjectCashBox ? flat(gameObjectCashBox->transform()->position()) : flat(bill->transform()->position());
        Ref<GameControllerMarket> self(this);
        // billMoved is cleared right below, so the jump keeps its own reference to the bill it has
        // to pay.
        Ref<Bills> flying = billMoved;
        tweens.jump(bill, drawer, BILL_JUMP_HEIGHT, 1, BILL_JUMP_SECONDS)->onComplete([self, flying] {
            if (self && flying) self->payBill(flying.get());
        });
        billMoved.reset();
    }
    if (fixedBillMoved) {
        HeldOnTop::letGo(fixedBillMoved->gameObject());
        fixedBillMoved->transform()->setPosition({p.x, p.y, 0});
        // From here the bill falls by itself, and FixedBills brings it home once it is below the
        // screen.
        fixedBillMoved->free();
        fixedBillMoved.reset();
        playThirdAudioClip(audioClipDropBill);
    }
}

// A touch taken back puts back what it held: the scanner in its holder, a bill in the wallet or
// the drawer, as if it had not been taken.
void GameControllerMarket::onTouchCanceled(int, Vec2) {
    if (moveScanner) {
        putBackScanner();
        pulseScanner(SCANNER_PULSE_DELAY_AFTER_USE);
    }
    if (billMoved) {
        HeldOnTop::letGo(billMoved->gameObject());
        // Unlike a finger lifted, a cancelled touch starts no jump, so nothing is paid.
        billMoved->putBack();
        billMoved.reset();
    }
    if (fixedBillMoved) {
        HeldOnTop::letGo(fixedBillMoved->gameObject());
        fixedBillMoved->putBack();
        fixedBillMoved.reset();
    }
}

// ---- the drawer and the card ------------------------------------------------------------------

void GameControllerMarket::buttonOpenBox() {
    // After the last scan the button does nothing, because the drawer has to stay open for the
    // payment.
    if (!walletIsOpen) openBox(false);
}

void GameControllerMarket::openBox(bool onlyOpen) {
    // One flag covers both directions: a press while the drawer moves is ignored until the tween's
    // completion clears it.
    if (boxIsOping) return;
    // With onlyOpen an open drawer stays as it is; without it the call toggles the drawer.
    if (boxIsOpen && onlyOpen) return;
    if (!gameObjectCashBox) return;
    boxIsOping = true;
    Ref<GameControllerMarket> self(this);
    auto& tweens = eng::Tweens::of(*world());
    if (boxIsOpen) {
        playAudioClip(audioClipCloseCashRegister);
        // If no closed height has been stored yet, the present height is used and the drawer stays
        // in place.
        tweens.moveLocalY(gameObjectCashBox.get(), boxClosedY.value_or(gameObjectCashBox->transform()->localPosition().y), BOX_SECONDS)->setEase(eng::Ease::InSine)->onComplete([self] {
            if (!self) return;
            if (self->cameraShake) self->cameraShake->initShake(SLAM_SHAKE_AMOUNT, SLAM_SHAKE_SECONDS);
            // boxIsOpen changes at the end of the movement, so it still reads true while the
            // drawer is closing.
            self->boxIsOpen = false;
            self->boxIsOping = false;
        });
    } else {
        playAudioClip(audioClipOpenCashRegister);
        tweens.moveLocalY(gameObjectCashBox.get(), BOX_OPEN_POS_Y, BOX_SECONDS)
            ->setEase(eng::Ease::OutBounce)
            ->onComplete([self] {
                if (!self) return;
                self->boxIsOpen = true;
                self->boxIsOping = false;
            });
    }
}

void GameControllerMarket::passCreditCard() {
    playThirdAudioClip(audioClipSlide);
    if (!gameObjectCreditCard) return;
    auto& tweens = eng::Tweens::of(*world());
    GameObject* card = gameObjectCreditCard.get();
    tweens.kill(card);
    card->transform()->setLocalScale({1, 1, 0});
    Ref<GameControllerMarket> self(this);
    // The end of the swipe, shared by the ways with and without a slot: the drawer opens, the card
    // vanishes, and its return is timed.
    auto swiped = [self] {
        if (!self || !self->gameObjectCreditCard) return;
        self->openBox(true);
        // Hidden before restCard moves it, so the card is not seen jumping back to the counter.
        self->gameObjectCreditCard->setActive(false);
        self->restCard();
        self->startSequence("resetCreditCard", &GameControllerMarket::resetCreditCard);
    };
    if (!cardSlot) {
        // Without a slot in the scene the card glides to a fixed point in a single movement.
        tweens.move(card, CARD_READER, CARD_SECONDS)->setEase(eng::Ease::InOutSine)->onComplete(swiped);
        return;
    }
    // In the same 0.6 s: up in front of the register, straightened and made slot-sized, then
    // down through the slot, out of sight below its lip.
    if (auto* picture = cardPicture()) picture->sortingOrder = CARD_SWIPE_SORTING_ORDER;
    const Vec3 slot = flat(cardSlot->transform()->position());
    // Half the card's height at the size it has in the slot. The scale was just reset to 1 above,
    // so lossyScale is not falsified by an earlier swipe.
    const float half = cardPicture() && cardPicture()->sprite
                           ? cardPicture()->sprite->worldHeight() * cardPicture()->transform()->lossyScale().y /
                                 2 * CARD_SWIPE_SCALE
                           : 0.35f;
    // 0.6 of 0.6 s is 0.36 s for the rise, which leaves 0.24 s for the way down.
    const float rise = CARD_SECONDS * CARD_RISE_SHARE;
    // With a half height of 0.35 the card rises to 0.4 above the slot and later ends 0.4 below it,
    // so its edge clears the lip both times.
    const Vec3 above{slot.x, slot.y + half + CARD_SLOT_CLEARANCE, 0};
    const Vec3 inside{slot.x, slot.y - half - CARD_SLOT_CLEARANCE, 0};
    tweens.scale(card, Vec3{CARD_SWIPE_SCALE, CARD_SWIPE_SCALE, 0}, rise)->setEase(eng::Ease::InOutSine);
    tweens.rotateLocal(card, 0, rise)->setEase(eng::Ease::InOutSine);
    Ref<GameObject> moving(card);
    // Scaling, turning and rising take equally long, so the end of the rise finds the card upright
    // and at slot size for the way down.
    tweens.move(card, above, rise)->setEase(eng::Ease::InOutSine)->onComplete([moving, inside, rise, swiped] {
        if (!moving) return;
        eng::Tweens::of(*moving->world()).move(moving.get(), inside, CARD_SECONDS - rise)
            ->setEase(eng::Ease::InSine)
            ->onComplete(swiped);
    });
}

Sequence GameControllerMarket::resetCreditCard() {
    co_await eng::wait(CARD_BACK_WAIT);
    // The card is looked up again after the wait, as it may have gone in the meantime.
    if (!gameObjectCreditCard) co_return;
    GameObject* card = gameObjectCreditCard.get();
    card->setActive(true);
    card->transform()->setPosition(creditCardOriginPosition);
    // The card appears at a fifth of its size and grows to full size in 0.2 s.
    card->transform()->setLocalScale({0.2f, 0.2f, 0});
    eng::Tweens::of(*world()).scale(card, Vec3{1, 1, 0}, CARD_POP_SECONDS);
}

// ---- paying -----------------------------------------------------------------------------------

Sequence GameControllerMarket::showWallet() {
    // Each article landing in the bag restarts this wait, and it leads to paying only once
    // walletIsOpen says that no article is left.
    co_await eng::wait(WALLET_WAIT_SECONDS);
    // The scanned total decides, not the display: a child may have keyed anything since the
    // last scan.
    if (!walletIsOpen) co_return;
    if (!(originalValue > 0)) {
        finishPayment();  // nothing to pay: go on to the table rather than stay here
        co_return;
    }
    auto& tweens = eng::Tweens::of(*world());
    if (shoppingBag) shoppingBag->setActive(false);
    if (wallet) {
        wallet->setActive(true);
        tweens.moveX(wallet.get(), WALLET_X, WALLET_SECONDS);
    }
    if (camera) tweens.move(camera->gameObject(), CAMERA_PAYING, CAMERA_SECONDS);
    if (handTuto) {
        tweens.kill(handTuto.get());
        handTuto->setActive(false);
    }
    // The scanner has no more work, so its pulse ends at normal size.
    if (GameObject* handle = scannerHandle()) {
        handle->transform()->setLocalScale({1, 1, 1});
        tweens.kill(handle);
    }
    // A drawer the child left open stays open; a plain toggle would shut it just when the bills
    // are to go in.
    openBox(true);
    resetCashRegister();
    // The total has to be on the calculator before fillWallet, which reads the display value to
    // choose the bills.
    setNumber(originalValue);
    // A value above 0 is what switches payment on for payBill, the pay hint and answerIdleTouch.
    amountDue = originalValue;
    fillWallet();
    startSequence("playPayTuto", &GameControllerMarket::playPayTuto);
}

eng::SpriteRenderer* GameControllerMarket::handCarried() const {
    GameObject* first = handTuto ? handTuto->child(0) : nullptr;
    return first ? first->getComponent<eng::SpriteRenderer>() : nullptr;
}

// Hides the hand but leaves its sequence running, so a caller that wants a new wait has to restart
// the hint too.
void GameControllerMarket::hideHand() {
    if (!handTuto) return;
    eng::Tweens::of(*world()).kill(handTuto.get());
    handTuto->setActive(false);
}

Bills* GameControllerMarket::firstWalletBill() const {
    if (!wallet) return nullptr;
    for (int i = 0; i < std::min(WALLET_SLOTS, wallet->childCount()); ++i)
        for (auto& o : wallet->child(i)->children()) {
            auto* bill = o->getComponent<Bills>();
            // A bill that is held, on its way to the drawer or already marked for destruction is
            // no longer one to point at.
            if (bill && !o->destroyPending() && bill != billMoved.get() && !eng::Tweens::of(*world()).isTweening(o.get()))
                return bill;
        }
    return nullptr;
}

Sequence GameControllerMarket::playPayTuto() {
    co_await HintIdle::waitIdle(*world(), PAY_HINT_WAIT);
    Bills* bill = firstWalletBill();
    // A bill held by a finger needs no hint, but one picked up by the focus ring still has to be
    // shown the way to the drawer.
    const bool heldByRing = billMoved && HintIdle::ringStep(*world(), nullptr, gameObjectCashBox.get());
    // All of this is checked after the wait, since the child may have paid or taken a bill
    // meanwhile.
    if (!bill || !handTuto || !gameObjectCashBox || (billMoved && !heldByRing) || !(amountDue > 0)) co_return;
    if (GameObject* next = HintIdle::ringStep(*world(), bill->gameObject(), gameObjectCashBox.get())) {
        HintIdle::pointAt(*world(), handTuto.get(), next);
        co_return;
    }
    GameObject* hand = handTuto.get();
    hand->setActive(true);
    hand->transform()->setPosition(flat(bill->transform()->position()));
    if (auto* carried = handCarried()) {
        // The hand carries a picture of the very bill it starts from.
        carried->sprite = bill->getSpriteRenderer() ? bill->getSpriteRenderer()->sprite : nullptr;
        Vec3 size = bill->transform()->lossyScale();
        Vec3 handScale = hand->transform()->lossyScale();
        // Dividing by the hand's own scale makes the carried picture as large as the bill: a bill
        // at 1.5 under a hand at 0.5 needs a local scale of 3.
        carried->transform()->setLocalScale({size.x / handScale.x, size.y / handScale.y, 1});
    }
    auto& tweens = eng::Tweens::of(*world());
    tweens.kill(hand);
    // Repeats without end until hideHand kills it.
    tweens.jump(hand, flat(gameObjectCashBox->transform()->position()), PAY_HINT_JUMP_HEIGHT, 1, PAY_HINT_SECONDS)
        ->setEase(eng::Ease::InOutSine)
        ->setLoops(-1, eng::LoopType::Restart);
}

void GameControllerMarket::fillWallet() {
    if (!wallet) return;
    if (wallet->childCount() < WALLET_SLOTS || spritesBills.size() < billsValue.size()) {
        eng::Log::error(gameObject()->path() + ": GameControllerMarket: the wallet needs " +
                        std::to_string(WALLET_SLOTS) + " slots and spritesBills " + std::to_string(billsValue.size()) +
                        " pictures");
        return;
    }
    // Bills left from an earlier visit would otherwise lie among the new ones and could be paid.
    for (int i = 0; i < WALLET_SLOTS; ++i)
        for (auto& bill : wallet->child(i)->children()) world()->destroy(bill.get());
    // Each value is laid out as often as it fits into the rest before the next is tried. Of 45, a
    // value of 20 takes two bills and leaves 5. The values therefore have to run from large to
    // small.
    float rest = calculator.displayValue();
    for (size_t i = 0; i < billsValue.size(); ++i) {
        const float value = static_cast<float>(billsValue[i]);
        GameObject* slot = wallet->child(static_cast<int>(i));
        int count = 0;
        int order = BILL_FIRST_SORTING_ORDER;
        while (rest >= value) {
            // Made inside its slot: the bill's scale and spacing are in the slot's units, so the
            // scene sizes the money with the slot.
            GameObject* o = world()->createObject("bill", slot);
            // The component adds its renderer in awake, and the lines below rely on it being
            // there.
            auto* bill = o->addComponent<Bills>();
            o->transform()->setLocalScale(BILL_SCALE);
            bill->getSpriteRenderer()->sprite = spritesBills[i];
            bill->getSpriteRenderer()->sortingOrder = order;
            bill->setID(static_cast<int>(i));
            const float c = static_cast<float>(count);
            // The third bill of a slot, with count 2, lies 0.6 to the right and 0.9 up, turned by
            // 14 degrees.
            o->transform()->setLocalPosition({c * BILL_FAN_X, c * BILL_FAN_Y, 0});
            o->transform()->setLocalEulerAngles({0, 0, c * BILL_FAN_DEGREES});
            // The name is not just a label: payBill reads the bill's value from it.
            o->setName("bill-" + std::to_string(billsValue[i]));
            // Comes after picture and scale, because the touch area is worked out from both.
            bill->updateColliderSize();
            --order;
            ++count;
            rest -= value;
        }
    }
}

void GameControllerMarket::payBill(Bills* bill) {
    if (!(amountDue > 0)) {
        world()->destroy(bill->gameObject());  // paid already: the curtain is on its way
        return;
    }
    // The bill's value comes off what is left to pay, through the calculator so the display
    // shows the rest as it always does (whatever keys were pressed meanwhile).
    resetCashRegister();
    // With 35 due and a 20 paid, 35 is shown, minus becomes pending, 20 moves 35 to the first
    // operand, and the second minus leaves 15. Paying too much ends at 0, as subtraction does not
    // go below it.
    setNumber(amountDue);
    pressOperation(Operation::Subtraction);
    setNumber(static_cast<float>(valueInName(bill->gameObject()->name())));
    pressOperation(Operation::Subtraction);
    amountDue = calculator.displayValue();
    playThirdAudioClip(audioClipDepositBill);
    const Ref<eng::SpriteRenderer>& shown = bill->getID() >= FIRST_COIN_ID ? spriteRendererCoin : spriteRendererBill;
    if (shown) {
        // The drawer shows the picture of the bill paid last, taken over before the bill is
        // destroyed.
        shown->sprite = bill->getSpriteRenderer() ? bill->getSpriteRenderer()->sprite : nullptr;
        shown->gameObject()->setActive(true);
    }
    world()->destroy(bill->gameObject());
    if (billMoved.get() == bill) billMoved.reset();
    // The exact comparison works because the calculator turns a result below one cent into 0.
    if (amountDue != 0) return;
    // The sequence is stopped before the hand is hidden, so it cannot bring the hand back during
    // the fade.
    stopSequence("playPayTuto");
    hideHand();
    finishPayment();
}

void GameControllerMarket::finishPayment() {
    if (!fadeTransition) {
        eng::Log::error(gameObject()->path() + ": GameControllerMarket.fadeTransition is not set");
        return;
    }
    Ref<GameControllerMarket> self(this);
    // Registered before the fade begins, so the switch to the next minigame happens when the
    // screen is covered.
    fadeTransition->onFadeOut([self] {
        if (self) self->selectNextMinigame();
    });
    fadeTransition->BeginFade();
}

float GameControllerMarket::playOn(const Ref<eng::AudioSource>& source, std::shared_ptr<eng::AudioClip> clip) {
    if (!source) return 0;
    // A source holds one clip at a time, so sounds that may overlap are sent to different sources.
    // The clip's length is returned, or 0 without a source or clip.
    source->setClip(std::move(clip));
    source->play();
    return source->clip() ? source->clip()->length : 0;
}

float GameControllerMarket::playSecondAudioClip(std::shared_ptr<eng::AudioClip> clip) { return playOn(audioSourceSecond, std::move(clip)); }
float GameControllerMarket::playThirdAudioClip(std::shared_ptr<eng::AudioClip> clip) { return playOn(audioSourceThird, std::move(clip)); }
float GameControllerMarket::playVoiceAudioClip(std::shared_ptr<eng::AudioClip> clip) { return playOn(audioSourceVoice, std::move(clip)); }

void GameControllerMarket::show(const std::string& text) {
    if (textDisplay) textDisplay->setText(text);
}

void GameControllerMarket::showCalculator(int writesBefore) {
    // The count of writes is compared rather than the text, so a refused digit leaves the display
    // object untouched.
    if (calculator.displayWrites() != writesBefore) show(calculator.display());
}

void GameControllerMarket::pressKey(int i) {
    // The click sounds even when the key is then ignored, so a locked keypad still answers the
    // finger.
    if (audioSourceKey) audioSourceKey->play();
    // The child cannot type while the drawer stands open; it can while the drawer moves.
    if (boxIsOpen && !boxIsOping) return;
    int writes = calculator.displayWrites();
    if (!calculator.pressKey(i)) {
        eng::Log::warning(gameObject()->path() + ": GameControllerMarket.pressKey(" + std::to_string(i) +
                          "): no such key");
        return;
    }
    showCalculator(writes);
}

void GameControllerMarket::pressNumber(int n) {
    // The count is taken before the call, as showCalculator needs it to see whether this press
    // wrote anything.
    int writes = calculator.displayWrites();
    calculator.pressNumber(n);
    showCalculator(writes);
}

void GameControllerMarket::setNumber(float n) {
    int writes = calculator.displayWrites();
    calculator.setNumber(n);
    showCalculator(writes);
}

void GameControllerMarket::pressOperation(Operation operation) {
    int writes = calculator.displayWrites();
    calculator.pressOperation(operation);
    showCalculator(writes);
}

float GameControllerMarket::doOperation(Operation operation) const { return calculator.doOperation(operation); }

void GameControllerMarket::resetCashRegister() {
    int writes = calculator.displayWrites();
    // Clears the calculator alone; originalValue and amountDue keep the bill's true state, so this
    // cannot make a purchase free.
    calculator.reset();
    showCalculator(writes);
}

std::string GameControllerMarket::plainForm(float value) { return CashRegisterCalculator::plainForm(value); }

std::string GameControllerMarket::twoDecimals(float value) { return CashRegisterCalculator::twoDecimals(value); }
