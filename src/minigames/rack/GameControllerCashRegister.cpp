// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "minigames/rack/GameControllerCashRegister.h"

#include <exception>

#include "Model/MultilanguageSounds.h"
#include "Model/MusicManager.h"
#include "camera/ScaleWidthCamera.h"
#include "engine/assets/Sprite.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneReader.h"
#include "engine/tween/Tweens.h"
#include "input/TakeOutGameObject.h"
#include "input/TouchHandler.h"
#include "minigames/rack/Balloon.h"
#include "minigames/rack/Clothes.h"
#include "minigames/hint/HeldOnTop.h"
#include "minigames/hint/HintIdle.h"

using eng::GameObject;
using eng::Ref;
using eng::Sequence;
using eng::Vec2;
using eng::Vec3;

// Runs the rack round from filling the stand to leaving for the next minigame. Init resets the
// state and starts the timed sequences; touches then lift a garment, and its release either drops
// it or sends it into the cart, with the empty place refilled in both cases. actualClothe is the
// garment in hand and heldPositionID its place on the rack, and the two are set and cleared
// together. When enough garments are in, isGameOver blocks further pickups and changeController
// plays the ending. Exit clears away what the round created.
TOYSHOP_REGISTER(GameControllerCashRegister)

std::array<int, 5> GameControllerCashRegister::clotheSequence = {-1, -1, -1, -1, -1};
// Both arrays are static, so the chosen garments outlast this controller object. They receive the
// same ids in the order of release, and -1 marks a slot not yet filled.
std::array<int, 5> GameControllerCashRegister::clotheSequenceCopy = {-1, -1, -1, -1, -1};

void GameControllerCashRegister::resetForTests() {
    clotheSequence.fill(-1);
    clotheSequenceCopy.fill(-1);
}

void GameControllerCashRegister::describe(eng::Fields<GameControllerCashRegister>& f) {
    MinigameBaseController::describe(f);
    f("clothes", &GameControllerCashRegister::clothes);
    f("originClothePositions", &GameControllerCashRegister::originClothePositions);
    f("itemsParent", &GameControllerCashRegister::itemsParent);
    f("marketCar", &GameControllerCashRegister::marketCar);
    f("particleSystemCorrect", &GameControllerCashRegister::particleSystemCorrect);
    f("particleSystemConfetti", &GameControllerCashRegister::particleSystemConfetti);
    f("handTuto", &GameControllerCashRegister::handTuto);
    f("prefabBalloon", &GameControllerCashRegister::prefabBalloon);
    f("cartPile", &GameControllerCashRegister::cartPile);
    f("camera", &GameControllerCashRegister::camera);
    f("audioClipTake", &GameControllerCashRegister::audioClipTake);
    f("audioClipDeposit", &GameControllerCashRegister::audioClipDeposit);
    f("audioClipTransition", &GameControllerCashRegister::audioClipTransition);
    f("audioClipShowClothe", &GameControllerCashRegister::audioClipShowClothe);
    f("audioClipDrop", &GameControllerCashRegister::audioClipDrop);
    f("audioClipYei", &GameControllerCashRegister::audioClipYei);
    f("audioSourceSecond", &GameControllerCashRegister::audioSourceSecond);
    f("audioSourceThird", &GameControllerCashRegister::audioSourceThird);
    f("audioSourceVoice", &GameControllerCashRegister::audioSourceVoice);
}

void GameControllerCashRegister::start() {
    touchHandler = getComponent<TouchHandler>();
    // Without the handler no touch reaches the rack, though Init can still fill it.
    if (!touchHandler) {
        eng::Log::error(gameObject()->path() + ": GameControllerCashRegister needs a TouchHandler on its object");
        return;
    }
    touchHandler->touchBegan.add(this, &GameControllerCashRegister::onTouchBegan);
    touchHandler->touchMoved.add(this, &GameControllerCashRegister::onTouchMoved);
    touchHandler->touchEnded.add(this, &GameControllerCashRegister::onTouchEnded);
    touchHandler->touchCanceled.add(this, &GameControllerCashRegister::onTouchCanceled);
}

