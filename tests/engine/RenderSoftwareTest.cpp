// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <atomic>
#include <thread>

#include "TestWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRaster.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/SceneManager.h"

using eng::Color;
using eng::Component;
using eng::Vec3;

using namespace eng;
namespace fs = std::filesystem;

namespace {

struct Rgb {
    int r, g, b;
};

// Queues full-screen pictures from the drawing pass, as fades do.
class Overlay : public Component {
public:
    struct Item {
        Color color;
        float depth;
    };
    std::vector<Item> items;
    void onDrawPass() override {
        for (auto& i : items) world()->service<RenderSystem>().drawFullScreen(nullptr, i.color, i.depth);
    }
};

// A 200x100 frame seen by a camera at the origin with 50 pixels per unit (x -2..2, y -1..1),
// sprites made for the test in a resources folder of its own.
struct RenderSoftwareTest : ::testing::Test {
    TestWorld tw{TestWorld::screen(200, 100, true)};
    fs::path root;
    Camera* cam = nullptr;

    void SetUp() override {
        root = fs::temp_directory_path() / ("toyshop-render-" + std::to_string(::getpid()));
        fs::create_directories(root / "Model/sprites");
        svg("red", 100, 100, R"(<rect width="100" height="100" fill="#FF0000"/>)");
        svg("white", 100, 100, R"(<rect width="100" height="100" fill="#FFFFFF"/>)");
        // Left half red, right half green.
        svg("halves", 100, 50, R"(<rect width="50" height="50" fill="#FF0000"/><rect x="50" width="50" height="50" fill="#00FF00"/>)");
        fs::create_directories(root / "Model/fonts");
        fs::copy_file(fs::path(TOYSHOP_SOURCE_RESOURCES) / "Model/fonts/Andika-Regular.ttf",
                      root / "Model/fonts/Andika-Regular.ttf");
        Assets::instance().setRoot(root.string());
        auto* o = tw.create("Cam");
        o->transform()->setPosition({0, 0, -10});
        cam = o->addComponent<Camera>();
        cam->orthographicSize = 1;
        cam->backgroundColor = {0, 0, 1, 1};
    }
    void TearDown() override {
        Assets::instance().setRoot(TOYSHOP_SOURCE_RESOURCES);
        fs::remove_all(root);
    }
    void svg(const std::string& name, int w, int h, const std::string& body) {
        std::ofstream(root / "Model/sprites" / (name + ".svg"))
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h << "\" viewBox=\"0 0 "
            << w << " " << h << "\">" << body << "</svg>";
    }
    SpriteRenderer* sprite(const std::string& name, Vec3 at, int order = 0) {
        auto* r = tw.create(name)->addComponent<SpriteRenderer>();
        r->sprite = Assets::instance().sprite("sprites/" + name);
        r->transform()->setPosition(at);
        r->sortingOrder = order;
        return r;
    }
    // Draws a frame, writes it as PNG and reads it back; pixels are SDL's, y from the top.
    SDL_Surface* frame() {
        tw.frames(1);
        std::string png = (root / "frame.png").string();
        EXPECT_TRUE(tw.platform.screenshot(png));
        SDL_Surface* loaded = IMG_Load(png.c_str());
        EXPECT_NE(loaded, nullptr) << IMG_GetError();
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        return s;
    }
    static Rgb at(SDL_Surface* s, int x, int y) {
        auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }
};

void expectColor(Rgb got, Rgb want, const char* where) {
    SCOPED_TRACE(where);
    EXPECT_NEAR(got.r, want.r, 3);
    EXPECT_NEAR(got.g, want.g, 3);
    EXPECT_NEAR(got.b, want.b, 3);
}

}  // namespace

TEST_F(RenderSoftwareTest, ASmallSceneLooksAsItShould) {
    sprite("red", {-1, 0.5f});                                    // pixels 25..75 x, 0..50 y
    sprite("white", {-1, 0.5f}, 1)->color = {0, 1, 0, 1};          // tinted green, on top
    sprite("white", {-1, 0.5f}, 1)->transform()->setLocalScale({0.5f, 0.5f, 1});  // later: on top
    sprite("halves", {1, 0.5f})->flipX = true;                    // green left, red right
    auto* turned = sprite("halves", {0, -0.5f});
    turned->transform()->setLocalEulerAngles({0, 0, 90});         // red (left) half turns down
    auto* mirrored = sprite("halves", {1, -0.5f});
    mirrored->transform()->setLocalScale({-1, 1, 1});             // a negative scale flips too
    mirrored->color = {1, 1, 1, 0.5f};                             // half over the blue background

    SDL_Surface* s = frame();
    ASSERT_NE(s, nullptr);
    expectColor(at(s, 50, 25), {255, 255, 255}, "small white square in the middle of the green");
    expectColor(at(s, 30, 25), {0, 255, 0}, "green square over the red one");
    expectColor(at(s, 50, 75), {0, 0, 255}, "world y below the camera is low on the screen");
    expectColor(at(s, 140, 25), {0, 255, 0}, "flipped: green on the left");
    expectColor(at(s, 160, 25), {255, 0, 0}, "flipped: red on the right");
    expectColor(at(s, 100, 65), {0, 255, 0}, "turned a quarter left: green on top");
    expectColor(at(s, 100, 85), {255, 0, 0}, "turned a quarter left: red below");
    expectColor(at(s, 140, 75), {0, 128, 128}, "mirrored by scale, half transparent green over blue");
    expectColor(at(s, 160, 75), {128, 0, 128}, "mirrored by scale, half transparent red over blue");
    expectColor(at(s, 5, 95), {0, 0, 255}, "background");
    SDL_FreeSurface(s);
}

// Turned pictures must not show stair steps along their edges (the bunting sways all the time),
// while an upright picture at its own size keeps hard, exact edges.
TEST_F(RenderSoftwareTest, TurnedPicturesHaveSoftEdgesUprightOnesStayCrisp) {
    sprite("red", {-1, 0});                                                     // x 25..75
    sprite("red", {1, 0})->transform()->setLocalEulerAngles({0, 0, 30});        // about x 116..184
    SDL_Surface* s = frame();
    ASSERT_NE(s, nullptr);
    auto mixed = [&](int x0, int x1, int y) {
        int n = 0;
        for (int x = x0; x < x1; ++x) {
            Rgb c = at(s, x, y);
            if (c.r > 30 && c.r < 225 && c.b > 30 && c.b < 225) ++n;
        }
        return n;
    };
    expectColor(at(s, 24, 50), {0, 0, 255}, "just left of the upright square");
    expectColor(at(s, 25, 50), {255, 0, 0}, "its first column");
    expectColor(at(s, 74, 50), {255, 0, 0}, "its last column");
    expectColor(at(s, 75, 50), {0, 0, 255}, "just right of it");
    EXPECT_EQ(mixed(0, 100, 50), 0) << "the upright square's edges are exact";
    for (int y : {35, 50, 65}) {
        SCOPED_TRACE("row " + std::to_string(y));
        EXPECT_GE(mixed(100, 200, y), 2) << "the turned square blends into the background at both edges";
    }
    expectColor(at(s, 150, 50), {255, 0, 0}, "the turned square's middle");
    SDL_FreeSurface(s);
}

// See-through pixels of a picture blend over what lies below once, the same on every way a
// picture is drawn: upright at its size, turned, scaled, tinted white or in a colour, faded.
TEST_F(RenderSoftwareTest, SeeThroughPicturesBlendOnceHoweverTheyAreDrawn) {
    svg("halfred", 100, 100, R"(<rect width="100" height="100" fill="#FF0000" fill-opacity="0.5"/>)");
    svg("halfwhite", 100, 100, R"(<rect width="100" height="100" fill="#FFFFFF" fill-opacity="0.5"/>)");
    struct Case {
        const char* what;
        const char* picture;
        float degrees, scale;
        Color tint;
        Rgb want;  // at the picture's middle, over the blue background
    };
    const Case cases[] = {
        {"upright", "halfred", 0, 1, {1, 1, 1, 1}, {128, 0, 128}},
        {"turned", "halfred", 30, 1, {1, 1, 1, 1}, {128, 0, 128}},
        {"scaled", "halfred", 0, 1.5f, {1, 1, 1, 1}, {128, 0, 128}},
        {"turned and faded", "halfred", 30, 1, {1, 1, 1, 0.5f}, {64, 0, 191}},
        {"upright, tinted orange", "halfwhite", 0, 1, {1, 0.5f, 0, 1}, {128, 64, 128}},
        {"turned, tinted orange", "halfwhite", 30, 1, {1, 0.5f, 0, 1}, {128, 64, 128}},
        {"upright, tinted green, faded", "halfwhite", 0, 1, {0, 1, 0, 0.5f}, {0, 64, 191}},
        {"turned, tinted green, faded", "halfwhite", 30, 1, {0, 1, 0, 0.5f}, {0, 64, 191}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Assets::instance().clearCache();
        SpriteRenderer* r = sprite(c.picture, {0, 0});
        r->transform()->setLocalEulerAngles({0, 0, c.degrees});
        r->transform()->setLocalScale({c.scale, c.scale, 1});
        r->color = c.tint;
        SDL_Surface* s = frame();
        ASSERT_NE(s, nullptr);
        expectColor(at(s, 100, 50), c.want, "the middle");
        expectColor(at(s, 5, 5), {0, 0, 255}, "the background");
        SDL_FreeSurface(s);
        tw.world().destroyImmediate(r->gameObject());
    }
}

TEST_F(RenderSoftwareTest, ViewportsClipAndDeeperCamerasDrawLater) {
    auto* inset = tw.create("Inset")->addComponent<Camera>();
    inset->depth = 1;
    inset->viewport = {0.5f, 0, 0.5f, 0.5f};  // the bottom-right quarter
    inset->backgroundColor = {1, 1, 1, 1};
    inset->cullingMask = 0;
    sprite("red", {1.5f, -0.5f});  // under the inset
    sprite("red", {1.5f, 0.5f});   // above it
    SDL_Surface* s = frame();
    ASSERT_NE(s, nullptr);
    expectColor(at(s, 175, 75), {255, 255, 255}, "inset covers the bottom-right quarter");
    expectColor(at(s, 175, 25), {255, 0, 0}, "the main camera's sprite above the inset");
    expectColor(at(s, 95, 75), {0, 0, 255}, "left of the inset");
    SDL_FreeSurface(s);
}

TEST_F(RenderSoftwareTest, FullScreenPicturesLieOverEverythingLowerDepthOnTop) {
    sprite("red", {0, 0});
    auto* o = tw.create("Fades")->addComponent<Overlay>();
    o->items = {{{1, 0, 0, 0.5f}, -1000}, {{0, 1, 0, 1}, 5}};  // queued top first: drawn last anyway
    SDL_Surface* s = frame();
    ASSERT_NE(s, nullptr);
    expectColor(at(s, 100, 50), {128, 128, 0}, "half red over opaque green");
    expectColor(at(s, 5, 5), {128, 128, 0}, "over the background too");
    SDL_FreeSurface(s);
    o->items.clear();
    s = frame();
    expectColor(at(s, 100, 50), {255, 0, 0}, "the queue empties every frame");
    SDL_FreeSurface(s);
}

TEST_F(RenderSoftwareTest, SvgIsRasterisedAtTheSizeDrawnAndAgainOnlyWhenItGrowsMuch) {
    auto* r = sprite("red", {0, 0});
    auto& spr = *r->sprite;
    EXPECT_EQ(spr.width, 100);
    EXPECT_EQ(spr.rasterCount, 0);
    // What the frame that changed the scale draws from, and the texture once the frames a
    // larger one takes have passed.
    struct Step {
        float scale;
        int drawnFrom, side, rasterised;
    };
    const Step steps[] = {
        {1.0f, 50, 50, 1},    // 100 design pixels at 50 pixels per unit: the first draw makes it at once
        {1.2f, 50, 50, 1},    // 60 pixels needed: within a quarter of what is kept
        {2.0f, 50, 100, 2},   // grown by more: the old one scaled up until the crisp one is made
        {0.5f, 100, 100, 2},  // smaller uses the kept texture
        {2.4f, 100, 100, 2},  // 120 needed, still within a quarter of 100
        {2.6f, 100, 130, 3},  // 130 needed: made again at exactly that
    };
    for (auto& st : steps) {
        SCOPED_TRACE(st.scale);
        r->transform()->setLocalScale({st.scale, st.scale, 1});
        tw.frames(1);
        EXPECT_EQ(spr.textureWidth, st.drawnFrom);
        tw.frames(SpriteRaster::GROW_FRAMES - 1);
        EXPECT_EQ(spr.textureWidth, st.drawnFrom) << "swapped before its frame";
        tw.frames(1);
        EXPECT_EQ(spr.textureWidth, st.side);
        EXPECT_EQ(spr.textureHeight, st.side);
        EXPECT_EQ(spr.rasterCount, st.rasterised);
    }
    EXPECT_EQ(SpriteRaster::growing(), 0u);
}

// A picture drawn beyond the texture limit (8192 pixels a side) is made once at the limit, its
// shape kept, and drawn scaled up from it: it never asks for a larger texture again (each frame
// would rasterise it anew and wait for it), and one line names the file.
TEST_F(RenderSoftwareTest, APictureBeyondTheTextureLimitIsMadeOnceAtTheLimitAndSaidOnce) {
    svg("wide", 40000, 100, R"(<rect width="40000" height="100" fill="#FF0000"/>)");
    Log::setEcho(false);
    Log::clear();
    auto* r = sprite("wide", {0, 0});  // 40000 design pixels at 50 pixels a unit: 20000 pixels
    tw.frames(3 * SpriteRaster::GROW_FRAMES + 1);
    auto& spr = *r->sprite;
    EXPECT_EQ(spr.textureWidth, 8192);
    EXPECT_EQ(spr.textureHeight, 21);  // 100 x 8192 / 40000, rounded up: the shape is kept
    EXPECT_EQ(spr.rasterCount, 1);
    EXPECT_EQ(SpriteRaster::growing(), 0u);
    r->transform()->setLocalScale({1.5f, 1.5f, 1});
    tw.frames(3 * SpriteRaster::GROW_FRAMES);
    EXPECT_EQ(spr.rasterCount, 1);
    EXPECT_EQ(Log::count(LogLevel::Warning), 1);
    EXPECT_TRUE(Log::contains("sprites/wide.svg: drawn at 20000 x 50 pixels, beyond the texture limit"));
    Log::clear();
    Log::setEcho(true);
}

// One picture drawn at two sizes in a frame as it grows: every draw of the frame uses one texture
// (so the frame is painted in part, not whole), and the larger size is the one made. A screenshot's
// redraw meanwhile shows what the frame showed, unless it needs the picture larger still.
TEST_F(RenderSoftwareTest, AGrowingPictureKeepsOneTextureAFrameAndScreenshotsShowTheFrame) {
    auto* a = sprite("red", {-1, 0});
    auto* b = sprite("red", {1, 0});
    auto& spr = *a->sprite;
    a->transform()->setLocalScale({0.5f, 0.5f, 1});
    b->transform()->setLocalScale({0.5f, 0.5f, 1});
    tw.frames(2);
    ASSERT_EQ(spr.textureWidth, 25);
    a->transform()->setLocalScale({1.0f, 1.0f, 1});
    b->transform()->setLocalScale({1.6f, 1.6f, 1});
    tw.frames(1);
    EXPECT_EQ(spr.textureWidth, 25);
    EXPECT_FALSE(tw.world().paintedRegion().all) << "no draw of the frame lost its texture to a later one";
    EXPECT_EQ(SpriteRaster::growing(), 1u);
    tw.world().redraw();
    EXPECT_EQ(spr.textureWidth, 25) << "the redraw shows the frame as it was";
    tw.frames(SpriteRaster::GROW_FRAMES);
    EXPECT_EQ(spr.textureWidth, 80);
    EXPECT_EQ(spr.rasterCount, 2) << "one texture made for the growth, at the larger size";

    b->transform()->setLocalScale({2.2f, 2.2f, 1});
    tw.frames(1);
    EXPECT_EQ(spr.textureWidth, 80);
    b->transform()->setLocalScale({3.0f, 3.0f, 1});
    tw.world().redraw();
    EXPECT_EQ(spr.textureWidth, 150) << "a redraw needing more than is on its way makes it at once";
    EXPECT_EQ(SpriteRaster::growing(), 0u);
    tw.frames(SpriteRaster::GROW_FRAMES + 1);
    EXPECT_EQ(spr.textureWidth, 150) << "what the worker made is not taken over a denser texture";
}

TEST_F(RenderSoftwareTest, PicturesRasterisedAheadOnAnotherThreadAreOnlyUploadedWhenDenseEnough) {
    struct Case {
        const char* what;
        float ahead;        // density rasterised ahead; the draw needs 0.5 (50 pixels)
        int side, rasterised;
    };
    const Case cases[] = {
        {"exactly as drawn", 0.5f, 50, 1},
        {"denser than drawn: kept as it is", 0.8f, 80, 1},
        {"a little coarser: within a quarter", 0.42f, 42, 1},
        {"too coarse: drawn again at the real size", 0.3f, 50, 1},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        Assets::instance().clearCache();
        auto* r = sprite("red", {0, 0});
        std::shared_ptr<Sprite> spr = r->sprite;
        bool ok = false;
        std::thread worker([&] {
            ok = SpriteRaster::prepare(spr, c.ahead);
            SpriteRaster::workerDone();
        });
        worker.join();
        EXPECT_TRUE(ok);
        EXPECT_EQ(spr->rasterCount, 0);
        SDL_Surface* s = frame();
        ASSERT_NE(s, nullptr);
        expectColor(at(s, 100, 50), {255, 0, 0}, c.what);
        SDL_FreeSurface(s);
        EXPECT_EQ(spr->textureWidth, c.side);
        EXPECT_EQ(spr->rasterCount, c.rasterised);
        EXPECT_EQ(spr->prepared, nullptr) << "uploaded or let go, never kept beside the texture";
        tw.world().destroy(r->gameObject());
        tw.frames(1);
    }
}

TEST_F(RenderSoftwareTest, PicturesRasterisedAheadAndNeverDrawnAreLetGo) {
    auto spr = Assets::instance().sprite("sprites/white");
    ASSERT_TRUE(SpriteRaster::prepare(spr, 1.0f));
    EXPECT_TRUE(SpriteRaster::prepare(spr, 0.5f)) << "already there, denser";
    EXPECT_EQ(spr->prepared->w, 100);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(SpriteRaster::dropUnusedPrepared(3), 0u);
    EXPECT_EQ(SpriteRaster::dropUnusedPrepared(3), 1u);
    EXPECT_EQ(spr->prepared, nullptr);

    svg("gone", 10, 10, "");
    auto gone = Assets::instance().sprite("sprites/gone");
    fs::remove(root / "Model/sprites/gone.svg");  // the file went away after it was found
    bool made = true, none = true;
    std::thread worker([&] {  // as the workers do
        made = SpriteRaster::prepare(gone, 1.0f);
        none = SpriteRaster::prepare(nullptr, 1.0f);
        SpriteRaster::workerDone();
    });
    worker.join();
    EXPECT_FALSE(made);
    EXPECT_FALSE(none);
}

TEST_F(RenderSoftwareTest, AnAsynchronousSceneLoadRasterisesItsPicturesAheadAtTheirObjectsScale) {
    cam->gameObject()->setTag("MainCamera");  // 50 pixels per unit: half a texture pixel per design pixel
    fs::create_directories(root / "Model/scenes");
    std::ofstream(root / "Model/scenes/Ahead.json") << R"({"objects": [
        {"name": "Cam", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "orthographicSize": 1}]},
        {"name": "Big", "scale": 2, "components": [{"type": "SpriteRenderer", "sprite": "sprites/red"}]},
        {"name": "Later", "active": false, "children": [
            {"name": "Flat", "scale": [0.5, -1], "components": [{"type": "SpriteRenderer", "sprite": "sprites/halves"}]}]}
    ]})";
    auto& scenes = SceneManager::of(tw.world());
    scenes.setExactLoads(true);
    scenes.loadSceneAsync("Ahead");
    tw.frames(1);  // the worker's frame: the scene switches in at its end, not yet drawn
    ASSERT_EQ(scenes.currentScene(), "Ahead");
    auto red = Assets::instance().sprite("sprites/red");
    auto halves = Assets::instance().sprite("sprites/halves");
    ASSERT_NE(red->prepared, nullptr);
    EXPECT_EQ(red->prepared->w, 100);
    ASSERT_NE(halves->prepared, nullptr) << "hidden objects' pictures are made ready too";
    EXPECT_EQ(halves->prepared->w, 50);
    EXPECT_EQ(halves->prepared->h, 25);
    tw.frames(1);
    EXPECT_EQ(red->prepared, nullptr);
    EXPECT_EQ(red->textureWidth, 100);
    EXPECT_EQ(red->rasterCount, 1);
    EXPECT_EQ(Log::count(LogLevel::Error), 0);
}

TEST_F(RenderSoftwareTest, AStartRasterisesItsFirstScenesPicturesBeforeTheWindowOpens) {
    fs::create_directories(root / "Model/scenes");
    std::ofstream(root / "Model/scenes/list.json") << R"({"scenes": ["First", "Second"]})";
    // A 100-pixel-high screen over 2 world units: half a texture pixel per design pixel.
    std::ofstream(root / "Model/scenes/First.json") << R"({"objects": [
        {"name": "Cam", "tag": "MainCamera", "components": [{"type": "Camera", "orthographicSize": 1}]},
        {"name": "Pic", "children": [{"name": "Twice", "scale": 2, "components": [
            {"type": "SpriteRenderer", "sprite": "sprites/red"}]}]}]})";
    std::ofstream(root / "Model/scenes/Second.json") << R"({"objects": [)";
    std::ofstream(root / "Model/scenes/NoCamera.json") << R"({"objects": [
        {"name": "Pic", "components": [{"type": "SpriteRenderer", "sprite": "sprites/white"}]}]})";
    auto rasterise = [](const std::shared_ptr<Sprite>& s, float d) { SpriteRaster::prepare(s, d); };
    std::atomic<bool> cancel{false};
    for (const char* broken : {"Second", "NoCamera", "Nowhere"}) SceneManager::rasteriseAhead(broken, 100, rasterise, cancel);
    EXPECT_EQ(Assets::instance().sprite("sprites/white")->prepared, nullptr) << "no camera, no size to draw at";
    std::thread start([&] {
        SceneManager::rasteriseAhead("", 100, rasterise, cancel);
        SpriteRaster::workerDone();
    });
    start.join();
    auto red = Assets::instance().sprite("sprites/red");
    ASSERT_NE(red->prepared, nullptr);
    EXPECT_EQ(red->prepared->w, 100);
    EXPECT_EQ(Log::count(LogLevel::Error), 0) << "what is broken is said when it loads";
}

