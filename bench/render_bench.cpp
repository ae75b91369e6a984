// Frame cost of drawing 1,000 sprites with the software renderer at 1920x1080: still, turning
// (the rotated copy path), and the first frame that rasterises every SVG.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Engine.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> spriteNames() {
    std::vector<std::string> names;
    fs::path dir = fs::path(TOYSHOP_SOURCE_RESOURCES) / "Model/sprites";
    for (auto& e : fs::recursive_directory_iterator(dir))
        if (e.path().extension() == ".svg")
            names.push_back(fs::relative(e.path(), fs::path(TOYSHOP_SOURCE_RESOURCES) / "Model").replace_extension().string());
    return names;
}

struct Scene {
    eng::HeadlessPlatform platform;
    eng::Engine engine;
    std::vector<eng::SpriteRenderer*> sprites;

    Scene() : platform(options()), engine(platform) {
        eng::Log::setEcho(false);
        eng::Assets::instance().setRoot(TOYSHOP_SOURCE_RESOURCES);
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
            r->sprite = pictures[static_cast<size_t>(i) % pictures.size()];
            r->transform()->setPosition({eng::Random::range(-9.0f, 9.0f), eng::Random::range(-5.0f, 5.0f), 0});
            r->transform()->setLocalScale({0.6f, 0.6f, 1});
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
    for (auto _ : state) scene.engine.frame();
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Draw1000Sprites)->Unit(benchmark::kMillisecond);

void BM_Draw1000TurningSprites(benchmark::State& state) {
    Scene scene;
    scene.engine.frame();
    float angle = 0;
    for (auto _ : state) {
        angle += 3;
        for (auto* r : scene.sprites) r->transform()->setLocalEulerAngles({0, 0, angle});
        scene.engine.frame();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Draw1000TurningSprites)->Unit(benchmark::kMillisecond);

void BM_FirstFrameRasterisesEverySvg(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        eng::Assets::instance().clearCache();
        Scene scene;
        state.ResumeTiming();
        scene.engine.frame();
    }
}
BENCHMARK(BM_FirstFrameRasterisesEverySvg)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
