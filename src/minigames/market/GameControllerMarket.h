// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "camera/CameraShake.h"
#include "camera/ScaleWidthCamera.h"
#include "engine/assets/Sprite.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "minigames/market/Bills.h"
#include "minigames/market/CashRegisterCalculator.h"
#include "minigames/market/FixedBills.h"
#include "minigames/market/Scanner.h"
#include "minigames/hint/HintIdle.h"
#include "scenes/FadeLocalTransition.h"
#include "minigames/MinigameBaseController.h"

class Clothes;
class TouchHandler;

// Design name: the checkout's controller (the cash register is the checkout's toy).
// The checkout: a toy cash register at a shop counter. The items of the cart ride in on a belt,
// the child scans them into the bag with the hand scanner, then pays the total with the bills of
// a wallet, which jump into the cash drawer. The calculator behind the keypad and display is a
// CashRegisterCalculator; scanning and paying drive it through the same operations as the keys.
class GameControllerMarket : public MinigameBaseController {
public:
    TOYSHOP_COMPONENT(GameControllerMarket)
    static void describe(eng::Fields<GameControllerMarket>& f);

    using Operation = CashRegisterCalculator::Operation;

private:
    std::array<int, 6> billsValue{200, 100, 50, 20, 10, 5};

public:
    eng::Ref<eng::AudioSource> audioSourceKey;
    eng::Ref<eng::TextLabel> textDisplay;
    eng::Ref<eng::GameObject> gameObjectCashBox;
    eng::Ref<eng::GameObject> gameObjectCreditCard;
    eng::Ref<Scanner> scanner;
    std::vector<eng::Ref<eng::GameObject>> clothes;
    std::vector<float> pricesClothes;
    eng::Ref<eng::GameObject> itemsParent;
    eng::Ref<eng::GameObject> handTuto;
    eng::Ref<eng::GameObject> wallet;
    eng::Ref<eng::GameObject> shoppingBag;
    eng::Ref<eng::SpriteRenderer> spriteRendererBill;
    eng::Ref<eng::SpriteRenderer> spriteRendererCoin;
    eng::Ref<ScaleWidthCamera> camera;
    // A small thump when the drawer slams shut; gentle enough that a finger keeps what it holds.
    eng::Ref<CameraShake> cameraShake;
    static constexpr float SLAM_SHAKE_AMOUNT = 0.06f;
    static constexpr float SLAM_SHAKE_SECONDS = 0.2f;
    std::vector<std::shared_ptr<eng::Sprite>> spritesBills;
    eng::Ref<FadeLocalTransition> fadeTransition;
    std::shared_ptr<eng::AudioClip> audioClipOpenCashRegister;
    std::shared_ptr<eng::AudioClip> audioClipCloseCashRegister;
    std::shared_ptr<eng::AudioClip> audioClipTransition;
    std::shared_ptr<eng::AudioClip> audioClipPickScanner;
    std::shared_ptr<eng::AudioClip> audioClipBackScanner;
    std::shared_ptr<eng::AudioClip> audioClipSlide;
    std::shared_ptr<eng::AudioClip> audioClipTakeBill;
    std::shared_ptr<eng::AudioClip> audioClipDepositBill;
    std::shared_ptr<eng::AudioClip> audioClipDropBill;
    // A tapped article wiggles with this; a tapped bag rustles with that.
    std::shared_ptr<eng::AudioClip> audioClipWiggle;
    std::shared_ptr<eng::AudioClip> audioClipBagRustle;
    std::vector<std::shared_ptr<eng::AudioClip>> clothesPriceSound;
    eng::Ref<eng::AudioSource> audioSourceMotorBand;
    eng::Ref<eng::AudioSource> audioSourceSecond;
    eng::Ref<eng::AudioSource> audioSourceThird;
    eng::Ref<eng::AudioSource> audioSourceVoice;
    // The middle of the card reader's slot on the register: a swiped card rises in front of the
    // register and slides down into it (the register draws the slot's lower lip over the card).
    eng::Ref<eng::GameObject> cardSlot;
    // The keypad's keys: they dim while the drawer stands open and typing counts for nothing.
    std::vector<eng::Ref<eng::GameObject>> keys;

private:
    eng::Ref<TouchHandler> touchHandler;
    eng::RaycastHit2D touchOn;
    // The drawer's closed height, as the scene places it (read at the first Init).
    std::optional<float> boxClosedY;
    // Where the wallet waits out of sight, as the scene places it (read at the first Init).
    std::optional<float> walletHiddenX;
    eng::Vec3 scannerOriginPosition;
    eng::Vec3 creditCardOriginPosition;
    // The keypad's arithmetic and the display's text; the register shows what it says.
    CashRegisterCalculator calculator;
    float originalValue = 0;
    // What is left to pay in the payment phase: the scanned total less the bills paid. The
    // keypad can change the display, never this.
    float amountDue = 0;
    bool boxIsOpen = false;
    bool boxIsOping = false;
    int counterClothes = 0;
    bool moveScanner = false;
    bool walletIsOpen = false;
    eng::Ref<Bills> billMoved;
    eng::Ref<FixedBills> fixedBillMoved;
    // How bright the keys are drawn: 1 while they count, KEYPAD_DIM while the drawer is open.
    float keypadLight = 1;
    // What the hand carries when it shows the scanning, kept while it shows the paying.
    std::shared_ptr<eng::Sprite> handCarriedSprite;
    eng::Vec3 handCarriedScale{1, 1, 1};
    // The card at rest: its tilt on the counter and the sorting order of its picture.
    float creditCardOriginAngle = 0;
    int creditCardSortingOrder = 0;

public:
    // Where things go: the card's reader, the drawer's open height, the payment view.
    static constexpr float BOX_OPEN_POS_Y = -2.52f;
    static constexpr float BOX_SECONDS = 0.6f;
    static constexpr float ITEM_START_X = -12.0f;
    static constexpr float ITEM_COUNTER_X = -4.3f;
    static constexpr float ITEM_RIDE_SECONDS = 1.0f;
    static constexpr float WALLET_X = -8.54f;
    // Idle seconds before the hand shows how to pay (as long as the rack's hand waits).
    static constexpr float PAY_HINT_WAIT = HintIdle::WAIT;
    static constexpr float KEYPAD_DIM = 0.7f;
    // The swiped card is drawn in front of the register at this order, at this size (it fits the slot).
    static constexpr int CARD_SWIPE_SORTING_ORDER = 8;
    static constexpr float CARD_SWIPE_SCALE = 0.7f;

