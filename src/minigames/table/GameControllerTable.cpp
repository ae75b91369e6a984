/*
 * Lays copies of the garment templates on the table in the order the rack's static
 * clotheSequenceCopy gives, then runs the show of a touched toy. A show passes from onTouchClothe
 * to animationUp to hideText, carried by a tween's completion and then by a delayed invoke.
 * isShowToy is the lock over that chain: it is set at the first step and released at the last,
 * while lastToy, lastToyID and lastToySortingOrder_ hold what the later steps need. Exit can cut
 * the chain at any point and puts toy, camera and label back at once. Beside this, a hint sequence
 * restarts at every new touch.
 */
#include "minigames/table/GameControllerTable.h"

#include <exception>

#include "Model/MultilanguageSounds.h"
#include "Model/MultilanguageStrings.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tweens.h"
#include "minigames/rack/GameControllerCashRegister.h"

using eng::GameObject;
using eng::Ref;
using eng::Sequence;
using eng::Vec3;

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
}

// The label's resting place is read here, before any show moves it; animationUp measures its rise
// from this stored value, so repeated shows do not drift.
void GameControllerTable::start() {
    MinigameBaseController::start();
    if (textWord) {
        textOriginPosition = textWord->transform()->position();
        textWord->gameObject()->setActive(false);
    } else {
        eng::Log::warning(gameObject()->path() + ": GameControllerTable: no textWord, names are only spoken");
    }
    isShowToy = false;
}

// Both sequences run side by side. Five toys leave the bag by 5 x 0.25 = 1.25 s and the last lands
// at 2.0 s, so all are in place when the hint's 7 s wait ends.
void GameControllerTable::Init() {
    setActive(true);
    startSequence("createClothe", &GameControllerTable::createClothe);
    hideHand();
    startSequence("playTuto", &GameControllerTable::playTuto);
}

void GameControllerTable::update() {
    for (const auto& touch : eng::Input::of(*world()).touches())
        if (touch.phase == eng::TouchPhase::Began) {
            hideHand();
            stopSequence("playTuto");
            startSequence("playTuto", &GameControllerTable::playTuto);
            // One new touch is enough: several fingers landing in the same frame restart the wait
            // once.
            return;
        }
}

void GameControllerTable::hideHand() {
    if (!handTuto) return;
    // The tapping loop has no end of its own, so it is killed here, not just hidden.
    eng::Tweens::of(*world()).kill(handTuto.get());
    handTuto->setActive(false);
}

// Gives the first child toy that was never pressed, or null when none is left. Toys of an earlier
// round that still await destruction are passed over, and so are children that are not toys.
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

Sequence GameControllerTable::playTuto() {
    co_await eng::wait(HINT_WAIT);
    // The toy is chosen after the wait, so no plain pointer is held across it, and toys touched or
    // destroyed meanwhile are not picked.
    GameObject* toy = untouchedToy();
    if (!toy || !handTuto || isShowToy) co_return;
    Vec3 p = toy->transform()->position();
    handTuto->setActive(true);
    handTuto->transform()->setPosition({p.x, p.y + HINT_TAP_HEIGHT, 0});
    auto& tweens = eng::Tweens::of(*world());
    tweens.kill(handTuto.get());
    tweens.moveY(handTuto.get(), p.y, HINT_TAP_SECONDS)
        ->setEase(eng::Ease::InOutSine)
        ->setLoops(-1, eng::LoopType::Yoyo);
}

void GameControllerTable::Exit() {
    // The show ends before the object is switched off, so that the camera is not left raised for
    // whatever comes next.
    endShowNow();
    clearEffects();
    setActive(false);
}

// The first -1 ends the list: ids 3, 0, -1 put toy 3 on place 0 after 0.25 s and toy 0 on place 1
// after 0.5 s. The touched list is emptied first because it belongs to the previous round's toys.
Sequence GameControllerTable::createClothe() {
    touchedToys_.clear();
    if (parentToys)
        for (auto& child : parentToys->children()) world()->destroy(child.get());
    const auto& ids = GameControllerCashRegister::clotheSequenceCopy;
    for (int i = 0; i < MAX_TOYS && ids[static_cast<size_t>(i)] != -1; ++i) {
        co_await eng::wait(TOY_INTERVAL);
        createToy(i, ids[static_cast<size_t>(i)]);
    }
}

