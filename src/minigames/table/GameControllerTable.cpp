// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "minigames/table/GameControllerTable.h"

#include <exception>

#include "Model/MultilanguageSounds.h"
#include "Model/MultilanguageStrings.h"
#include "engine/ui/RectTransform.h"
#include "minigames/MinigameHost.h"
#include "minigames/hint/HintIdle.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneReader.h"
#include "engine/tween/Tweens.h"
#include "minigames/rack/GameControllerCashRegister.h"

using eng::GameObject;
using eng::Ref;
using eng::Sequence;
using eng::Vec3;

// Runs one round at the toy table. Init starts createClothe, which turns the rack's saved garment
// ids into toys that fly from the bag to their places. A press on a toy reaches onTouchClothe, and
// the show then passes through animationUp and hideText by way of tween completions and a timed
// call. isShowToy stays true along that whole path and keeps a second show from starting, while
// touchedToys_ remembers which toys had theirs. Once none is left, celebrate plays and the
// play-again button appears. Exit cuts short whatever is in progress.
TOYSHOP_REGISTER(GameControllerTable)

void GameControllerTable::describe(eng::Fields<GameControllerTable>& f) {
    MinigameBaseController::describe(f);
    f("shoppingBag", &GameControllerTable::shoppingBag);
    f("parentToys", &GameControllerTable::parentToys);
    f("animationPosition", &GameControllerTable::animationPosition);
    f("positions", &GameControllerTable::positions);
    f("clothes", &GameControllerTable::clothes);
    f("textWord", &GameControllerTable::textWord);
    f("audioClipShowClothe", &GameControllerTable::audioClipShowClothe);
    f("handTuto", &GameControllerTable::handTuto);
    f("particleSystemConfetti", &GameControllerTable::particleSystemConfetti);
    f("audioClipYei", &GameControllerTable::audioClipYei);
    f("playAgainButton", &GameControllerTable::playAgainButton);
    f("playAgainHand", &GameControllerTable::playAgainHand);
    f.op("playAgain", &GameControllerTable::playAgain);
}

void GameControllerTable::start() {
    MinigameBaseController::start();
    if (textWord) {
        // Read once as the word's resting place. animationUp starts below this point and ends on
        // it, so repeated shows do not make the word drift.
        textOriginPosition = textWord->transform()->position();
        textWord->gameObject()->setActive(false);
    } else {
        eng::Log::warning(gameObject()->path() + ": GameControllerTable: no textWord, names are only spoken");
    }
    isShowToy = false;
}

// isShowToy is not reset here; Exit clears it through endShowNow. roundOver_ has to be false again
// before playTuto's wait ends, or the hand would go for the button instead of a toy.
void GameControllerTable::Init() {
    setActive(true);
    roundOver_ = false;
    hidePlayAgain();
    startSequence("createClothe", &GameControllerTable::createClothe);
    hideHand();
    startSequence("playTuto", &GameControllerTable::playTuto);
}

void GameControllerTable::update() {
    // Any touch, on the table, a shop toy or a panel, takes the hand away; it waits again.
    if (!HintIdle::touchBegan(*world())) return;
    hideHand();
    stopSequence("playTuto");
    startSequence("playTuto", &GameControllerTable::playTuto);
}

// The taps loop without end, so hiding a hand has to kill its tween too. The play-again hand's
// tween animates a plain value and is found here only because tapOnPlayAgain sets the hand as its
// target.
void GameControllerTable::hideHand() {
    auto& tweens = eng::Tweens::of(*world());
    for (const auto& hand : {handTuto, playAgainHand}) {
        if (!hand) continue;
        tweens.kill(hand.get());
        hand->setActive(false);
    }
}

// Returns the first child, in the parent's order, that is a toy without a show so far, or null
// when there is none. Toys of the previous round that still await destruction are passed over.
GameObject* GameControllerTable::untouchedToy() const {
    if (!parentToys) return nullptr;
    for (auto& toy : parentToys->children()) {
        if (toy->destroyPending() || !toy->getComponent<TableClothe>()) continue;
        bool touched = false;
        for (auto& t : touchedToys_) touched = touched || t.get() == toy.get();
        if (!touched) return toy.get();
    }
    return nullptr;
}

