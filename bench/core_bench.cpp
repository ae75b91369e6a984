// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

// Frame cost of the object model and the cost of loading the main scene.
#include <benchmark/benchmark.h>

#include "app/Services.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/platform/Engine.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/scene/SceneManager.h"

namespace {

// Times whole engine frames on a headless platform, first with a thousand objects that each turn a
// little in every update, then with the main scene loaded afresh and run for one frame. Each
// benchmark sets up its own platform and engine ahead of its timed loop.
struct Spinner : eng::Component {
    float angle = 0;
    void update() override {
        angle += 90.0f * world()->deltaTime();
        transform()->setLocalEulerAngles({0, 0, angle});
    }
};

void BM_FrameWith1000UpdatingObjects(benchmark::State& state) {
    eng::Log::setEcho(false);
    eng::HeadlessPlatform platform({});
    eng::Engine engine(platform);
    for (int i = 0; i < 1000; ++i) engine.world().createObject("o" + std::to_string(i))->addComponent<Spinner>();
    // Run once untimed, so whatever a first frame does for newly created objects stays out of the
    // measurement.
    engine.frame();
    for (auto _ : state) engine.frame();
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FrameWith1000UpdatingObjects)->Unit(benchmark::kMicrosecond);

void BM_LoadMainScene(benchmark::State& state) {
    eng::Log::setEcho(false);
    eng::Assets::instance().setRoot(TOYSHOP_SOURCE_RESOURCES);
    eng::HeadlessPlatform platform({});
    eng::Engine engine(platform);
    toyshop::installServices(engine.world());
    auto& scenes = eng::SceneManager::of(engine.world());
    scenes.loadSceneList();
    for (auto _ : state) {
        scenes.loadSceneNow("Main");
        // Timed together with the load, so one iteration is a load plus one frame of the loaded
        // scene.
        engine.frame();
    }
}
BENCHMARK(BM_LoadMainScene)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
