// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "shell/ClassWideState.h"

#include "Model/MultilanguageManager.h"
#include "Model/MultilanguageSounds.h"
#include "Model/MultilanguageStrings.h"
#include "Model/MusicManager.h"
#include "input/ButtonWorld.h"
#include "input/TouchHandlerExtended.h"
#include "input/TouchHandlerInterface.h"
#include "minigames/hint/HeldOnTop.h"
#include "minigames/rack/GameControllerCashRegister.h"
#include "shell/Game.h"
#include "shell/GameControllerPractice.h"
#include "shell/GameModel.h"
#include "camera/GameData.h"
#include "shell/MainModel.h"

namespace toyshop {

// Calls resetForTests on each class listed here, one after another, so that a caller needs a
// single call to reset them together. It keeps no state of its own, tests no condition and returns
// nothing. A class that gains class-wide state has to be added by hand, with its header and its
// own resetForTests, or this function will pass it by.
void resetClassWideState() {
    GameControllerCashRegister::resetForTests();
    Game::resetForTests();
    GameModel::resetForTests();
    GameControllerPractice::resetForTests();
    MainModel::resetForTests();
    GameData::resetForTests();
    ButtonWorld::resetForTests();
    HeldOnTop::resetForTests();
    TouchHandlerExtended::resetForTests();
    TouchHandlerInterface::resetForTests();
    Model::MultilanguageManager::resetForTests();
    Model::MultilanguageStrings::resetForTests();
    Model::MultilanguageSounds::resetForTests();
    Model::MusicManager::resetForTests();
}

}  // namespace toyshop
