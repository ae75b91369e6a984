// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "shell/GameControllerPractice.h"

#include <numeric>
#include <vector>

#include "minigames/market/GameControllerMarket.h"
#include "minigames/rack/GameControllerCashRegister.h"
#include "minigames/table/GameControllerTable.h"
#include "shell/GameModel.h"

using eng::GameObject;

TOYSHOP_REGISTER(GameControllerPractice)

void GameControllerPractice::describe(eng::Fields<GameControllerPractice>& f) {
    MinigameBaseController::describe(f);
    f("articleCount", &GameControllerPractice::articleCount);
    f("audioClipChoose", &GameControllerPractice::audioClipChoose);
    f("audioSourceClick", &GameControllerPractice::audioSourceClick);
    f.op("playGame", &GameControllerPractice::playGame);
    f.op("back", &GameControllerPractice::back);
}

void GameControllerPractice::fillCart(int articleCount) {
    using Rack = GameControllerCashRegister;
    std::vector<int> ids(static_cast<size_t>(std::max(articleCount, 0)));
    std::iota(ids.begin(), ids.end(), 0);
    Rack::clotheSequence.fill(-1);
    for (size_t i = 0; i < Rack::clotheSequence.size() && i < ids.size(); ++i) {
        size_t pick = i + static_cast<size_t>(eng::Random::range(0, static_cast<int>(ids.size() - i)));
        std::swap(ids[i], ids[pick]);
        Rack::clotheSequence[i] = ids[i];
    }
    Rack::clotheSequenceCopy = Rack::clotheSequence;
    std::string cart;
    for (int id : Rack::clotheSequence)
        if (id != -1) cart += (cart.empty() ? "" : ", ") + std::to_string(id);
    eng::Log::info("practice: a cart of articles " + cart);
}

void GameControllerPractice::Init() {
    setActive(true);
    if (startOn.empty()) return;
    // The screen has just loaded behind its curtain: the named minigame starts on the next frame,
    // once every object of the screen has started.
    std::string name = std::move(startOn);
    startOn.clear();
    eng::Ref<GameControllerPractice> self(this);
    invoke("startOn", 0, [self, name] {
        if (self) self->playGame(name);
    });
}

void GameControllerPractice::Exit() {
    cancelInvoke("startOn");
    setActive(false);
}

GameModel* GameControllerPractice::host() const {
    GameObject* parent = gameObject()->parent();
    GameModel* model = parent ? parent->getComponent<GameModel>() : nullptr;
    if (!model) eng::Log::error(gameObject()->path() + ": GameControllerPractice: its parent has no GameModel");
    return model;
}

void GameControllerPractice::playGame(const std::string& controllerName) {
    GameModel* model = host();
    if (!model) return;
    GameObject* target = nullptr;
    for (auto& controller : model->gameControllers)
        if (controller && controller->gameObject()->name() == controllerName) {
            target = controller->gameObject();
            break;
        }
    if (!target) {
        eng::Log::warning(gameObject()->path() + ": GameControllerPractice: no minigame named " + controllerName);
        return;
    }
    // The checkout always gets a fresh cart; the table shows the last one when there is one.
    const bool cartEmpty = GameControllerCashRegister::clotheSequenceCopy[0] == -1;
    if (target->getComponent<GameControllerMarket>() ||
        (target->getComponent<GameControllerTable>() && cartEmpty))
        fillCart(articleCount);
    click();
    model->selectGame(controllerName);
}

void GameControllerPractice::back() {
    GameModel* model = host();
    if (!model) return;
    click();
    int self = 0;
    while (self < model->gameObject()->childCount() && model->gameObject()->child(self) != gameObject()) ++self;
    // A minigame opened from the choice goes back to it; one the minigame before handed over to
    // (the table after paying) goes to the choice too, not back into a checkout with an empty cart.
    if (GameModel::lastGame == self) model->backGame();
    else model->selectGame(self);
}

void GameControllerPractice::click() {
    if (!audioSourceClick || !audioClipChoose) return;
    audioSourceClick->setClip(audioClipChoose);
    audioSourceClick->play();
}
