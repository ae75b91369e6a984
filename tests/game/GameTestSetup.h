#pragma once
// Every test of the game starts from a new world: the class-wide state the game keeps across
// scenes is put back as at program start, and the engine's services are made in their order.
#include "Model/MultilanguageManager.h"
#include "Model/MultilanguageSounds.h"
#include "Model/MultilanguageStrings.h"
#include "Model/MusicManager.h"
#include "app/Services.h"
#include "engine/audio/AudioSource.h"
#include "input/ButtonWorld.h"
#include "minigames/rack/GameControllerCashRegister.h"
#include "shell/Game.h"
#include "shell/GameData.h"
#include "shell/MainModel.h"

inline void startGameWorld(eng::World&) {
    GameControllerCashRegister::resetForTests();
    Game::resetForTests();
    MainModel::resetForTests();
    GameData::resetForTests();
    ButtonWorld::resetForTests();
    Model::MultilanguageManager::resetForTests();
    Model::MultilanguageStrings::resetForTests();
    Model::MultilanguageSounds::resetForTests();
    Model::MusicManager::resetForTests();
    eng::AudioLog::clear();
}