void GameControllerCashRegister::Init() {
    setActive(true);
    // The sequence waits 0.2 s before its first garment, so the resets below are done by the time
    // one appears.
    startSequence("fillStand", &GameControllerCashRegister::fillStand);
    actualClothe.reset();
    // Cleared together with actualClothe; a place left over here would make update() refill it as
    // if its garment had been lost.
    heldPositionID = -1;
    clotheSequence.fill(-1);
    clotheSequenceCopy.fill(-1);
    clotheCounter = 0;
    isGameOver = false;
    pileCount = 0;
    // The pile's places are kept between rounds and only hidden; addToPile shows them again one by
    // one.
    if (cartPile)
        for (auto& place : cartPile->children()) place->setActive(false);
    if (marketCar) {
        // Back from the last round's trip to the checkout.
        if (!cartHome) cartHome = marketCar->transform()->localPosition();
        // Any tween still on the cart has to end before the cart is put back, or it would go on
        // moving or scaling it. cartHome is stored once, in the first round, before the cart has
        // ever rolled away.
        eng::Tweens::of(*world()).kill(marketCar.get());
        marketCar->transform()->setLocalPosition(*cartHome);
        marketCar->transform()->setLocalScale({1, 1, 0});
    }
    if (Model::MusicManager::instance) Model::MusicManager::instance->playDefaultTrack(0);
    if (handTuto) handTuto->setActive(false);
    startSequence("playTuto", &GameControllerCashRegister::playTuto);
    if (camera) {
        // The same order as for the cart: end the camera's tweens, then place it.
        eng::Tweens::of(*world()).kill(camera->gameObject());
        camera->transform()->setPosition({0, 0, -10});
    }
}

void GameControllerCashRegister::Exit() {
    if (actualClothe) HeldOnTop::letGo(actualClothe->gameObject());
    // The celebration ends with the rack: no balloon or confetti waits for the next visit.
    stopSequence("generateBallons");
    // The template balloon can be a child of this object as well. It is spared because the next
    // celebration makes its copies from it.
    for (auto& child : gameObject()->children())
        if (child.get() != prefabBalloon.get() && child->getComponent<Balloon>()) world()->destroy(child.get());
    clearEffects();
    setActive(false);
    if (!itemsParent) return;
    for (auto& child : itemsParent->children()) world()->destroy(child.get());
}

Sequence GameControllerCashRegister::fillStand() {
    // One garment every 0.2 s: with five places the last one appears after 1 s. The idle animation
    // starts only then, since it ends for good if it finds the rack empty.
    for (size_t i = 0; i < originClothePositions.size(); ++i) {
        co_await eng::wait(0.2f);
        createClothe(static_cast<int>(i));
    }
    startSequence("randomItemAnimation", &GameControllerCashRegister::randomItemAnimation);
}

Sequence GameControllerCashRegister::fillPositionStand(int clothePositionID) {
    co_await eng::wait(0.4f);
    createClothe(clothePositionID);
}

void GameControllerCashRegister::createClothe(int positionID) {
    if (clothes.empty() || positionID < 0 || positionID >= static_cast<int>(originClothePositions.size())) return;
    // Templates are taken in turn, not at random: with four of them, 2 is followed by 3 and 3 by
    // 0. Init does not reset the counter, so a new round goes on from where the last one stopped.
    clotheCounterID = clotheCounterID + 1 < static_cast<int>(clothes.size()) ? clotheCounterID + 1 : 0;
    GameObject* tmpl = clothes[static_cast<size_t>(clotheCounterID)].get();
    GameObject* place = originClothePositions[static_cast<size_t>(positionID)].get();
    if (!tmpl || !place) {
        eng::Log::error(gameObject()->path() + ": garment template or rack position " + std::to_string(positionID) +
                        " is missing");
        return;
    }
    GameObject* garment = eng::instantiate(tmpl, itemsParent.get(), place->transform()->position());
    garment->setActive(true);
    if (auto* c = garment->getComponent<Clothes>()) {
        // The place is needed later to refill the rack or to hang the garment back; the id selects
        // its picture in the pile and its spoken name.
        c->setPositionID(positionID);
        c->setClotheID(clotheCounterID);
    }
    // Starts at half size, so the elastic tween makes the garment pop up in its place.
    garment->transform()->setLocalScale({0.5f, 0.5f, 0});
    eng::Tweens::of(*world()).scale(garment, Vec3{1, 1, 0}, 0.5f)->setEase(eng::Ease::OutElastic);
    playSecondAudioClip(audioClipShowClothe);
}

