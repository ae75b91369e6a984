// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

// A scene file: parsed, built into a fresh world with every engine service and game component,
// and run for a few frames so that what the components do with the loaded fields runs too.
#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "Model/MultilanguageManager.h"
#include "Model/MultilanguageSounds.h"
#include "Model/MultilanguageStrings.h"
#include "Model/MusicManager.h"
#include "app/Services.h"
#include "engine/core/Random.h"
#include "engine/platform/Engine.h"
#include "engine/scene/SceneReader.h"
#include "minigames/rack/GameControllerCashRegister.h"
#include "shell/ClassWideState.h"
#include "shell/Game.h"
#include "camera/GameData.h"

namespace {

void resetGame() { toyshop::resetClassWideState(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool rooted = [] {
        eng::Assets::instance().setRoot(TOYSHOP_SOURCE_RESOURCES);  // sprites, clips and skeletons it names
        return true;
    }();
    (void)rooted;
    fuzz::quietLog();
    resetGame();
    eng::Random::seed(0);
    {
        eng::Engine engine(fuzz::platform());
        toyshop::installServices(engine.world());
        nlohmann::json doc = eng::SceneReader::parse(fuzz::text(data, size), "fuzz");
        if (!doc.is_null()) {
            eng::SceneReader::build(engine.world(), doc, "fuzz");
            for (int i = 0; i < 5; ++i) engine.frame();
        }
    }
    resetGame();
    return 0;
}
