// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

// Cost of the tween phase with 10,000 running tweens, and of making and finishing tweens.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Engine.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int TWEENS = 10000;
constexpr float FRAME = 1.0f / 60.0f;

// 10,000 objects sliding back and forth for ever, each on its own ease: one tween phase a frame.
void BM_TweenPhase10000Moves(benchmark::State& state) {
    eng::Log::setEcho(false);
    eng::World world;
    auto& tweens = world.addService<eng::Tweens>();
    for (int i = 0; i < TWEENS; ++i) {
        auto* obj = world.createObject("Tweened");
        tweens.moveLocal(obj, {1, 2, 0}, 0.5f + 0.0001f * static_cast<float>(i))
            ->setEase(static_cast<eng::Ease>(i % 11))
            ->setLoops(-1, eng::LoopType::Yoyo);
    }
    for (auto _ : state) tweens.onTweens(FRAME);
    state.SetItemsProcessed(state.iterations() * TWEENS);
}
BENCHMARK(BM_TweenPhase10000Moves)->Unit(benchmark::kMicrosecond);

// The same number of float tweens through a setter, the cheapest kind.
void BM_TweenPhase10000Values(benchmark::State& state) {
    eng::Log::setEcho(false);
    eng::World world;
    auto& tweens = world.addService<eng::Tweens>();
    static float sink[TWEENS];
    for (int i = 0; i < TWEENS; ++i)
        tweens.value(0, 1, 1, [i](float v) { sink[i] = v; })->setLoops(-1, eng::LoopType::Restart);
    for (auto _ : state) tweens.onTweens(FRAME);
    benchmark::DoNotOptimize(sink[0]);
    state.SetItemsProcessed(state.iterations() * TWEENS);
}
BENCHMARK(BM_TweenPhase10000Values)->Unit(benchmark::kMicrosecond);

// Whole frames of the headless engine while 10,000 scale tweens run on 10,000 objects.
void BM_Frame10000ScaleTweens(benchmark::State& state) {
    eng::Log::setEcho(false);
    eng::HeadlessPlatform platform({});
    eng::Engine engine(platform);
    auto& tweens = engine.world().addService<eng::Tweens>();
    for (int i = 0; i < TWEENS; ++i) {
        auto* obj = engine.world().createObject("Tweened");
        tweens.scale(obj, 1.1f, 0.75f)->setEase(eng::Ease::OutElastic)->setLoops(-1, eng::LoopType::Yoyo);
    }
    for (auto _ : state) engine.frame();
    state.SetItemsProcessed(state.iterations() * TWEENS);
}
BENCHMARK(BM_Frame10000ScaleTweens)->Unit(benchmark::kMicrosecond);

// Making 10,000 short tweens and running them until they have all completed and gone.
void BM_Make10000TweensAndFinishThem(benchmark::State& state) {
    eng::Log::setEcho(false);
    eng::World world;
    auto& tweens = world.addService<eng::Tweens>();
    std::vector<eng::GameObject*> objects;
    for (int i = 0; i < TWEENS; ++i) objects.push_back(world.createObject("Tweened"));
    for (auto _ : state) {
        for (auto* obj : objects) tweens.moveX(obj, 3, 0.1f);
        while (tweens.count() > 0) tweens.onTweens(FRAME);
    }
    state.SetItemsProcessed(state.iterations() * TWEENS);
}
BENCHMARK(BM_Make10000TweensAndFinishThem)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