void GameControllerCashRegister::onTouchBegan(int, Vec2 p) {
    if (isGameOver) return;
    touchOn = world()->service<eng::Physics2D>().raycast(p, {0, 0}, 0);
    // One garment at a time: a second finger is ignored while the first still holds one.
    if (!touchOn.collider || actualClothe) return;
    GameObject* hit = touchOn.collider->gameObject();
    if (!hit->compareTag("ItemClothe")) return;
    actualClothe = hit->getComponent<Clothes>();
    if (!actualClothe) return;
    // The pop-up or the idle animation may still be running, and would go on scaling the garment
    // in the hand.
    eng::Tweens::of(*world()).kill(hit);
    // The garment hangs half a unit below the finger. onTouchMoved uses the same offset, so it
    // does not jump at the first move.
    hit->transform()->setPosition({p.x, p.y - 0.5f, 0});
    // putInCar aims at this position, so it must be set before the release.
    actualClothe->setCarPosition(marketCar ? marketCar->transform()->position() : Vec3{});
    // Each landing names its own garment, also when another one was let go during its jump.
    Ref<GameControllerCashRegister> self(this);
    // Copied now because the callback runs at the end of the jump, when actualClothe has been
    // cleared or is another garment.
    const int id = actualClothe->getClotheID();
    actualClothe->setOnPutInMarketCar([self, id] {
        if (self) self->putInMarketCar(id);
    });
    actualClothe->putOver();
    HeldOnTop::hold(hit);
    // Remembered apart from the garment, so that update() still knows the place if the garment
    // disappears while held.
    heldPositionID = actualClothe->getPositionID();
    playAudioClip(audioClipTake);
}

void GameControllerCashRegister::onTouchMoved(int, Vec2 p) {
    if (actualClothe) actualClothe->transform()->setPosition({p.x, p.y - 0.5f, 0});
}

void GameControllerCashRegister::onTouchEnded(int, Vec2) {
    if (!actualClothe) return;
    HeldOnTop::letGo(actualClothe->gameObject());
    Vec3 car = marketCar ? marketCar->transform()->position() : Vec3{};
    // Measured from the garment, not from the finger, so the point that counts lies half a unit
    // below the touch.
    float distance = Vec3::distance(car, actualClothe->transform()->position());
    if (distance < MIN_DIST_BETWEEN_CAR) {
        playAudioClip(audioClipTransition);
        // Only starts the jump. The garment counts from its release, while the pile and the spoken
        // name wait for the landing.
        actualClothe->putInCar();
        lastClothe = actualClothe->getClotheID();
        if (clotheCounter < MAX_CLOTHES) {
            // The count before the increment is the slot: the third garment goes into slot 2.
            clotheSequence[static_cast<size_t>(clotheCounter)] = lastClothe;
            clotheSequenceCopy[static_cast<size_t>(clotheCounter)] = lastClothe;
        }
        ++clotheCounter;
        if (clotheCounter >= MAX_CLOTHES) {
            // Set at the release, not at the landing, so no further garment can be picked up while
            // the last one is still in the air.
            isGameOver = true;
            if (minigamePanel) minigamePanel->setActive(false);
            startSequence("changeController", &GameControllerCashRegister::changeController);
        }
    } else {
        actualClothe->free();
        playThirdAudioClip(audioClipDrop);
    }
    // The place id must be read before the reset below. Clearing heldPositionID as well keeps
    // update() from filling the same place a second time.
    startSequence("fillPositionStand", &GameControllerCashRegister::fillPositionStand, actualClothe->getPositionID());
    actualClothe.reset();
    heldPositionID = -1;
}

void GameControllerCashRegister::onTouchCanceled(int, Vec2) {
    if (!actualClothe) return;
    HeldOnTop::letGo(actualClothe->gameObject());
    // A canceled touch counts as no move at all: nothing is added to the sequence, and no refill
    // is started because the garment returns to its own place. If that place is missing, it stays
    // where the finger left it.
    const int place = actualClothe->getPositionID();
    GameObject* at = place >= 0 && place < static_cast<int>(originClothePositions.size())
                         ? originClothePositions[static_cast<size_t>(place)].get()
                         : nullptr;
    actualClothe->putBack(at ? at->transform()->position() : actualClothe->transform()->position());
    actualClothe.reset();
    heldPositionID = -1;
}

void GameControllerCashRegister::update() {
    // Any touch, on the rack, a shop toy or a panel, takes the hand away; it waits again.
    if (HintIdle::touchBegan(*world()) && !isGameOver) {
        if (handTuto) handTuto->setActive(false);
        // The old wait is stopped first, so that only one tutorial sequence is counting at a time.
        stopSequence("playTuto");
        startSequence("playTuto", &GameControllerCashRegister::playTuto);
    }
    // A place is still marked as held but its garment is gone, so no release will refill it.
    // Clearing the mark afterwards makes this happen once.
    if (heldPositionID < 0 || actualClothe) return;
    startSequence("fillPositionStand", &GameControllerCashRegister::fillPositionStand, heldPositionID);
    heldPositionID = -1;
}

