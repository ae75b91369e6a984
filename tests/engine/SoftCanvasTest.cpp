// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/RendererTextures.h"
#include "engine/render/Affine2.h"
#include "engine/render/SoftCanvas.h"

using namespace eng;

// A software renderer over a surface of its own that SoftCanvas paints into; released when it goes.
struct SoftScreen {
    SoftScreen(int w, int h, Uint32 format) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
        if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
        if (renderer) RendererTextures::setCanvas(renderer, surface);
    }
    ~SoftScreen() {
        if (renderer) RendererTextures::destroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    SoftScreen(const SoftScreen&) = delete;
    SoftScreen& operator=(const SoftScreen&) = delete;
    bool paints() const { return renderer && SoftCanvas::paints(renderer); }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

// Tests over a SoftScreen of their own.
class SoftCanvasTest : public testing::Test {
protected:
    // Makes the screen (a failure when it cannot be made); false where the engine does not paint
    // it itself, which the test skips.
    bool open(int w, int h, Uint32 format) {
        soft.emplace(w, h, format);
        EXPECT_NE(soft->surface, nullptr);
        EXPECT_NE(soft->renderer, nullptr);
        screen = soft->surface;
        r = soft->renderer;
        return soft->paints();
    }
    std::optional<SoftScreen> soft;
    SDL_Surface* screen = nullptr;
    SDL_Renderer* r = nullptr;
};
using SoftCanvasCoverage = SoftCanvasTest;
using SoftCanvasShapes = SoftCanvasTest;

// Turned and scaled pictures pass over the pixels that can only see clear texels and put down the
// pixels whose texels are one opaque colour as they are; what they paint must be what weighing
// every pixel the long way paints, to the bit, however the picture lies: ragged outlines, lone
// texels at the very ends of rows and columns, a clear row and column, patches of one colour (opaque
// and half see-through), at small and steep angles, shrunk and grown, mirrored, tinted, at
// fractions of a pixel, on screens with red and blue either way round.
TEST_F(SoftCanvasCoverage, ShortcutsPaintExactlyWhatWeighingEveryPixelPaints) {
    for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        if (!open(160, 120, format)) GTEST_SKIP() << "software painting is not built";
        // 41x29: a disc with a hole, a clear row and column through it, and lone texels at corners
        // and ends of lines, some half see-through, in patches of 5 x 5 texels of one colour; then
        // the whole picture in patches of 2 x 2, each its own colour: more colours than the painting
        // keeps apart.
        for (int patch : {5, 2}) {
            SCOPED_TRACE(testing::Message() << "patches of " << patch);
            SDL_Surface* art = SDL_CreateRGBSurfaceWithFormat(0, 41, 29, 32, SDL_PIXELFORMAT_ARGB8888);
            ASSERT_NE(art, nullptr);
            for (int y = 0; y < art->h; ++y)
                for (int x = 0; x < art->w; ++x) {
                    int dx = x - 20, dy = y - 14, d = dx * dx + dy * dy;
                    bool disc = patch == 2 || (d < 150 && d > 12 && x != 25 && y != 9);
                    bool lone = (x == 0 && y == 0) || (x == 40 && y == 3) || (x == 2 && y == 28) || (x == 40 && y == 28) ||
                                (x == 33 && y == 1) || (x == 6 && y == 20);
                    // Every third patch half see-through.
                    int px = x / patch, py = y / patch;
                    Uint32 alpha = (px + py) % 3 == 0 ? 0x80u : 0xFFu;
                    Uint32 red = static_cast<Uint32>(px * (patch == 5 ? 30 : 12)), green = static_cast<Uint32>(py * (patch == 5 ? 40 : 17));
                    static_cast<Uint32*>(art->pixels)[y * art->pitch / 4 + x] =
                        disc || lone ? (alpha << 24) | (red << 16) | (green << 8) | 0x40u : 0u;
                }
            SDL_Texture* texture = RendererTextures::fromSurface(r, art);
            ASSERT_NE(texture, nullptr);
            auto paint = [&](bool shortcuts, const Affine2& m, SDL_Color tint) {
                for (int y = 0; y < screen->h; ++y)
                    for (int x = 0; x < screen->w; ++x)
                        static_cast<Uint32*>(screen->pixels)[y * screen->pitch / 4 + x] =
                            0xFF000000u | static_cast<Uint32>((x * 37 + y * 11) & 0xFF) << 8 | static_cast<Uint32>(y & 0xFF);
                SoftCanvas::setShortcuts(shortcuts);
                SoftCanvas::drawTexture(r, texture, m, tint);
                SoftCanvas::setShortcuts(true);
                return std::vector<Uint32>(static_cast<Uint32*>(screen->pixels),
                                           static_cast<Uint32*>(screen->pixels) + screen->h * screen->pitch / 4);
            };
            struct Case {
                float degrees, sx, sy, x, y;
                SDL_Color tint;
            };
            const SDL_Color white{255, 255, 255, 255}, orange{255, 128, 0, 200};
            const Case cases[] = {
                {0.3f, 1, 1, 80.25f, 60.5f, white},    {-4, 1.02f, 1, 80.7f, 60.1f, white}, {12, 0.55f, 0.55f, 79.5f, 58, white},
                {30, 2.6f, 2.6f, 81.3f, 60.9f, orange}, {45, 1, 1, 80.5f, 60.5f, white},    {-45, 1.7f, 0.8f, 60, 70, white},
                {63, 1, -1, 80.1f, 59.4f, orange},      {90, 1.01f, 1, 80, 60, white},      {90, 1, 1, 80.5f, 60.5f, white},
                {117, 3.1f, 3.1f, 82, 57, white},       {180, -1.3f, 1, 80, 60, white},     {200, 0.4f, 0.4f, 20, 20, orange},
                {271, 1.2f, 1.9f, 150, 110, white},     {-88, 1, 1, 5, 60, white},          {0, 1.5f, 1.5f, 80, 60, white},
                {0, 1, 3, 80.5f, 60, white},
            };
            for (const Case& c : cases) {
                SCOPED_TRACE(testing::Message() << c.degrees << " degrees, scale " << c.sx << " x " << c.sy << " at " << c.x
                                                << ", " << c.y);
                Affine2 m = Affine2::translation({c.x, c.y}) * Affine2::rotation(c.degrees) * Affine2::scaling({c.sx, c.sy}) *
                            Affine2::translation({-20.5f, -14.5f});
                std::vector<Uint32> every = paint(false, m, c.tint), quick = paint(true, m, c.tint);
                size_t differ = 0, painted = 0;
                for (size_t i = 0; i < every.size(); ++i) {
                    differ += every[i] != quick[i];
                    painted += every[i] != (0xFF000000u | static_cast<Uint32>(((i % 160) * 37 + (i / 160) * 11) & 0xFF) << 8 |
                                            static_cast<Uint32>((i / 160) & 0xFF));
                }
                EXPECT_EQ(differ, 0u);
                EXPECT_GT(painted, 20u) << "the picture is on the screen";
            }
            SDL_FreeSurface(art);
        }
    }
}

