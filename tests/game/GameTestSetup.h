// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
// Every test of the game starts from a new world: the class-wide state the game keeps across
// scenes is put back as at program start, and the engine's services are made in their order.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Model/MultilanguageManager.h"
#include "Model/MultilanguageSounds.h"
#include "Model/MultilanguageStrings.h"
#include "Model/MusicManager.h"
#include "app/Services.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneReader.h"
#include "input/ButtonWorld.h"
#include "minigames/rack/GameControllerCashRegister.h"
#include "shell/Game.h"
#include "camera/GameData.h"
#include "shell/ClassWideState.h"
#include "shell/MainModel.h"

inline void startGameWorld(eng::World&) {
    toyshop::resetClassWideState();
    eng::AudioLog::clear();
}

// The real main screen, built into the world as the game builds it; false when its file is missing.
inline bool buildMainScene(eng::World& w) {
    auto text = eng::Assets::instance().text("scenes/Main");
    EXPECT_TRUE(text.has_value()) << "scenes/Main is missing";
    if (!text) return false;
    eng::SceneReader::build(w, eng::SceneReader::parse(*text, "Main"), "Main");
    return true;
}

// Each error the game logged during the test fails it, with the error's own words.
inline void expectNoErrorsLogged() {
    for (auto& e : eng::Log::entries()) EXPECT_LT(e.level, eng::LogLevel::Error) << e.message;
}
