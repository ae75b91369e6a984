// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

// Frame cost of drawing 1,000 sprites with the software renderer at 1920x1080: still, turning
// (the rotated copy path), flipped and stretched, and the first frame that rasterises every SVG;
// and the whole main screen painted again (the rack waiting) at 1920x1080 and 1024x768.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameBench.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Engine.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftCanvas.h"
#include "engine/render/SpriteRenderer.h"

namespace {

namespace fs = std::filesystem;

// Times frames drawn by the software renderer. The sprite benchmarks share one scene: the SVG
// names found on disk become loaded pictures, and a thousand renderers take them in turn at seeded
// random places. Each benchmark then changes the transforms or marks the world as needing paint,
// so that every timed frame has something to draw. The main-screen benchmark plays the real game
// instead and reports the time itself.
std::vector<std::string> spriteNames() {
    std::vector<std::string> names;
    fs::path dir = fs::path(TOYSHOP_SOURCE_RESOURCES) / "Model/sprites";
    // Names are paths below Model without the extension, so Model/sprites/a/b.svg gives
    // sprites/a/b, the form the sprite lookup is given. The iterator promises no order, so which
    // picture a given sprite gets can differ between file systems.
    for (auto& e : fs::recursive_directory_iterator(dir))
        if (e.path().extension() == ".svg")
            names.push_back(fs::relative(e.path(), fs::path(TOYSHOP_SOURCE_RESOURCES) / "Model").replace_extension().string());
    return names;
}

// The platform is declared before the engine because the engine is built on it and must be
// destroyed first. The sprite pointers don't own their components, which were created through the
// engine's world.
struct Scene {
    eng::HeadlessPlatform platform;
    eng::Engine engine;
    std::vector<eng::SpriteRenderer*> sprites;

    Scene() : platform(options()), engine(platform) {
        eng::Log::setEcho(false);
        eng::Assets::instance().setRoot(TOYSHOP_SOURCE_RESOURCES);
        // A fixed seed puts the sprites at the same places in every run, so that timings can be
        // compared.
        eng::Random::seed(1);
        engine.world().addService<eng::RenderSystem>();
        auto* cam = engine.world().createObject("Cam")->addComponent<eng::Camera>();
        cam->orthographicSize = 5.4f;
        // Items, coins, bills and buttons: the backdrops are one per screen, not a thousand.
        std::vector<std::shared_ptr<eng::Sprite>> pictures;
        for (auto& n : spriteNames())
            if (auto s = eng::Assets::instance().sprite(n); s && s->width <= 400 && s->height <= 400) pictures.push_back(s);
        for (int i = 0; i < 1000; ++i) {
            std::string name = "sprite";
            name += std::to_string(i);
            auto* r = engine.world().createObject(name)->addComponent<eng::SpriteRenderer>();
            // Wraps around the list: with 30 pictures, sprite 31 gets picture 1. At least one
            // picture must have passed the size filter, as the index is taken modulo the list's
            // size.
            r->sprite = pictures[static_cast<size_t>(i) % pictures.size()];
            r->transform()->setPosition({eng::Random::range(-9.0f, 9.0f), eng::Random::range(-5.0f, 5.0f), 0});
            r->transform()->setLocalScale({0.6f, 0.6f, 1});
            // Orders run from 0 to 6 and start over, so sprite 7 is back at 0 and drawing order
            // does not simply follow creation order.
            r->sortingOrder = i % 7;
            sprites.push_back(r);
        }
    }
    static eng::HeadlessPlatform::Options options() {
        eng::HeadlessPlatform::Options o;
        o.width = 1920;
        o.height = 1080;
        o.render = true;
        return o;
    }
};

void BM_Draw1000Sprites(benchmark::State& state) {
    Scene scene;
    scene.engine.frame();
    for (auto _ : state) {
        scene.engine.world().invalidate();  // an unchanged frame is not painted again
        scene.engine.frame();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Draw1000Sprites)->Unit(benchmark::kMillisecond);

void BM_Draw1000TurningSprites(benchmark::State& state) {
    Scene scene;
    scene.engine.frame();
    float angle = 0;
    double turned = 0;
    for (auto _ : state) {
        // The new angle changes the picture by itself, so this loop needs no invalidate call.
        angle += 3;
        for (auto* r : scene.sprites) r->transform()->setLocalEulerAngles({0, 0, angle});
        // Cleared before each frame, because the count read after it is added to a running sum;
        // without this, earlier frames would be counted again.
        eng::SoftCanvas::resetCounters();
        scene.engine.frame();
        turned += static_cast<double>(eng::SoftCanvas::counters().turnedPixels);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    // Screen pixels the turned-picture loop looked at per frame.
    if (state.iterations() > 0) state.counters["turned_kpx"] = turned / static_cast<double>(state.iterations()) / 1000;
}
BENCHMARK(BM_Draw1000TurningSprites)->Unit(benchmark::kMillisecond);

void BM_Draw1000FlippedStretchedSprites(benchmark::State& state) {
    Scene scene;
    // Odd sprites are mirrored by a negative width scale, even ones widened to 0.75. The height
    // scale is 0.5 for both, so neither kind keeps its proportions.
    for (size_t i = 0; i < scene.sprites.size(); ++i)
        scene.sprites[i]->transform()->setLocalScale({i % 2 ? -0.6f : 0.75f, 0.5f, 1});
    scene.engine.frame();
    for (auto _ : state) {
        scene.engine.world().invalidate();
        scene.engine.frame();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Draw1000FlippedStretchedSprites)->Unit(benchmark::kMillisecond);

// The rack waiting, painted whole each frame.
void BM_MainScreenFullRedraw(benchmark::State& state) {
    bench::Game game(false);
    game.platform.resize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!game.play({"wait 1"})) {
        state.SkipWithError("the main screen did not start");
        return;
    }
    game.platform.enableRendering();
    // These frames are drawn untimed, so the first rasterising of the art does not count.
    for (int i = 0; i < 10; ++i) game.frame();
    double paint = 0;
    for (auto _ : state) {
        game.engine.world().invalidate();
        bench::FrameCost c = game.frame();
        paint += c.paintMs;
        // Manual time is given in seconds: a 20 ms frame is reported as 0.02.
        state.SetIterationTime(c.totalMs() / 1000.0);
    }
    state.counters["paint_ms"] = paint / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MainScreenFullRedraw)->Args({1920, 1080})->Args({1024, 768})->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FirstFrameRasterisesEverySvg(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // The cache outlives each scene, so it is emptied before the next one is built; otherwise
        // later iterations could find their pictures already made.
        eng::Assets::instance().clearCache();
        Scene scene;
        state.ResumeTiming();
        scene.engine.frame();
    }
}
BENCHMARK(BM_FirstFrameRasterisesEverySvg)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
