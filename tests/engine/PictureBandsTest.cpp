// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

// Big pictures rasterised ahead in bands on several threads, and a background scene load that
// switches in once the pictures it shows are made while the workers go on with the ones it hides.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "TestWorld.h"
#include "engine/assets/Sprite.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRaster.h"
#include "engine/scene/SceneManager.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// How two pictures of the same size differ: the share of pixels that differ at all and the mean
// difference of a channel. Null when the sizes differ. A band's curves are flattened from
// coordinates moved by the band's top, which moves an edge by up to a fifth of a pixel here and
// there; a band drawn a row off or at another scale differs along every edge and gradient.
struct Difference {
    double pixels = 0, mean = 0;
};
std::optional<Difference> differenceOf(SDL_Surface* a, SDL_Surface* b) {
    if (!a || !b || a->w != b->w || a->h != b->h) return std::nullopt;
    SDL_Surface* ca = SDL_ConvertSurfaceFormat(a, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_Surface* cb = SDL_ConvertSurfaceFormat(b, SDL_PIXELFORMAT_RGBA32, 0);
    Difference d;
    long differing = 0, sum = 0;
    for (int y = 0; y < a->h; ++y) {
        auto* ra = static_cast<const uint8_t*>(ca->pixels) + y * ca->pitch;
        auto* rb = static_cast<const uint8_t*>(cb->pixels) + y * cb->pitch;
        for (int x = 0; x < a->w; ++x) {
            bool differs = false;
            for (int c = 0; c < 4; ++c) {
                int delta = std::abs(int(ra[x * 4 + c]) - int(rb[x * 4 + c]));
                sum += delta;
                differs = differs || delta > 0;
            }
            differing += differs;
        }
    }
    SDL_FreeSurface(ca);
    SDL_FreeSurface(cb);
    d.pixels = double(differing) / (double(a->w) * a->h);
    d.mean = double(sum) / (4.0 * a->w * a->h);
    return d;
}

std::shared_ptr<Sprite> spriteOf(const fs::path& file, float w, float h) {
    auto s = std::make_shared<Sprite>();
    s->name = file.stem().string();
    s->file = file.string();
    s->width = w;
    s->height = h;
    return s;
}

// Rasterises every band of the picture, each on a thread of its own, all at once.
bool inBands(const std::shared_ptr<Sprite>& s, float density, int bands) {
    std::vector<std::thread> team;
    std::atomic<int> failed{0};
    for (int b = 0; b < bands; ++b)
        team.emplace_back([&, b] {
            if (!SpriteRaster::prepareBand(s, density, b, bands)) ++failed;
            SpriteRaster::workerDone();
        });
    for (auto& t : team) t.join();
    SpriteRaster::endBands(*s);
    return failed == 0;
}

struct PictureBandsTest : ::testing::Test {
    fs::path root;
    void SetUp() override {
        root = fs::temp_directory_path() / ("toyshop-bands-" + std::to_string(::getpid()));
        fs::create_directories(root / "Model/sprites");
        fs::create_directories(root / "Model/scenes");
    }
    void TearDown() override {
        SpriteRaster::dropUnusedPrepared(-1);
        Assets::instance().setRoot(TOYSHOP_SOURCE_RESOURCES);
        fs::remove_all(root);
    }
    // A 400x300 screen of this test's resources seen by a main camera 2 units high: 150 texture
    // pixels to the unit, 1.5 to the design pixel.
    std::unique_ptr<TestWorld> screen() {
        auto tw = std::make_unique<TestWorld>(TestWorld::screen(400, 300, true));
        Assets::instance().setRoot(root.string());
        auto* cam = tw->create("Cam");
        cam->setTag("MainCamera");
        cam->addComponent<Camera>()->orthographicSize = 1;
        return tw;
    }
    // Loads scene Next in the background, frames paced as a screen paces them (pixels made ahead
    // and not drawn within 600 frames are let go), until it has switched in.
    Operation loadNext(TestWorld& tw, bool exact) {
        auto& scenes = SceneManager::of(tw.world());
        scenes.setExactLoads(exact);
        Operation op = scenes.loadSceneAsync("Next");
        while (scenes.currentScene() != "Next") {
            tw.frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return op;
    }
    fs::path write(const std::string& name, const std::string& text) {
        fs::path f = root / "Model/sprites" / (name + ".svg");
        std::ofstream(f) << text;
        return f;
    }
};

// Shapes that cross every band's edge: a gradient, a circle, a stroked curve and a shape partly
// outside the frame.
const char* const BODY = R"svg(<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#FFF4E1"/><stop offset="1" stop-color="#3A7BD5"/></linearGradient></defs>
<rect x="10" y="-20" width="280" height="190" rx="24" fill="url(#g)"/>
<circle cx="150" cy="110" r="83" fill="#E94B3C" fill-opacity="0.8"/>
<path d="M 5 195 Q 150 -40 295 195" fill="none" stroke="#222" stroke-width="9"/>
<ellipse cx="60" cy="60" rx="40" ry="22" fill="#7CC242"/>)svg";

TEST_F(PictureBandsTest, APictureMadeInBandsLooksAsItDoesMadeWhole) {
    struct Case {
        const char* what;
        std::string root;  // the <svg> element's start tag
        float density;
        int bands;
    };
    const std::string ns = R"(xmlns="http://www.w3.org/2000/svg")";
    const std::vector<Case> cases = {
        {"plain frame", "<svg " + ns + R"( width="300" height="200" viewBox="0 0 300 200">)", 1.37f, 5},
        {"frame in px, box moved, attributes in another order",
         "<svg " + ns + "\n  viewBox='-20 10 300 200' height=\"200px\" width=\"300px\">", 0.9f, 3},
        {"box twice the size", "<svg " + ns + R"( width="300" height="200" viewBox="0 0 600 400">)", 1.0f, 4},
        {"more bands than rows", "<svg " + ns + R"( width="300" height="200" viewBox="0 0 300 200">)", 0.02f, 8},
        // Not cut: made whole by the first band, the others do nothing.
        {"no viewBox", "<svg " + ns + R"( width="300" height="200">)", 1.0f, 3},
        {"a stretched box", "<svg " + ns + R"( width="300" height="200" viewBox="0 0 300 300">)", 1.0f, 3},
        {"an aspect rule", "<svg " + ns + R"( width="300" height="200" viewBox="0 0 300 200" preserveAspectRatio="none">)",
         1.0f, 3},
        {"a size in ems", "<svg " + ns + R"( width="30em" height="20em" viewBox="0 0 300 200">)", 1.0f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::path file = write("picture", c.root + BODY + "</svg>");
        auto whole = spriteOf(file, 300, 200);
        auto banded = spriteOf(file, 300, 200);
        ASSERT_TRUE(SpriteRaster::prepare(whole, c.density));
        ASSERT_TRUE(inBands(banded, c.density, c.bands));
        ASSERT_NE(banded->prepared, nullptr);
        EXPECT_EQ(banded->preparedDensity, whole->preparedDensity);
        EXPECT_EQ(banded->preparedOpaque, whole->preparedOpaque);
        auto d = differenceOf(whole->prepared.get(), banded->prepared.get());
        ASSERT_TRUE(d) << whole->prepared->w << "x" << whole->prepared->h << " against " << banded->prepared->w << "x"
                       << banded->prepared->h;
        EXPECT_LE(d->pixels, 0.05);
        EXPECT_LE(d->mean, 2.5);
    }
}

TEST_F(PictureBandsTest, TheGamesArtMadeInBandsLooksAsItDoesMadeWhole) {
    // At the main screen's density on a 1080-pixel-high screen, in more bands than it would get.
    int checked = 0;
    for (auto& entry : fs::recursive_directory_iterator(fs::path(TOYSHOP_SOURCE_RESOURCES))) {
        if (entry.path().extension() != ".svg") continue;
        Assets::instance().setRoot(TOYSHOP_SOURCE_RESOURCES);
        fs::path name = fs::relative(entry.path(), fs::path(TOYSHOP_SOURCE_RESOURCES)).replace_extension();
        auto shared = Assets::instance().sprite(name.string());
        if (!shared || !(shared->width > 0)) continue;
        SCOPED_TRACE(entry.path().string());
        auto whole = spriteOf(entry.path(), shared->width, shared->height);
        auto banded = spriteOf(entry.path(), shared->width, shared->height);
        ASSERT_TRUE(SpriteRaster::prepare(whole, 1.08f));
        ASSERT_TRUE(inBands(banded, 1.08f, 4));
        ASSERT_NE(banded->prepared, nullptr);
        auto d = differenceOf(whole->prepared.get(), banded->prepared.get());
        ASSERT_TRUE(d);
        EXPECT_LE(d->pixels, 0.05);
        EXPECT_LE(d->mean, 2.5);
        ++checked;
    }
    EXPECT_GT(checked, 50);
}

TEST_F(PictureBandsTest, APictureWhoseFileIsGoneIsLeftToTheDraw) {
    // The file went between the scene's check and the rasterising.
    auto gone = spriteOf(root / "Model/sprites/gone.svg", 300, 200);
    EXPECT_FALSE(inBands(gone, 1.0f, 3));
    EXPECT_EQ(gone->prepared, nullptr);
}

TEST_F(PictureBandsTest, ASceneSwitchesInWithWhatItShowsMadeAndTheRestFollows) {
    std::string big = R"(<svg xmlns="http://www.w3.org/2000/svg" width="1200" height="900" viewBox="0 0 1200 900">)" +
                      std::string(BODY) + "</svg>";
    write("shown", big);
    write("hidden", big);
    std::ofstream(root / "Model/scenes/Next.json") << R"({"objects": [
        {"name": "Cam", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "orthographicSize": 1}]},
        {"name": "Shown", "components": [{"type": "SpriteRenderer", "sprite": "sprites/shown"}]},
        {"name": "Panel", "active": false, "children": [
            {"name": "Card", "components": [{"type": "SpriteRenderer", "sprite": "sprites/hidden"}]}]}
    ]})";
    for (bool exact : {true, false}) {
        SCOPED_TRACE(exact ? "exact loads" : "loads as in play");
        auto world = screen();
        TestWorld& tw = *world;
        auto& scenes = SceneManager::of(tw.world());
        Operation op = loadNext(tw, exact);
        EXPECT_TRUE(op->done && !op->failed);
        auto shown = Assets::instance().sprite("sprites/shown");
        auto hidden = Assets::instance().sprite("sprites/hidden");
        ASSERT_NE(shown->prepared, nullptr) << "what the scene shows is made before it switches in";
        EXPECT_EQ(shown->prepared->w, 1800);  // 150 texture pixels to the unit
        const SceneManager::LoadTimes& times = scenes.lastLoadTimes();  // waits for the rest
        ASSERT_NE(hidden->prepared, nullptr) << "what it hides is made right after";
        EXPECT_EQ(hidden->prepared->w, 1800);
        EXPECT_GT(std::count_if(times.pictures.begin(), times.pictures.end(), [](auto& p) { return p.bands > 1; }), 0);
        EXPECT_GE(times.switchStart, times.shownReady);
        tw.frames(1);
        EXPECT_EQ(shown->prepared, nullptr) << "taken by the first draw";
        EXPECT_EQ(shown->textureWidth, 1800);
        EXPECT_EQ(Log::count(LogLevel::Error), 0);
        SpriteRaster::dropUnusedPrepared(-1);
    }
}

TEST_F(PictureBandsTest, AWorldEndingWhileTheHiddenPicturesAreMadeWaitsForItsWorkers) {
    std::string big = R"(<svg xmlns="http://www.w3.org/2000/svg" width="1200" height="900" viewBox="0 0 1200 900">)" +
                      std::string(BODY) + "</svg>";
    std::string objects;
    for (int i = 0; i < 12; ++i) {
        write("card" + std::to_string(i), big);
        objects += R"(, {"name": "Card)" + std::to_string(i) + R"(", "active": false, "components": [
            {"type": "SpriteRenderer", "sprite": "sprites/card)" + std::to_string(i) + R"("}]})";
    }
    std::ofstream(root / "Model/scenes/Next.json") << R"({"objects": [
        {"name": "Cam", "tag": "MainCamera", "components": [{"type": "Camera", "orthographicSize": 1}]})" +
                                                           objects + "]}";
    loadNext(*screen(), false);  // the world goes while its workers may still be at the cards
    EXPECT_EQ(SpriteRaster::picturesInBands(), 0u) << "nothing half made is kept";
    SpriteRaster::dropUnusedPrepared(-1);
    EXPECT_EQ(SpriteRaster::preparedCount(), 0u);
}

}  // namespace