// Uses the garment released last, which need not be the one landing now; the callback set in
// onTouchBegan passes its own id instead.
void GameControllerCashRegister::putInMarketCar() { putInMarketCar(lastClothe); }

void GameControllerCashRegister::putInMarketCar(int clotheID) {
    playThirdAudioClip(audioClipDeposit);
    if (marketCar) {
        auto& tweens = eng::Tweens::of(*world());
        marketCar->transform()->setLocalScale({1, 1, 0});
        // Two garments can land within one 0.5 s swell; the earlier tween ends here so that only
        // one scales the cart.
        tweens.kill(marketCar.get());
        Ref<GameObject> cart = marketCar;
        tweens.scale(marketCar.get(), Vec3{1.1f, 1.1f, 0}, 0.5f)->setEase(eng::Ease::OutElastic)->onComplete([cart] {
            if (cart) eng::Tweens::of(*cart->world()).scale(cart.get(), Vec3{1, 1, 0}, 0.25f);
        });
    }
    addToPile(clotheID);
    if (particleSystemCorrect) particleSystemCorrect->play();
    // A missing voice is logged and costs only the spoken name: by now the sound, the pile and the
    // particles have had their turn.
    try {
        if (Model::MultilanguageSounds::instance)
            playVoiceAudioClip(Model::MultilanguageSounds::instance->getSound("toyNames", clotheID));
    } catch (const std::exception& e) {
        eng::Log::error("the spoken name of garment " + std::to_string(clotheID) + " is missing: " + e.what());
    }
}

void GameControllerCashRegister::addToPile(int clotheID) {
    // A full pile shows no more pictures, but the garment still counts towards the round.
    if (!cartPile || pileCount >= cartPile->childCount()) return;
    // The place is used up even if no picture can be shown, and the next garment then takes the
    // following one.
    GameObject* place = cartPile->child(pileCount++);
    auto* shown = place->getComponent<eng::SpriteRenderer>();
    const bool known = clotheID >= 0 && clotheID < static_cast<int>(clothes.size());
    GameObject* tmpl = known ? clothes[static_cast<size_t>(clotheID)].get() : nullptr;
    auto* picture = tmpl ? tmpl->getComponentInChildren<eng::SpriteRenderer>(true) : nullptr;
    if (!shown || !picture) return;
    shown->sprite = picture->sprite;
    place->setActive(true);
    // Starts from nothing, so the picture pops up to PILE_SCALE.
    place->transform()->setLocalScale({0, 0, 0});
    eng::Tweens::of(*world())
        .scale(place, Vec3{PILE_SCALE, PILE_SCALE, 1}, PILE_POP_SECONDS)
        ->setEase(eng::Ease::OutElastic);
}

Sequence GameControllerCashRegister::changeController() {
    stopSequence("randomItemAnimation");
    // The last garment's jump takes 0.4 s, so it has landed, with its sound and its place in the
    // pile, before the celebration begins.
    co_await eng::wait(1.2f);
    startSequence("generateBallons", &GameControllerCashRegister::generateBallons);
    if (particleSystemConfetti) particleSystemConfetti->play();
    playThirdAudioClip(audioClipYei);
    co_await eng::wait(CART_LEAVES_AFTER);
    rollCartAway();
    // The two waits add up to 4.5 s whatever CART_LEAVES_AFTER is, so the next minigame is chosen
    // about 5.7 s after the last release.
    co_await eng::wait(4.5f - CART_LEAVES_AFTER);
    selectNextMinigame();
}

void GameControllerCashRegister::rollCartAway() {
    if (!marketCar) return;
    auto x = TakeOutGameObject::rightX(marketCar.get());
    // Without a target the cart stays where it is, and the ending goes on without the roll.
    if (!x) return;
    playAudioClip(audioClipTransition);
    auto& tweens = eng::Tweens::of(*world());
    // A swell from the last landing could be cut off midway, so the scale is set back to 1 after
    // the kill.
    tweens.kill(marketCar.get());
    marketCar->transform()->setLocalScale({1, 1, 0});
    Ref<GameObject> cart = marketCar;
    // Parked where the view's edge is when it gets there.
    tweens.moveX(marketCar.get(), *x, CART_ROLL_SECONDS)->setEase(eng::Ease::InSine)->onComplete([cart] {
        if (cart) TakeOutGameObject::Right(cart.get());
    });
}

GameObject* GameControllerCashRegister::randomRackChild() const {
    if (!itemsParent || itemsParent->childCount() == 0) return nullptr;
    // The upper bound is excluded: with five children the index runs from 0 to 4.
    return itemsParent->child(eng::Random::range(0, itemsParent->childCount()));
}