// Shapes (the plates under words, particles' dots) keep their rasterised coverage and lay it again
// where the same shape comes back at the same place within a pixel; what that paints must be what
// rasterising each time paints, to the bit: drawn again in place, moved by whole pixels and by a
// fraction, cut by a clip, partly off the screen, half see-through, and two shapes that take turns.
TEST_F(SoftCanvasShapes, KeptShapesPaintExactlyWhatRasterisingEachTimePaints) {
    if (!open(120, 90, SDL_PIXELFORMAT_ARGB8888)) GTEST_SKIP() << "software painting is not built";
    // A disc as a fan of 40 triangles about its centre, and a turned bar as two.
    auto disc = [](float x, float y, float radius, std::vector<SDL_FPoint>& points, std::vector<int>& indices) {
        points = {{x, y}};
        indices.clear();
        for (int i = 0; i < 40; ++i) {
            float a = 2 * PI * static_cast<float>(i) / 40;
            points.push_back({x + radius * std::cos(a), y + radius * std::sin(a)});
            indices.insert(indices.end(), {0, i + 1, (i + 1) % 40 + 1});
        }
    };
    auto bar = [](float x, float y, std::vector<SDL_FPoint>& points, std::vector<int>& indices) {
        points = {{x, y}, {x + 30.3f, y + 8.1f}, {x + 27.6f, y + 18.2f}, {x - 2.7f, y + 10.1f}};
        indices = {0, 1, 2, 0, 2, 3};
    };
    struct Draw {
        bool isDisc;
        float x, y, radius;
        SDL_Color color;
        std::optional<SDL_Rect> clip;
    };
    const SDL_Color blue{40, 90, 220, 255}, pink{250, 120, 170, 140};
    const Draw draws[] = {
        {true, 30.25f, 40.5f, 17.3f, blue, {}},          {true, 30.25f, 40.5f, 17.3f, blue, {}},
        {true, 63.25f, 22.5f, 17.3f, pink, {}},          {true, 63.5f, 22.5f, 17.3f, blue, {}},
        {false, 50.4f, 60.7f, 0, pink, {}},              {true, 30.25f, 40.5f, 17.3f, pink, SDL_Rect{20, 30, 15, 9}},
        {false, 51.4f, 55.7f, 0, blue, SDL_Rect{0, 0, 60, 64}}, {true, 112.75f, 85.1f, 17.3f, blue, {}},
        {true, -4.5f, 3.2f, 9, pink, {}},                {true, 30.25f, 40.5f, 17.3f, blue, SDL_Rect{200, 0, 5, 5}},
        {true, 30.25f, 40.5f, 17.3f, blue, {}},
    };
    std::vector<Uint32> painted[2];
    for (int shortcuts = 0; shortcuts < 2; ++shortcuts) {
        SoftCanvas::setShortcuts(shortcuts == 1);
        SDL_FillRect(screen, nullptr, 0xFFF0E8D0u);
        std::vector<SDL_FPoint> points;
        std::vector<int> indices;
        for (const Draw& d : draws) {
            if (d.isDisc) disc(d.x, d.y, d.radius, points, indices);
            else bar(d.x, d.y, points, indices);
            if (d.clip) SDL_RenderSetClipRect(r, &*d.clip);
            SoftCanvas::fillTriangles(r, points.data(), static_cast<int>(points.size()), indices.data(),
                                      static_cast<int>(indices.size()), d.color);
            SDL_RenderSetClipRect(r, nullptr);
        }
        painted[shortcuts].assign(static_cast<Uint32*>(screen->pixels),
                                  static_cast<Uint32*>(screen->pixels) + screen->h * screen->pitch / 4);
    }
    SoftCanvas::setShortcuts(true);
    size_t differ = 0, touched = 0;
    for (size_t i = 0; i < painted[0].size(); ++i) {
        differ += painted[0][i] != painted[1][i];
        touched += painted[0][i] != 0xFFF0E8D0u;
    }
    EXPECT_EQ(differ, 0u);
    EXPECT_GT(touched, 1500u) << "the shapes are on the screen";
}