// Makes one decision per wait; update starts the next wait at a touch. A show takes about 2.1 s
// (0.45 up, 1.2 with the word, 0.45 back) and the button follows 1.6 s later, so both normally fit
// within the 7 s wait.
Sequence GameControllerTable::playTuto() {
    co_await HintIdle::waitIdle(*world(), HINT_WAIT);
    if (roundOver_) {
        tapOnPlayAgain();
        co_return;
    }
    GameObject* toy = untouchedToy();
    if (!toy || !handTuto || isShowToy) co_return;
    Vec3 p = toy->transform()->position();
    handTuto->setActive(true);
    // The hand starts above the toy and taps down to it: for a toy at y 1 it swings between 1.45
    // and 1, half a second each way.
    handTuto->transform()->setPosition({p.x, p.y + HINT_TAP_HEIGHT, 0});
    auto& tweens = eng::Tweens::of(*world());
    tweens.kill(handTuto.get());
    tweens.moveY(handTuto.get(), p.y, HINT_TAP_SECONDS)
        ->setEase(eng::Ease::InOutSine)
        ->setLoops(-1, eng::LoopType::Yoyo);
}

void GameControllerTable::Exit() {
    endShowNow();
    // The celebration may still be waiting to bring in the button, which must not appear once the
    // table has been left.
    stopSequence("celebrate");
    hidePlayAgain();
    hideHand();
    clearEffects();
    setActive(false);
}

// Clears the last round and then brings the toys one at a time, waiting before each. An id of -1
// ends the list: ids 3, 0, 4, -1, -1 give three toys, at 0.25, 0.5 and 0.75 s.
Sequence GameControllerTable::createClothe() {
    touchedToys_.clear();
    if (parentToys)
        for (auto& child : parentToys->children()) world()->destroy(child.get());
    // This is a reference to the rack's static array, not a copy, so the ids are read afresh after
    // each wait. The array holds five entries, and MAX_TOYS must not exceed that.
    const auto& ids = GameControllerCashRegister::clotheSequenceCopy;
    for (int i = 0; i < MAX_TOYS && ids[static_cast<size_t>(i)] != -1; ++i) {
        co_await eng::wait(TOY_INTERVAL);
        createToy(i, ids[static_cast<size_t>(i)]);
    }
}

// A missing template, place or parent is logged and costs only this toy. The round can still end,
// because everyToyShown counts the toys that exist and not the ids.
void GameControllerTable::createToy(int positionIndex, int id) {
    std::string where = gameObject()->path() + ": GameControllerTable: toy " + std::to_string(positionIndex) +
                        " (garment id " + std::to_string(id) + "): ";
    if (id < 0 || id >= static_cast<int>(clothes.size()) || !clothes[static_cast<size_t>(id)]) {
        eng::Log::error(where + "no toy template among the " + std::to_string(clothes.size()) + " clothes");
        return;
    }
    if (positionIndex >= static_cast<int>(positions.size()) || !positions[static_cast<size_t>(positionIndex)]) {
        eng::Log::error(where + "no place for it among the " + std::to_string(positions.size()) + " positions");
        return;
    }
    if (!parentToys) {
        eng::Log::error(where + "parentToys is not set");
        return;
    }
    GameObject* toy = eng::instantiate(clothes[static_cast<size_t>(id)]->gameObject(), parentToys.get());
    toy->setActive(true);
    auto* clothe = toy->getComponent<TableClothe>();
    // The toy keeps the callback, so it holds a Ref that is checked at each call instead of a bare
    // pointer to the controller.
    Ref<GameControllerTable> self(this);
    clothe->setOnTouchCallback([self](int touchedId, TableClothe* touched) {
        if (self) self->onTouchClothe(touchedId, touched);
    });
    clothe->setID(id);

    auto& tweens = eng::Tweens::of(*world());
    toy->transform()->setPosition(shoppingBag ? shoppingBag->transform()->position() : toy->transform()->position());
    toy->transform()->setLocalScale({TOY_START_SCALE, TOY_START_SCALE, 0});
    tweens.scale(toy, Vec3{TOY_SCALE, TOY_SCALE, 0}, TOY_GROW_TIME)->setEase(eng::Ease::OutElastic);
    // Besides being the target of this flight, originPosition is where reset, endShowNow and
    // celebrate put the toy, so it must be set before the toy can be touched.
    clothe->setOriginPosition(positions[static_cast<size_t>(positionIndex)]->transform()->position());
    tweens.move(toy, clothe->originPosition, TOY_FLIGHT_TIME);
    playAudioClip(audioClipShowClothe);
}

