// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "shell/GameModel.h"

#include "Model/MultilanguageManager.h"
#include "input/TouchHandlerExtended.h"

TOYSHOP_REGISTER(GameModel)

void GameModel::describe(eng::Fields<GameModel>& f) {
    // The casts pick one of the two selectGame overloads.
    f.op("selectGame", static_cast<void (GameModel::*)(int)>(&GameModel::selectGame));
    f.op("selectGameByName", static_cast<void (GameModel::*)(const std::string&)>(&GameModel::selectGame));
    f.op("backGame", &GameModel::backGame);
}

void GameModel::start() {
    // A parent's language choice holds here too; otherwise the language stays as it is.
    if (auto* languages = Model::MultilanguageManager::instance.get()) languages->startScreen(std::nullopt);
    gameControllers.clear();
    for (int i = 0; i < gameObject()->childCount(); ++i)
        gameControllers.emplace_back(gameObject()->child(i)->getComponent<MinigameBaseController>());
    selectGame(MINIGAME_MAIN);
    TouchHandlerExtended::Init();
}

bool GameModel::validIndex(int index) const {
    if (index >= 0 && index < static_cast<int>(gameControllers.size()) && gameControllers[static_cast<size_t>(index)])
        return true;
    eng::Log::error(gameObject()->path() + ": GameModel: no minigame controller on child " + std::to_string(index) +
                    " of " + std::to_string(gameControllers.size()));
    return false;
}

void GameModel::run(int index) {
    if (actualGameController) actualGameController->Exit();
    actualGameController = gameControllers[static_cast<size_t>(index)];
    actualGameController->Init();
}

void GameModel::selectGame(int index) {
    // The selection outlives the screen: a host of a screen loaded again has nothing running yet,
    // so it starts the minigame even when the class-wide index already names it.
    if (index == game && actualGameController) return;
    if (!validIndex(index)) return;
    // Starting the same index again on a new host leaves lastGame alone; otherwise it would name
    // the current game.
    if (index != game) {
        lastGame = game;
        game = index;
    }
    run(index);
}

void GameModel::selectGame(const std::string& controllerName) {
    for (size_t i = 0; i < gameControllers.size(); ++i) {
        if (gameControllers[i] && gameControllers[i]->gameObject()->name() == controllerName) {
            selectGame(static_cast<int>(i));
            return;
        }
    }
    eng::Log::warning(gameObject()->path() + ": GameModel: no minigame named " + controllerName);
}

void GameModel::backGame() {
    if (lastGame == -1 || !validIndex(lastGame)) return;
    // Swapping makes going back reversible: game 2 with lastGame 0 becomes game 0 with lastGame 2,
    // and a second call returns to 2.
    std::swap(game, lastGame);
    run(game);
}