TEST_F(RenderSoftwareTest, SvgDesignSizeIsReadFromTheSvgElementWithoutRasterising) {
    struct Case {
        const char* attributes;
        float w, h;
    };
    const Case cases[] = {
        {R"(width="120" height="60.5")", 120, 60.5f},
        {R"(width='1in' height='48px')", 96, 48},
        {R"(viewBox="0 0 30 20")", 30, 20},
        {R"(width="100%" height="100%" viewBox="-5 -5 40,10")", 40, 10},
        {R"(width="50" viewBox="0 0 100 20")", 50, 10},
        {R"(version="1.1" height="12pt" width="24pt")", 32, 16},
    };
    int i = 0;
    for (auto& c : cases) {
        std::string name = "size" + std::to_string(i++);
        std::ofstream(root / "Model/sprites" / (name + ".svg"))
            << "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" " << c.attributes << "></svg>";
        auto s = Assets::instance().sprite("sprites/" + name);
        ASSERT_TRUE(s);
        EXPECT_NEAR(s->width, c.w, 1e-3) << c.attributes;
        EXPECT_NEAR(s->height, c.h, 1e-3) << c.attributes;
        EXPECT_EQ(s->rasterCount, 0);
    }
}

TEST_F(RenderSoftwareTest, PngSizeComesFromItsHeaderAndItDraws) {
    SDL_Surface* img = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(img, nullptr, SDL_MapRGBA(img->format, 255, 255, 0, 255));
    ASSERT_EQ(IMG_SavePNG(img, (root / "Model/sprites/yellow.png").string().c_str()), 0);
    SDL_FreeSurface(img);
    auto* r = sprite("yellow", {0, 0});
    EXPECT_EQ(r->sprite->width, 40);
    EXPECT_EQ(r->sprite->height, 20);
    EXPECT_FLOAT_EQ(r->worldSize().x, 0.4f);
    SDL_Surface* s = frame();
    expectColor(at(s, 105, 52), {255, 255, 0}, "inside the 20x10 picture");
    expectColor(at(s, 115, 50), {0, 0, 255}, "outside it");
    SDL_FreeSurface(s);
}