// A touch during another show is dropped here, though the toy has already played its own sound.
// The toy counts as touched from the start of its show, so the hint skips it at once. A toy shown
// again is listed twice, which does no harm to the searches.
void GameControllerTable::onTouchClothe(int id, TableClothe* tableClothe) {
    if (isShowToy || !tableClothe) return;
    touchedToys_.emplace_back(tableClothe->gameObject());
    isShowToy = true;
    cancelInvoke("hideText");
    lastToyID = id;
    lastToy = tableClothe;

    GameObject* toy = tableClothe->gameObject();
    auto& tweens = eng::Tweens::of(*world());
    // A toy still flying out of the bag goes straight up instead of fighting two tweens.
    tweens.kill(toy);
    if (tableClothe->skeleton) {
        // One saved value is enough because a single toy is up at a time. lowerShownToy puts it
        // back when the show ends.
        lastToySortingOrder_ = tableClothe->skeleton->sortingOrder;
        tableClothe->skeleton->sortingOrder = lastToySortingOrder_ + SHOWN_SORTING_BOOST;
    }
    // Without an animationPosition the toy is moved to where it already is; the move still
    // completes, and that completion is what carries the show on to animationUp.
    Vec3 showAt = animationPosition ? animationPosition->transform()->position() : toy->transform()->position();
    Ref<GameControllerTable> self(this);
    tweens.move(toy, showAt, SHOW_TIME)->onComplete([self] {
        if (self) self->animationUp();
    });
    tweens.scale(toy, SHOW_SCALE, SHOW_TIME);
    if (GameObject* camera = mainCamera()) {
        tweens.kill(camera);
        tweens.moveY(camera, showAt.y + CAMERA_ABOVE_TOY, SHOW_TIME);
    }
}

// Runs when the toy has arrived. Both name lookups catch their exceptions so that hideText is
// still scheduled at the end; if it were not, isShowToy would stay true and the table would ignore
// further touches.
void GameControllerTable::animationUp() {
    auto& tweens = eng::Tweens::of(*world());
    if (textWord) {
        GameObject* label = textWord->gameObject();
        label->setActive(true);
        std::string name;
        try {
            if (Model::MultilanguageStrings::instance)
                name = Model::MultilanguageStrings::instance->getText("toyNames", lastToyID);
            else
                eng::Log::warning(gameObject()->path() + ": GameControllerTable: no string table for the toy's name");
        } catch (const std::exception& e) {
            eng::Log::error(gameObject()->path() + ": GameControllerTable: the name of toy " + std::to_string(lastToyID) +
                            " is missing: " + e.what());
        }
        textWord->setText(name);
        // The word starts 0.3 below its resting place at zero size, then rises and grows together
        // over 0.4 s.
        label->transform()->setPosition({textOriginPosition.x, textOriginPosition.y - WORD_RISE, 0});
        label->transform()->setLocalScale({0, 0, 0});
        tweens.kill(label);
        tweens.moveY(label, textOriginPosition.y, WORD_TIME)->setEase(eng::Ease::OutSine);
        tweens.scale(label, 1.0f, WORD_TIME);
    }
    try {
        if (Model::MultilanguageSounds::instance)
            playAudioClip(Model::MultilanguageSounds::instance->getSound("toyNames", lastToyID));
    } catch (const std::exception& e) {
        eng::Log::error(gameObject()->path() + ": GameControllerTable: the spoken name of toy " +
                        std::to_string(lastToyID) + " is missing: " + e.what());
    }
    if (GameObject* camera = mainCamera()) tweens.kill(camera);
    // The time counts from the toy's arrival and does not depend on the length of the spoken name.
    // Of the 1.2 s, the word spends 0.4 growing and 0.8 at full size.
    invoke("hideText", WORD_SHOWN_TIME, &GameControllerTable::hideText);
}

