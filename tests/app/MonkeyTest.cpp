// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/Monkey.h"
#include "app/Services.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/platform/Engine.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/scene/SceneManager.h"
#include "motion/ModalAnimation.h"
#include "shell/ClassWideState.h"

namespace {

// The main screen as the game starts it for the monkey.
struct MonkeyWorld {
    std::string dir = (std::filesystem::temp_directory_path() / ("toyshop-monkey-" + std::to_string(::getpid()))).string();
    eng::HeadlessPlatform platform{[this] {
        eng::HeadlessPlatform::Options o;
        o.dataDir = dir;
        return o;
    }()};
    eng::Engine engine{platform};
    MonkeyWorld() {
        toyshop::resetClassWideState();
        eng::Assets::instance().setRoot(TOYSHOP_SOURCE_RESOURCES);
        toyshop::installServices(engine.world());
        auto& scenes = eng::SceneManager::of(engine.world());
        scenes.loadSceneList();
        scenes.setExactLoads(true);
        scenes.loadSceneNow("Main");
    }
    ~MonkeyWorld() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

bool saysAChildOpenedThePanel(const toyshop::Monkey& m) {
    auto& f = m.summary().failures;
    return std::any_of(f.begin(), f.end(), [](const std::string& s) { return s.find("parents' panel") != std::string::npos; });
}

}  // namespace

// A small child must never get past the gate: the child's monkey fails a run in which the parents'
// panel opens, and counts the opening; the grown-up's opens it itself and goes on.
TEST(MonkeyTest, AChildsRunFailsWhenTheParentsPanelOpensAndAGrownUpsRunDoesNot) {
    eng::Log::setEcho(false);
    for (bool grownUp : {false, true}) {
        SCOPED_TRACE(grownUp ? "grown-up" : "child");
        MonkeyWorld w;
        w.engine.frame();
        eng::GameObject* panel = w.engine.world().findAny("UI/ParentsPanel");
        ASSERT_NE(panel, nullptr);
        ModalAnimation::showPanel(panel);
        toyshop::Monkey monkey(w.engine, 7, 0, grownUp);
        int code = monkey.run(30.0f);
        EXPECT_GE(monkey.summary().panelOpenings, 1);
        EXPECT_EQ(saysAChildOpenedThePanel(monkey), !grownUp);
        if (grownUp) {
            EXPECT_EQ(code, 0);
            EXPECT_GE(monkey.summary().visits, 1);
            EXPECT_GE(monkey.summary().gateOpenings, 1);
        } else {
            EXPECT_EQ(code, 1);
        }
        eng::Log::clear();
    }
    eng::Log::setEcho(true);
}