    void Init() override;
    void Restart() override {}
    void Exit() override;
    void start() override;
    void update() override;

    void enterClothe();
    void scanClothe(Clothes& clothe);
    void depositClothe();
    void onTouchBegan(int touchFingerId, eng::Vec2 touchPosition);
    void onTouchMoved(int touchFingerId, eng::Vec2 touchPosition);
    void onTouchCanceled(int fingerId, eng::Vec2 position);
    void onTouchEnded(int touchFingerId, eng::Vec2 touchPosition);
    float playSecondAudioClip(std::shared_ptr<eng::AudioClip> audioClip);
    float playThirdAudioClip(std::shared_ptr<eng::AudioClip> audioClip);
    float playVoiceAudioClip(std::shared_ptr<eng::AudioClip> audioClip);

    // The drawer button: opens or closes the drawer, except while the child pays.
    void buttonOpenBox();
    void openBox(bool onlyOpen);
    // Touching the card swipes it; it opens the drawer and comes back 2 s later.
    void passCreditCard();
    eng::Sequence resetCreditCard();
    eng::Sequence showWallet();
    // Fills the wallet with the bills for the display's value (the total, when the wallet opens).
    void fillWallet();
    // After PAY_HINT_WAIT s without a touch the hand carries a wallet bill to the drawer, again
    // and again, until the next touch, which hides it and starts the wait over.
    eng::Sequence playPayTuto();
    // Shows the scanner's way onto the article on the counter, three times: `firstWait` s after
    // an article arrives, at once when the child touches the article (0), and then again each
    // time the child has left the game alone for HintIdle::WAIT s (a negative wait starts there).
    // Any touch hides it and starts the wait over.
    eng::Sequence playScanTuto(float firstWait);
    bool isKeypadLocked() const { return boxIsOpen && !boxIsOping; }
    float getKeypadLight() const { return keypadLight; }

    // Keys 0-9 digits, 10 decimal point, 11 equals, 12 plus, 13 minus, 14 times, 15 divide.
    void pressKey(int i);
    void pressNumber(int n);
    void setNumber(float n);
    void pressOperation(Operation operation);
    float doOperation(Operation operation) const;
    void resetCashRegister();

    float getDisplayValue() const { return calculator.displayValue(); }
    const CashRegisterCalculator& getCalculator() const { return calculator; }
    float getOriginalValue() const { return originalValue; }
    int getCounterClothes() const { return counterClothes; }
    bool isBoxOpen() const { return boxIsOpen; }
    bool isBoxMoving() const { return boxIsOping; }
    bool isScannerHeld() const { return moveScanner; }
    bool isWalletOpen() const { return walletIsOpen; }
    Bills* getBillMoved() const { return billMoved.get(); }
    FixedBills* getFixedBillMoved() const { return fixedBillMoved.get(); }

    // "$" and the value with at most 7 significant digits: $12, $12.5, $0.
    static std::string plainForm(float value);
    // At least one integer digit and exactly two decimals, half away from zero: 3.33, 0.50.
    static std::string twoDecimals(float value);

private:
    friend struct GameControllerMarketProbe;  // tests open and move the drawer

    void showCalculator(int writesBefore);
    void show(const std::string& text);

    void arrive(eng::GameObject* item);
    void showHandFor(eng::GameObject* item);
    void startScanHint(float firstWait);
    // A touch anywhere (the checkout's own, a shop toy's, a panel's) hides the hand and starts
    // the hint's wait over.
    void answerIdleTouch();
    void answerItemTouch(eng::GameObject* item);
    eng::GameObject* scannableItem() const;
    long handAskedFrame = -1;  // the frame a touch on the article called the hand
    void pulseScanner(float delay);
    eng::GameObject* scannerHandle() const;
    void payBill(Bills* bill);
    void finishPayment();
    float playOn(const eng::Ref<eng::AudioSource>& source, std::shared_ptr<eng::AudioClip> clip);
    void putBackScanner();
    void putBackCard();
    void hideHand();
    eng::SpriteRenderer* cardPicture() const;
    void restCard();
    eng::SpriteRenderer* handCarried() const;
    Bills* firstWalletBill() const;
    void lightKeypad(float light);
};