// Sends the camera back to height 0 and the toy to its place. isShowToy is released only when the
// shrinking ends, so the toy cannot be taken up again on its way down.
void GameControllerTable::hideText() {
    auto& tweens = eng::Tweens::of(*world());
    if (GameObject* camera = mainCamera()) tweens.moveY(camera, 0, SHOW_TIME);
    if (textWord) textWord->gameObject()->setActive(false);
    // The toy has gone during its show, so no tween will complete to release the gate; it is
    // released here.
    if (!lastToy) {
        isShowToy = false;
        return;
    }
    Ref<GameControllerTable> self(this);
    tweens.scale(lastToy->gameObject(), TOY_SCALE, SHOW_TIME)->onComplete([self] {
        if (!self) return;
        self->lowerShownToy();
        self->isShowToy = false;
        self->endRoundIfAllShown();
    });
    // The flight back takes TableClothe::RESET_TIME, equal to the SHOW_TIME of the shrinking
    // above. If it were longer, the toy would lose its raised drawing order and touches would be
    // accepted before it landed.
    lastToy->reset();
}

void GameControllerTable::lowerShownToy() {
    if (lastToy && lastToy->skeleton) lastToy->skeleton->sortingOrder = lastToySortingOrder_;
}

// Does at once what hideText does over time. Killing the toy's tweens also drops the shrinking
// whose completion could start the celebration. The camera keeps its x and z, and only its height
// returns to 0.
void GameControllerTable::endShowNow() {
    if (!isShowToy) return;
    cancelInvoke("hideText");
    auto& tweens = eng::Tweens::of(*world());
    if (lastToy) {
        GameObject* toy = lastToy->gameObject();
        tweens.kill(toy);  // also the move whose completion would name the toy over another minigame
        toy->transform()->setPosition(lastToy->originPosition);
        toy->transform()->setLocalScale({TOY_SCALE, TOY_SCALE, 0});
        lowerShownToy();
    }
    if (GameObject* camera = mainCamera()) {
        tweens.kill(camera);
        Vec3 p = camera->transform()->position();
        camera->transform()->setPosition({p.x, 0, p.z});
    }
    if (textWord) textWord->gameObject()->setActive(false);
    isShowToy = false;
}

GameObject* GameControllerTable::mainCamera() const {
    eng::Camera* camera = eng::Camera::main();
    return camera ? camera->gameObject() : nullptr;
}

// While createClothe runs more toys may still come, so the answer is no even if those present have
// all been shown. An empty table also gives false, so there is no celebration without toys.
bool GameControllerTable::everyToyShown() const {
    if (!parentToys || isSequenceRunning("createClothe")) return false;
    bool any = false;
    for (auto& toy : parentToys->children()) {
        if (toy->destroyPending() || !toy->getComponent<TableClothe>()) continue;
        any = true;
        bool shown = false;
        for (auto& t : touchedToys_) shown = shown || t.get() == toy.get();
        if (!shown) return false;
    }
    return any;
}

// Toys can still be touched after the round, and each finished show comes through here again;
// roundOver_ keeps the celebration to one per round.
void GameControllerTable::endRoundIfAllShown() {
    if (roundOver_ || !everyToyShown()) return;
    roundOver_ = true;
    startSequence("celebrate", &GameControllerTable::celebrate);
}