Sequence GameControllerCashRegister::playTuto() {
    co_await HintIdle::waitIdle(*world());
    GameObject* garment = randomRackChild();
    if (!garment || !handTuto) co_return;
    // If there is something else to point at first, the hand shows that and the carrying
    // demonstration is left out.
    if (GameObject* next = HintIdle::ringStep(*world(), garment, marketCar.get())) {
        HintIdle::pointAt(*world(), handTuto.get(), next);
        co_return;
    }
    handTuto->setActive(true);
    handTuto->transform()->setPosition(garment->transform()->position());
    // The hand's first child is the garment it seems to carry, and it takes on the picture of the
    // one chosen from the rack.
    if (GameObject* carried = handTuto->child(0)) {
        auto* hand = carried->getComponent<eng::SpriteRenderer>();
        auto* shown = garment->getComponentInChildren<eng::SpriteRenderer>(true);
        // The hand carries the garment a little smaller than the rack shows it: a picture of its
        // own is rasterised at that size, so neither copy is drawn scaled while the hand moves.
        if (hand && shown && shown->sprite) {
            const eng::Sprite& from = *shown->sprite;
            auto own = std::make_shared<eng::Sprite>();
            own->name = from.name;
            own->file = from.file;
            own->width = from.width;
            own->height = from.height;
            own->pivot = from.pivot;
            own->damaged = from.damaged;
            hand->sprite = std::move(own);
        } else if (hand && shown) {
            hand->sprite = shown->sprite;
        }
    }
    auto& tweens = eng::Tweens::of(*world());
    // update() only hides the hand, while its jump repeats without end (-1), so the old jump is
    // ended before a new one begins.
    tweens.kill(handTuto.get());
    Vec3 cart = marketCar ? marketCar->transform()->position() : Vec3{};
    tweens.jump(handTuto.get(), cart, 2.0f, 1, 4.0f)->setEase(eng::Ease::InOutSine)->setLoops(-1, eng::LoopType::Restart);
}

Sequence GameControllerCashRegister::randomItemAnimation() {
    for (;;) {
        // Swelling and shrinking take 0.75 s + 0.25 s = 1 s, so one garment is done before the
        // next is picked.
        co_await eng::wait(1.5f);
        GameObject* garment = randomRackChild();
        // An empty rack ends the sequence, and a later refill does not start it again; only
        // fillStand does.
        if (!garment) co_return;
        lastAnimation = garment;
        garment->transform()->setLocalScale({1, 1, 1});
        // A garment in the hand is not animated; the loop just waits for its next turn.
        if (actualClothe && actualClothe->gameObject() == garment) continue;
        Ref<GameObject> ref(garment);
        eng::Tweens::of(*world())
            .scale(garment, 1.1f, 0.75f)
            ->setEase(eng::Ease::OutElastic)
            ->setLoops(1, eng::LoopType::Yoyo)
            ->onComplete([ref] {
                if (!ref) return;
                eng::Tweens::of(*ref->world()).scale(ref.get(), 1.0f, 0.25f);
                ref->transform()->setLocalScale({1, 1, 1});
            });
    }
}

// Twelve balloons, 0.1 s apart, take about 1.2 s. They are made children of this object, which is
// where Exit looks for those still left.
Sequence GameControllerCashRegister::generateBallons() {
    for (int i = 0; i < 12; ++i) {
        if (prefabBalloon) {
            GameObject* balloon = eng::instantiate(prefabBalloon.get(), gameObject());
            balloon->setName("Balloon");
            balloon->setActive(true);
        }
        co_await eng::wait(0.1f);
    }
}

float GameControllerCashRegister::playOn(const Ref<eng::AudioSource>& source, std::shared_ptr<eng::AudioClip> clip) {
    // A missing source gives 0, as does a missing clip, so callers need no check of their own.
    if (!source) return 0;
    source->setClip(std::move(clip));
    source->play();
    return source->clip() ? source->clip()->length : 0;
}

// Each wrapper has its own source, because setting a clip replaces the one before it on that
// source. A landing garment can thus play its deposit sound on the third source and its name on
// the voice source at the same time.
float GameControllerCashRegister::playSecondAudioClip(std::shared_ptr<eng::AudioClip> clip) { return playOn(audioSourceSecond, std::move(clip)); }
float GameControllerCashRegister::playThirdAudioClip(std::shared_ptr<eng::AudioClip> clip) { return playOn(audioSourceThird, std::move(clip)); }
float GameControllerCashRegister::playVoiceAudioClip(std::shared_ptr<eng::AudioClip> clip) { return playOn(audioSourceVoice, std::move(clip)); }