// What a texture notes when it is made: the box of its texels that hold anything (a moving picture
// damages only that), and where it is wholly opaque (what it hides of the pictures below it).
TEST_F(SoftCanvasCoverage, ATextureKnowsWhereItHoldsAnythingAndWhereItIsOpaque) {
    if (!open(64, 64, SDL_PIXELFORMAT_ARGB8888)) GTEST_SKIP() << "software painting is not built";
    // 50 x 40: clear margins (3 left, 5 top, 2 right, 1 bottom), opaque inside, with a see-through
    // texel at (30, 20) and a clear hole at (10..11, 30..31).
    SDL_Surface* art = SDL_CreateRGBSurfaceWithFormat(0, 50, 40, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(art, nullptr);
    for (int y = 0; y < art->h; ++y)
        for (int x = 0; x < art->w; ++x) {
            bool inside = x >= 3 && x < 48 && y >= 5 && y < 39;
            bool hole = x >= 10 && x < 12 && y >= 30 && y < 32;
            Uint32 px = inside && !hole ? 0xFF3080C0u : 0u;
            if (x == 30 && y == 20) px = 0x80183860u;
            static_cast<Uint32*>(art->pixels)[y * art->pitch / 4 + x] = px;
        }
    SDL_Texture* texture = RendererTextures::fromSurface(r, art);
    SDL_FreeSurface(art);
    ASSERT_NE(texture, nullptr);
    const RendererTextures::Coverage* c = RendererTextures::coverageOf(r, texture);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->left, 3);
    EXPECT_EQ(c->top, 5);
    EXPECT_EQ(c->right, 48);
    EXPECT_EQ(c->bottom, 39);
    struct Case {
        const char* what;
        int x, y, w, h;
        bool opaque;
    };
    const Case cases[] = {
        {"a whole tile inside", 16, 16, 12, 12, false},  // the tile 16..31 holds the see-through texel
        {"inside, away from the see-through texel and the hole", 32, 16, 14, 14, true},
        {"over the see-through texel", 28, 18, 4, 4, false},
        {"over the hole", 8, 28, 6, 6, false},
        {"over the clear margin", 0, 10, 8, 8, false},
        {"partly outside the texture", 40, 20, 20, 8, false},
        {"empty", 32, 16, 0, 4, false},
    };
    for (const Case& k : cases) EXPECT_EQ(c->opaqueOver(k.x, k.y, k.w, k.h), k.opaque) << k.what;
}