TEST_F(RenderSoftwareTest, TextIsDrawnCentredInItsColourWithTheDefaultFont) {
    auto* label = tw.create("Label")->addComponent<TextLabel>();
    label->text = "HH";
    label->size = 0.5f;  // capitals 25 pixels high
    label->color = {1, 1, 0, 1};
    SDL_Surface* s = frame();
    ASSERT_NE(s, nullptr);
    int yellow = 0, top = 100, bottom = 0, left = 200, right = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            Rgb p = at(s, x, y);
            if (p.r < 250 || p.g < 250 || p.b > 5) continue;
            ++yellow;
            top = std::min(top, y), bottom = std::max(bottom, y), left = std::min(left, x), right = std::max(right, x);
        }
    SDL_FreeSurface(s);
    EXPECT_GT(yellow, 100);
    EXPECT_NEAR(bottom - top + 1, 25, 2) << "cap height in pixels";
    EXPECT_NEAR((left + right) / 2.0f, 100, 2) << "centred across";
    EXPECT_EQ(Log::count(LogLevel::Error), 0);
}

TEST_F(RenderSoftwareTest, TextTexturesAreKeptWhileDrawnAndDroppedWhenStale) {
    auto* label = tw.create("Label")->addComponent<TextLabel>();
    label->text = "A";
    auto& text = tw.world().service<RenderSystem>().text();
    tw.frames(2);
    EXPECT_EQ(text.cachedTexts(), 1u);
    label->color.a = 0.5f;  // a fade reuses the texture
    tw.frames(1);
    EXPECT_EQ(text.cachedTexts(), 1u);
    label->text = "A\nB";
    tw.frames(1);
    EXPECT_EQ(text.cachedTexts(), 2u);
    tw.frames(static_cast<int>(TextRenderer::KEEP_FRAMES) + 1);
    EXPECT_EQ(text.cachedTexts(), 1u);
}

