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
#include "shell/ClassWideState.h"
#include "shell/MainModel.h"

inline void startGameWorld(eng::World&) {
    toyshop::resetClassWideState();
    eng::AudioLog::clear();
}