// A bad id, an empty template or a lacking place costs only this toy: it is logged and
// createClothe goes on with the next. The id picks the template here and later the "toyNames"
// entry in animationUp.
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
    Ref<GameControllerTable> self(this);
    clothe->setOnTouchCallback([self](int touchedId, TableClothe* touched) {
        if (self) self->onTouchClothe(touchedId, touched);
    });
    clothe->setID(id);

    auto& tweens = eng::Tweens::of(*world());
    toy->transform()->setPosition(shoppingBag ? shoppingBag->transform()->position() : toy->transform()->position());
    toy->transform()->setLocalScale({TOY_START_SCALE, TOY_START_SCALE, 0});
    tweens.scale(toy, Vec3{TOY_SCALE, TOY_SCALE, 0}, TOY_GROW_TIME)->setEase(eng::Ease::OutElastic);
    // Stored before the flight begins, so a toy pressed in mid-air still has its table place to
    // return to.
    clothe->setOriginPosition(positions[static_cast<size_t>(positionIndex)]->transform()->position());
    tweens.move(toy, clothe->originPosition, TOY_FLIGHT_TIME);
    playAudioClip(audioClipShowClothe);
}

void GameControllerTable::onTouchClothe(int id, TableClothe* tableClothe) {
    // Noted before the lock is tested: a toy pressed during another's show gets no show, yet the
    // hint hand will no longer point at it.
    if (tableClothe) touchedToys_.emplace_back(tableClothe->gameObject());
    if (isShowToy || !tableClothe) return;
    isShowToy = true;
    cancelInvoke("hideText");
    lastToyID = id;
    lastToy = tableClothe;

    GameObject* toy = tableClothe->gameObject();
    auto& tweens = eng::Tweens::of(*world());
    // A toy still flying out of the bag goes straight up instead of fighting two tweens.
    tweens.kill(toy);
    // The order is read only while no show runs, after the last one has restored it, so the boost
    // cannot pile up: 3 becomes 23, then 3 again.
    if (tableClothe->skeleton) {
        lastToySortingOrder_ = tableClothe->skeleton->sortingOrder;
        tableClothe->skeleton->sortingOrder = lastToySortingOrder_ + SHOWN_SORTING_BOOST;
    }
    // Without an animationPosition the toy grows where it is; the move still runs, because its
    // completion is what starts animationUp.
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

// The written and the spoken name are looked up in separate try blocks, so one missing does not
// cost the other. Neither failure may leave this method early: hideText, scheduled at the end, is
// what leads to the lock's release.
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
    // The time counts from the start of the label's rise, so the word stands still for 1.2 - 0.4 =
    // 0.8 s.
    invoke("hideText", WORD_SHOWN_TIME, &GameControllerTable::hideText);
}

void GameControllerTable::hideText() {
    auto& tweens = eng::Tweens::of(*world());
    if (GameObject* camera = mainCamera()) tweens.moveY(camera, 0, SHOW_TIME);
    if (textWord) textWord->gameObject()->setActive(false);
    // With the toy gone there is no tween whose completion could release the lock, so it is
    // released here.
    if (!lastToy) {
        isShowToy = false;
        return;
    }
    Ref<GameControllerTable> self(this);
    // The lock opens when the shrinking ends, not when the flight started by reset ends. Both take
    // 0.45 s; if RESET_TIME grew beyond SHOW_TIME, a new show could begin with this toy still in
    // the air.
    tweens.scale(lastToy->gameObject(), TOY_SCALE, SHOW_TIME)->onComplete([self] {
        if (!self) return;
        self->lowerShownToy();
        self->isShowToy = false;
    });
    lastToy->reset();
}

void GameControllerTable::lowerShownToy() {
    if (lastToy && lastToy->skeleton) lastToy->skeleton->sortingOrder = lastToySortingOrder_;
}

// Does by hand what the killed tweens and the cancelled hideText would have done, without motion.
// Outside a show it changes nothing, so Exit may call it freely.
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
        // Only the height goes back to 0, the level hideText also returns to; x and z were not
        // touched by the show.
        camera->transform()->setPosition({p.x, 0, p.z});
    }
    if (textWord) textWord->gameObject()->setActive(false);
    isShowToy = false;
}

// May give null, so each caller tests the result and runs the show without camera motion.
GameObject* GameControllerTable::mainCamera() const {
    eng::Camera* camera = eng::Camera::main();
    return camera ? camera->gameObject() : nullptr;
}