TEST_F(RenderSoftwareTest, BrokenPicturesAreLoggedOnceAndTheFrameGoesOn) {
    std::ofstream(root / "Model/sprites/broken.svg") << "this is no picture";
    auto* bad = sprite("broken", {0, 0});
    ASSERT_TRUE(bad->sprite);
    EXPECT_TRUE(Log::contains("broken.svg", LogLevel::Warning));
    std::ofstream(root / "Model/sprites/garbled.svg") << "<svg width=\"10\" height=\"10\"><<<";
    sprite("garbled", {0, 0});
    sprite("red", {1, 0}, -1);
    SDL_Surface* s = frame();
    tw.frames(2);
    expectColor(at(s, 150, 50), {255, 0, 0}, "the good sprite still draws");
    SDL_FreeSurface(s);
    int errors = 0;
    for (auto& e : Log::entries())
        if (e.level == LogLevel::Error && e.message.find("garbled") != std::string::npos) ++errors;
    EXPECT_LE(errors, 1);
}

TEST_F(RenderSoftwareTest, ASvgCutShortIsSaidOnceWithItsPlaceAndDrawsWhatItHolds) {
    // The backdrop once lost its bunting and shelves this way with no word in the log.
    std::ofstream(root / "Model/sprites/cut.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)"
        << R"(<rect width="100" height="100" fill="#FF0000"/><g><rect width="50" height="50" fill="#00FF00"/>)";
    sprite("cut", {0, 0});
    tw.frames(2);
    int lines = 0;
    for (auto& e : Log::entries())
        if (e.message.find("cut.svg") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(Log::contains("sprite sprites/cut: ", LogLevel::Error));
    EXPECT_TRUE(Log::contains("cut.svg: the SVG document is not whole (", LogLevel::Error));
}

TEST_F(RenderSoftwareTest, ResizingTheFrameKeepsDrawing) {
    auto* r = sprite("red", {0, 0});
    tw.frames(1);
    tw.platform.resize(400, 200);
    SDL_Surface* s = frame();
    EXPECT_EQ(s->w, 400);
    expectColor(at(s, 200, 100), {255, 0, 0}, "sprite drawn by the new renderer");
    EXPECT_EQ(r->sprite->textureWidth, 100);  // 100 pixels per unit now
    SDL_FreeSurface(s);
}