Sequence GameControllerTable::celebrate() {
    if (particleSystemConfetti) particleSystemConfetti->play();
    playAudioClip(audioClipYei);
    // The toys hop where they stand, one after another along the table.
    float delay = 0;
    if (parentToys)
        for (auto& toy : parentToys->children()) {
            auto* clothe = toy->getComponent<TableClothe>();
            if (!clothe || toy->destroyPending()) continue;
            auto& tweens = eng::Tweens::of(*world());
            // Killing a tween can leave a toy part of the way, so it is set on its place before it
            // hops. With five toys the hops start at 0, 0.12, 0.24, 0.36 and 0.48 s, and the last
            // ends at 0.98 s, before the button comes at 1.6 s.
            tweens.kill(toy.get());
            toy->transform()->setPosition(clothe->originPosition);
            tweens.jump(toy.get(), clothe->originPosition, BOUNCE_HEIGHT, 1, BOUNCE_SECONDS)
                ->setEase(eng::Ease::OutQuad)
                ->setDelay(delay);
            delay += BOUNCE_STAGGER;
        }
    co_await eng::wait(BUTTON_AFTER);
    showPlayAgain();
}

void GameControllerTable::showPlayAgain() {
    if (!playAgainButton) {
        eng::Log::warning(gameObject()->path() + ": GameControllerTable: no playAgainButton, the round has no way on");
        return;
    }
    GameObject* button = playAgainButton.get();
    button->setActive(true);
    auto& tweens = eng::Tweens::of(*world());
    tweens.kill(button);
    // Grows from nothing, and only when that is complete does the endless pulse between 1 and 1.08
    // begin, so the two scale tweens never overlap.
    button->transform()->setLocalScale({0, 0, 1});
    Ref<GameObject> ref(button);
    tweens.scale(button, Vec3{1, 1, 1}, BUTTON_POP_SECONDS)->setEase(eng::Ease::OutBack)->onComplete([ref] {
        if (!ref) return;
        eng::Tweens::of(*ref->world())
            .scale(ref.get(), Vec3{BUTTON_PULSE_SCALE, BUTTON_PULSE_SCALE, 1}, BUTTON_PULSE_SECONDS)
            ->setEase(eng::Ease::InOutSine)
            ->setLoops(-1, eng::LoopType::Yoyo);
    });
}

void GameControllerTable::hidePlayAgain() {
    if (!playAgainButton) return;
    eng::Tweens::of(*world()).kill(playAgainButton.get());
    // The pulse may be stopped at any size, so the full scale is restored by hand.
    playAgainButton->transform()->setLocalScale({1, 1, 1});
    playAgainButton->setActive(false);
}

void GameControllerTable::tapOnPlayAgain() {
    if (!playAgainHand || !playAgainButton || !playAgainButton->activeInHierarchy()) return;
    auto* rect = playAgainHand->getComponent<eng::RectTransform>();
    if (!rect) return;
    // Kept from the first call only: a later hideHand can stop the hand in mid-tap, and reading
    // the position then would shift the resting place.
    if (!handRest_) handRest_ = rect->anchoredPosition;  // as the scene places it, before any tap
    const eng::Vec2 rest = *handRest_;
    playAgainHand->setActive(true);
    rect->anchoredPosition = rest;
    Ref<eng::RectTransform> moved(rect);
    // As t runs from 0 to 1 the offset above the resting place falls from 28 to 0 reference
    // pixels, with 14 at t 0.5, and the yo-yo takes it back up.
    eng::Tweens::of(*world())
        .value(0, 1, HINT_TAP_SECONDS,
               [moved, rest](float t) {
                   if (moved) moved->anchoredPosition = {rest.x, rest.y + BUTTON_HAND_TAP * (1 - t)};
               })
        ->setTarget(playAgainHand.get())
        ->setEase(eng::Ease::InOutSine)
        ->setLoops(-1, eng::LoopType::Yoyo);
}

void GameControllerTable::playAgain() {
    // The first minigame of the host: the rack on the main screen, the choice on the practice one.
    if (auto* host = MinigameHost::of(*gameObject())) host->selectGame(0);
}
