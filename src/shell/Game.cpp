// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "shell/Game.h"

#include "Model/MultilanguageManager.h"
#include "shell/MainModel.h"

TOYSHOP_REGISTER(Game)

namespace {
// Counting past the arming count can never come back to it.
constexpr int DEAD_SECRET_CODE = 99;
}  // namespace

void Game::describe(eng::Fields<Game>& f) {
    f.op("selectGame", &Game::selectGame);
    f.op("goToMain", &Game::goToMain);
    f.op("pressSecretCode", &Game::pressSecretCode);
}

void Game::start() {
    // The main screen starts in English, whatever was stored, until a parent chooses a language.
    if (auto* languages = Model::MultilanguageManager::instance.get())
        languages->startScreen(Model::MultilanguageManager::ENG);
    else
        eng::Log::warning(gameObject()->path() + ": Game: no language manager yet; the language stays as it is");
    collectControllers();
    selectGame(MINIGAME_MAIN);
}

void Game::collectControllers() {
    gameControllers.clear();
    for (int i = 0; i < gameObject()->childCount(); ++i)
        gameControllers.emplace_back(gameObject()->child(i)->getComponent<MinigameBaseController>());
}

void Game::selectGame(int index) {
    // The selection outlives the screen: a main screen loaded again has nothing running yet, so
    // it starts the minigame even when the class-wide index already names it.
    if (index == game && actualGameController) return;
    if (index < 0 || index >= static_cast<int>(gameControllers.size()) ||
        !gameControllers[static_cast<size_t>(index)]) {
        eng::Log::error(gameObject()->path() + ": Game.selectGame(" + std::to_string(index) +
                        "): no minigame controller on child " + std::to_string(index) + " of " +
                        std::to_string(gameControllers.size()));
        return;
    }
    game = index;
    if (actualGameController) actualGameController->Exit();
    actualGameController = gameControllers[static_cast<size_t>(index)];
    actualGameController->Init();
}

void Game::pressSecretCode(int code) {
    if (code == 0) {
        ++secretCodeCounter;
        secretCodeReady = secretCodeCounter == SECRET_CODE_PRESSES;
    } else if (code == 1 && secretCodeReady) {
        // The sequence starts over: the next visit takes the whole sequence again, and a lone
        // tap on the corner opens nothing.
        secretCodeCounter = 0;
        secretCodeReady = false;
        openParentalGate();
    } else {
        secretCodeCounter = DEAD_SECRET_CODE;
        secretCodeReady = false;
    }
}

void Game::openParentalGate() {
    if (!MainModel::instance) {
        eng::Log::warning(gameObject()->path() + ": Game: hidden key sequence complete, but there is no main model");
        return;
    }
    MainModel::instance->openParentalGate();
}
