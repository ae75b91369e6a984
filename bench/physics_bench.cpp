// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

// 500 boxes falling onto a floor between two walls: frame cost while they fall and once piled up.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Engine.h"
#include "engine/platform/HeadlessPlatform.h"

namespace {

constexpr int BODIES = 500;
constexpr int FRAMES_OF_FALL = 100;  // two seconds at one fixed step a frame

void wall(eng::World& w, eng::Vec2 at, eng::Vec2 size) {
    auto* obj = w.createObject("Wall");
    obj->transform()->setPosition(at);
    obj->addComponent<eng::BoxCollider2D>()->size = size;
}

struct Pile {
    std::unique_ptr<eng::HeadlessPlatform> platform;
    std::unique_ptr<eng::Engine> engine;

    Pile() {
        eng::HeadlessPlatform::Options o;
        o.step = eng::Physics2D::FIXED_STEP;  // one fixed step per frame
        platform = std::make_unique<eng::HeadlessPlatform>(o);
        engine = std::make_unique<eng::Engine>(*platform);
        eng::World& w = engine->world();
        w.addService<eng::Physics2D>();
        wall(w, {0, -6}, {30, 1});  // the floor, with walls so the pile stays on it
        wall(w, {-14.5f, 14}, {1, 40});
        wall(w, {14.5f, 14}, {1, 40});
        // A 25 x 20 grid of crates, a little apart and a little offset so they topple.
        for (int i = 0; i < BODIES; ++i) {
            auto* crate = w.createObject("Crate");
            float x = -12.5f + static_cast<float>(i % 25) * 1.05f + 0.1f * static_cast<float>((i / 25) % 2);
            float y = -4.0f + static_cast<float>(i / 25) * 1.1f;
            crate->transform()->setPosition({x, y, 0});
            crate->addComponent<eng::BoxCollider2D>()->size = {0.9f, 0.9f};
            crate->addComponent<eng::Rigidbody2D>();
        }
    }
};

void BM_Physics500BodiesFalling(benchmark::State& state) {
    eng::Log::setEcho(false);
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto pile = std::make_unique<Pile>();
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        for (int f = 0; f < FRAMES_OF_FALL; ++f) pile->engine->frame();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        pile.reset();
        state.ResumeTiming();
    }
    // Microseconds per frame (one fixed step each) while the pile falls and collides.
    state.counters["us_per_frame"] = seconds * 1e6 / (static_cast<double>(state.iterations()) * FRAMES_OF_FALL);
}
BENCHMARK(BM_Physics500BodiesFalling)->Unit(benchmark::kMillisecond);

void BM_Physics500BodiesPiledUp(benchmark::State& state) {
    eng::Log::setEcho(false);
    Pile pile;
    // Eight seconds on: the pile stands, a tall stack still creeping here and there.
    for (int f = 0; f < 400; ++f) pile.engine->frame();
    for (auto _ : state) pile.engine->frame();
}
BENCHMARK(BM_Physics500BodiesPiledUp)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
