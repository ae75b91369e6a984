// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/render/SdlUiPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "engine/assets/Font.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "engine/platform/RendererTextures.h"
#include "engine/render/SoftCanvas.h"
#include "engine/render/SpriteRaster.h"
#include "engine/text/TextRenderer.h"

namespace eng {

namespace {

// Paints interface rectangles, sprites and text through SDL, from element units with y upwards to
// pixels with y downwards. Fills, sprites and text lines all end in quad(), which either builds
// triangles or hands over to paintSoft(). Drawing and measuring text share layOut(), so a
// footprint covers the same quads that are painted. Fonts are cached by file and pixel size,
// rendered lines by those and their text. begin() sets the renderer and screen height that the
// rest relies on and advances the frame count by which dropStale() ages the lines.
constexpr long STALE_FRAMES = 120;
// Counts entries of the font cache, and so also the files that failed to open.
constexpr size_t MAX_OPEN_FONTS = 24;
constexpr int MAX_PIXEL_SIZE = 1000;

// Rounds to the nearest step instead of cutting off: 0.5 gives 127.5 and so 128.
Uint8 channel(float v) { return static_cast<Uint8>(std::lround(clamp01(v) * 255.0f)); }

// Takes over the surface and frees it whether or not a texture comes of it, so the caller must not
// touch it afterwards. A null surface, as from a failed text rendering, gives a null texture.
std::shared_ptr<SDL_Texture> textureFrom(SDL_Renderer* r, SDL_Surface* s) {
    if (!s) return nullptr;
    SDL_Texture* t = RendererTextures::fromSurface(r, s);
    SDL_FreeSurface(s);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return RendererTextures::adopt(r, t);
}

// getline reports no empty line after a final line break, so it is added here: "a\n" gives "a" and
// "", two lines of height. An empty text gives no lines at all.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) lines.push_back(line);
    if (!text.empty() && text.back() == '\n') lines.emplace_back();
    return lines;
}

// Text wider than the rectangle is not cut or shrunk: left-aligned it runs out on the right,
// right-aligned on the left, centred by the same amount on both sides.
float alignedX(HorizontalAlignment a, const Rect& rect, float width) {
    switch (a) {
        case HorizontalAlignment::Left: return rect.x;
        case HorizontalAlignment::Right: return rect.x + rect.w - width;
        default: return rect.x + (rect.w - width) * 0.5f;
    }
}

// The top of the text block, y growing upwards.
float alignedTop(VerticalAlignment a, const Rect& rect, float height) {
    // The middle case puts half the spare height above the block: a rectangle from 10 to 110 and a
    // block 40 high give a top of 80, so the text spans 40 to 80 around the centre at 60.
    switch (a) {
        case VerticalAlignment::Top: return rect.y + rect.h;
        case VerticalAlignment::Bottom: return rect.y + height;
        default: return rect.y + (rect.h + height) * 0.5f;
    }
}

}  // namespace

// SDL_ttf stays up once started: the world's text labels share it and close their fonts later.
SdlUiPainter::SdlUiPainter() {
    // Starts the library only if nobody has yet. If that fails, font() gives null and text draws
    // nothing, while fills and sprites still work.
    ttfReady_ = TTF_WasInit() > 0 || TTF_Init() == 0;
    if (!ttfReady_) Log::error(std::string("UI text: SDL_ttf does not start: ") + TTF_GetError());
}

SdlUiPainter::~SdlUiPainter() { clear(); }

// Closes the fonts and drops the lines, leaving the painter usable: both caches fill again on
// demand. Entries for fonts that failed to open are null and have nothing to close.
void SdlUiPainter::clear() {
    lines_.clear();
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    fonts_.clear();
}

// Call once a frame: the count it advances is the clock for the age of cached lines. target()
// alone changes the renderer or height within a frame without ageing anything.
void SdlUiPainter::begin(SDL_Renderer* renderer, int screenHeight) {
    target(renderer, screenHeight);
    ++frame_;
}

void SdlUiPainter::target(SDL_Renderer* renderer, int screenHeight) {
    uint64_t id = RendererTextures::idOf(renderer);
    // The cached lines hold textures made for one renderer, so they cannot be drawn with another.
    // Fonts do not depend on the renderer and stay open.
    if (id != rendererId_) lines_.clear();
    rendererId_ = id;
    renderer_ = renderer;
    screenHeight_ = static_cast<float>(screenHeight);
}

// Only stores the limit; SDL's clip changes at the next setClipRect().
void SdlUiPainter::setBounds(const std::optional<PixelRect>& bounds) { bounds_ = bounds; }

void SdlUiPainter::dropStale() {
    // A line last used in frame 10 survives frame 130 and goes in frame 131. Any pointer from
    // line() to a dropped entry ends here.
    std::erase_if(lines_, [this](const auto& kv) { return frame_ - kv.second.lastUsed > STALE_FRAMES; });
}

// Large quads go in cells of at most MAX_CELL pixels: SDL's software renderer loses precision
// on big textured triangles (headless screenshots showed torn cards).
void SdlUiPainter::quad(SDL_Texture* texture, const Affine2& toScreen, const Rect& rect, Color color) {
    constexpr float MAX_CELL = 480;
    SDL_Color c{channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
    if (SoftCanvas::paints(renderer_)) {
        paintSoft(texture, toScreen, rect, c);
        return;
    }
    // Plain rectangles blend like sprites do: a dimmer lets the game show through.
    if (!texture) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    Vec2 scale = toScreen.axisScale();
    // A side of 1000 pixels gets three cells. The lower limit keeps an empty side from dividing by
    // zero below; the upper one bounds the vertex count, so beyond 7680 pixels the cells grow past
    // MAX_CELL.
    int nx = std::clamp(static_cast<int>(std::ceil(std::fabs(rect.w) * scale.x / MAX_CELL)), 1, 16);
    int ny = std::clamp(static_cast<int>(std::ceil(std::fabs(rect.h) * scale.y / MAX_CELL)), 1, 16);
    std::vector<SDL_Vertex> v;
    std::vector<int> indices;
    v.reserve(static_cast<size_t>((nx + 1) * (ny + 1)));
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i) {
            float u = static_cast<float>(i) / nx, t = static_cast<float>(j) / ny;
            Vec2 p = toScreen.apply({rect.x + rect.w * u, rect.y + rect.h * t});
            // Both flips are needed: screen y counts down from the top, while the rectangle's t
            // counts up from its bottom and texture rows count down from their top.
            v.push_back({{p.x, screenHeight_ - p.y}, c, {u, 1 - t}});
        }
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            // Vertices lie row by row, nx + 1 to a row. With nx = 2, the cell at i = 1, j = 1 has
            // corners a = 4, b = 5, d = 7 and e = 8; its two triangles share the diagonal from a
            // to e.
            int a = j * (nx + 1) + i, b = a + 1, d = a + nx + 1, e = d + 1;
            indices.insert(indices.end(), {a, d, e, a, e, b});
        }
    SDL_RenderGeometry(renderer_, texture, v.data(), static_cast<int>(v.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

// The same quad put into a software frame's pixels in one piece: no cells are needed there.
void SdlUiPainter::paintSoft(SDL_Texture* texture, const Affine2& toScreen, const Rect& rect, SDL_Color c) {
    if (c.a == 0) return;
    // Screen pixels from the top.
    Affine2 toPixels = Affine2{1, 0, 0, -1, 0, screenHeight_} * toScreen;
    if (!texture) {
        Vec2 p0 = toPixels.apply({rect.x, rect.y}), p1 = toPixels.apply({rect.x + rect.w, rect.y});
        Vec2 p2 = toPixels.apply({rect.x + rect.w, rect.y + rect.h}), p3 = toPixels.apply({rect.x, rect.y + rect.h});
        // Without rotation or skew the corners form an upright rectangle. The flip, or a negative
        // scale, can swap opposite corners, hence the minimum and the absolute differences.
        // Everything else, quarter turns included, goes as two triangles.
        if (std::fabs(toPixels.b) < 1e-6f && std::fabs(toPixels.c) < 1e-6f) {
            SDL_FRect r{std::min(p0.x, p2.x), std::min(p0.y, p2.y), std::fabs(p2.x - p0.x), std::fabs(p2.y - p0.y)};
            SoftCanvas::fillRect(renderer_, &r, c);
            return;
        }
        const SDL_FPoint points[4] = {{p0.x, p0.y}, {p1.x, p1.y}, {p2.x, p2.y}, {p3.x, p3.y}};
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        SoftCanvas::fillTriangles(renderer_, points, 4, indices, 6, c);
        return;
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    if (tw <= 0 || th <= 0) return;
    // Texture pixels (from the top-left) onto the rectangle (from the bottom-left).
    Affine2 pixelsToRect{rect.w / static_cast<float>(tw), 0, 0, -rect.h / static_cast<float>(th), rect.x, rect.y + rect.h};
    // The right-hand matrix applies first: texture pixel to rectangle, then rectangle to screen.
    // Texture pixel (0, 0) lands on the rectangle's top-left corner, and (tw, th) on its
    // bottom-right.
    SoftCanvas::drawTexture(renderer_, texture, toPixels * pixelsToRect, c);
}

// Whole pixels: a pixel is drawn when its centre lies inside the clip.
PixelRect SdlUiPainter::clipPixels(const Rect& screen) const {
    // Rounds the edges, not the width, so that neighbouring clips meet without a gap or overlap:
    // 10.4 to 20.6 becomes 10 to 21, and a clip starting at 20.6 also begins at 21.
    int x0 = static_cast<int>(std::lround(screen.x)), x1 = static_cast<int>(std::lround(screen.x + screen.w));
    float top = screenHeight_ - (screen.y + screen.h);
    int y0 = static_cast<int>(std::lround(top)), y1 = static_cast<int>(std::lround(top + screen.h));
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

// Without a clip of its own the drawing falls back to the bounds, if there are any, so removing an
// element's clip never lets it paint outside them.
void SdlUiPainter::setClipRect(const std::optional<Rect>& screen) {
    if (!renderer_) return;
    if (!screen) {
        if (!bounds_) SDL_RenderSetClipRect(renderer_, nullptr);
        else applyClip(*bounds_);
        return;
    }
    PixelRect clip = clipPixels(*screen);
    applyClip(bounds_ ? clip.intersect(*bounds_) : clip);
}

void SdlUiPainter::applyClip(const PixelRect& clip) {
    // SDL reads an empty rectangle as no clip at all; a clip that holds nothing keeps one pixel
    // off the screen instead.
    SDL_Rect r{clip.x, clip.y, clip.w, clip.h};
    if (clip.empty()) r = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &r);
}

// The quad's corners as quad() places them; an upright textured one is drawn by SDL's software
// renderer (where our own software painting does not paint) as a scaled copy.
SdlUiPainter::Footprint SdlUiPainter::quadFootprint(const Affine2& toScreen, const Rect& rect, bool textured) const {
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    // Takes all four corners, since under rotation any of them can be the outermost.
    for (float u : {0.0f, 1.0f})
        for (float t : {0.0f, 1.0f}) {
            Vec2 p = toScreen.apply({rect.x + rect.w * u, rect.y + rect.h * t});
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, screenHeight_ - p.y);
            maxY = std::max(maxY, screenHeight_ - p.y);
        }
    constexpr float FLAT = 1e-6f;
    // The second case is a quarter turn: width and height change places, but the sides still run
    // along the screen's axes.
    bool upright = (std::fabs(toScreen.b) < FLAT && std::fabs(toScreen.c) < FLAT) ||
                   (std::fabs(toScreen.a) < FLAT && std::fabs(toScreen.d) < FLAT);
    return {PixelRect::around(minX, minY, maxX, maxY, 2), textured && upright && !SoftCanvas::paints(renderer_), nullptr};
}

SdlUiPainter::Footprint SdlUiPainter::fillFootprint(const Affine2& toScreen, const Rect& rect) const {
    return quadFootprint(toScreen, rect, false);
}

SdlUiPainter::Footprint SdlUiPainter::spriteFootprint(const std::shared_ptr<Sprite>& sprite, const Affine2& toScreen,
                                                      const Rect& rect) {
    Vec2 scale = toScreen.axisScale();
    float w = std::fabs(rect.w) * scale.x, h = std::fabs(rect.h) * scale.y;
    // The same half-pixel limit as in drawSprite(), so a sprite too small to be drawn has an empty
    // footprint.
    if (!sprite || !renderer_ || w < 0.5f || h < 0.5f) return {};
    SDL_Texture* t = SpriteRaster::texture(*sprite, renderer_, w, h);
    if (!t) return {};
    Footprint f = quadFootprint(toScreen, rect, true);
    f.texture = t;
    return f;
}

// The union of the quads drawText lays its lines out in.
SdlUiPainter::Footprint SdlUiPainter::textFootprint(const std::string& text, const TextStyle& style,
                                                    const Affine2& toScreen, const Rect& rect) {
    Footprint all;
    if (!renderer_) return all;
    // Measuring goes through line() too, so it renders lines not yet cached and counts as a use of
    // them. One line drawn as a whole copy marks the entire text as such.
    layOut(text, style, toScreen, rect, [&](const Line&, const Rect& at) {
        Footprint one = quadFootprint(toScreen, at, true);
        all.box = all.box.unite(one.box);
        all.whole = all.whole || one.whole;
    });
    return all;
}

void SdlUiPainter::fillRect(const Affine2& toScreen, const Rect& rect, Color color) {
    quad(nullptr, toScreen, rect, color);
}

void SdlUiPainter::drawSprite(const std::shared_ptr<Sprite>& sprite, const Affine2& toScreen, const Rect& rect,
                              Color tint) {
    Vec2 scale = toScreen.axisScale();
    float w = std::fabs(rect.w) * scale.x, h = std::fabs(rect.h) * scale.y;
    // Less than half a pixel on either side draws nothing and asks for no raster.
    if (w < 0.5f || h < 0.5f) return;
    if (SDL_Texture* t = SpriteRaster::texture(*sprite, renderer_, w, h)) quad(t, toScreen, rect, tint);
}

float SdlUiPainter::lineSkip(const std::shared_ptr<Font>& f, float size) {
    // Measured once per font file at a large size and scaled: no renderer is needed.
    constexpr int PROBE = 100;
    static std::map<std::string, float> ratios;
    std::string file = f && !f->file.empty() ? f->file : TextRenderer::defaultFontFile();
    auto it = ratios.find(file);
    if (it == ratios.end()) {
        // The ratio used when the font cannot be opened. It is cached like a measured one, so that
        // file is not tried again. A measured skip of 120 at the probe size gives 1.2, and 24 for
        // size 20.
        float ratio = 1.25f;
        bool ready = TTF_WasInit() > 0 || TTF_Init() == 0;
        if (TTF_Font* font = ready && !file.empty() ? TTF_OpenFont(file.c_str(), PROBE) : nullptr) {
            ratio = static_cast<float>(TTF_FontLineSkip(font)) / PROBE;
            TTF_CloseFont(font);
        }
        it = ratios.emplace(file, ratio).first;
    }
    return it->second * size;
}

float SdlUiPainter::lineWidth(const std::shared_ptr<Font>& f, float size, const std::string& text) {
    constexpr int PROBE = 100;
    // Kept open while the process lives, as a text is measured word by word; closed at its end (the
    // text library is never shut down before).
    struct ProbeFonts {
        std::map<std::string, TTF_Font*> open;
        ~ProbeFonts() {
            for (auto& [file, font] : open)
                if (font) TTF_CloseFont(font);
        }
    };
    static ProbeFonts probes;
    std::string file = f && !f->file.empty() ? f->file : TextRenderer::defaultFontFile();
    auto it = probes.open.find(file);
    if (it == probes.open.end()) {
        bool ready = TTF_WasInit() > 0 || TTF_Init() == 0;
        // A failed opening is stored as null, so later calls go straight to the estimate below.
        it = probes.open.emplace(file, ready && !file.empty() ? TTF_OpenFont(file.c_str(), PROBE) : nullptr).first;
    }
    int w = 0, h = 0;
    if (!it->second || TTF_SizeUTF8(it->second, text.c_str(), &w, &h) != 0) {
        size_t chars = 0;
        // Counts characters, not bytes: UTF-8 continuation bytes have the form 10xxxxxx and are
        // skipped, so a two-byte letter counts once. Three characters at size 20 are estimated as
        // 36 wide.
        for (char c : text) chars += (c & 0xC0) != 0x80;
        return 0.6f * size * static_cast<float>(chars);
    }
    return static_cast<float>(w) * size / PROBE;
}

std::string SdlUiPainter::fontFile(const std::shared_ptr<Font>& f) {
    if (f && !f->file.empty()) return f->file;
    return TextRenderer::defaultFontFile();
}

_TTF_Font* SdlUiPainter::font(const std::string& file, int pixelSize) {
    auto key = std::make_pair(file, pixelSize);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    // A zooming label asks for size after size; keep a bounded set open.
    if (fonts_.size() >= MAX_OPEN_FONTS) {
        // Drops the map's first entry, not the least recently used. The room is made before the
        // new font opens, so the cache never exceeds its limit.
        if (fonts_.begin()->second) TTF_CloseFont(fonts_.begin()->second);
        fonts_.erase(fonts_.begin());
        lines_.clear();
    }
    TTF_Font* f = ttfReady_ ? TTF_OpenFont(file.c_str(), pixelSize) : nullptr;
    if (!f && ttfReady_) Log::error("UI text: cannot open font " + file + ": " + TTF_GetError());
    // Failures are kept as well, so a missing file logs its error once rather than at each call,
    // until its entry is evicted or cleared.
    fonts_[key] = f;
    return f;
}

// The pointer stays valid only until the line cache is next cleared or its stale entries are
// dropped, so use it at once and do not keep it.
const SdlUiPainter::Line* SdlUiPainter::line(const std::string& file, int pixelSize, const std::string& text) {
    LineKey key{file, pixelSize, text};
    auto it = lines_.find(key);
    if (it == lines_.end()) {
        TTF_Font* f = font(file, pixelSize);
        if (!f) return nullptr;
        Line l;
        // Rendered in white because quad() multiplies the texture by the vertex colour; one cached
        // texture thus serves every text colour.
        SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (s) {
            l.width = s->w;
            l.height = s->h;
        }
        l.texture = textureFrom(renderer_, s);
        // Stored even when rendering failed: the null texture makes layOut() skip the line without
        // trying again each frame.
        it = lines_.emplace(key, std::move(l)).first;
    }
    it->second.lastUsed = frame_;
    return &it->second;
}

void SdlUiPainter::drawText(const std::string& text, const TextStyle& style, const Affine2& toScreen,
                            const Rect& rect) {
    layOut(text, style, toScreen, rect,
           [&](const Line& l, const Rect& at) { quad(l.texture.get(), toScreen, at, style.color); });
}

// Calls back once for each visible line with its rectangle in element units. False means that no
// usable size or font was found; an empty text still returns true.
bool SdlUiPainter::layOut(const std::string& text, const TextStyle& style, const Affine2& toScreen, const Rect& rect,
                          const std::function<void(const Line&, const Rect&)>& each) {
    float scale = toScreen.axisScale().y;
    // Size 20 at scale 1.5 asks for a 30-pixel font. A scale of zero gives size 0 and returns
    // below, before anything is divided by it.
    int pixelSize = std::min(static_cast<int>(std::lround(style.size * scale)), MAX_PIXEL_SIZE);
    std::string file = fontFile(style.font);
    if (pixelSize <= 0 || file.empty()) return false;
    // Fetched before the loop so that line() finds this font already cached; otherwise its own
    // font() call could evict another and clear the lines during layout.
    TTF_Font* f = font(file, pixelSize);
    if (!f) return false;
    // Layout happens in the element's own units; textures are made at the drawn pixel size.
    float lineHeight = static_cast<float>(TTF_FontLineSkip(f)) / scale;
    auto lines = splitLines(text);
    float top = alignedTop(style.vertical, rect, lineHeight * static_cast<float>(lines.size()));
    for (size_t i = 0; i < lines.size(); ++i) {
        // The bottom of line i: with top 80 and line height 24, the first line's is 56 and the
        // second's 32. Empty lines draw nothing but keep their place.
        float y = top - lineHeight * static_cast<float>(i + 1);
        if (lines[i].empty()) continue;
        const Line* l = line(file, pixelSize, lines[i]);
        if (!l || !l->texture) continue;
        float w = static_cast<float>(l->width) / scale, h = static_cast<float>(l->height) / scale;
        // Hangs the texture from the top of its line: in a line from 56 to 80, a texture 22 high
        // spans 58 to 80.
        each(*l, {alignedX(style.horizontal, rect, w), y + lineHeight - h, w, h});
    }
    return true;
}

}  // namespace eng
