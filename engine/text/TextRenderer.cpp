// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/text/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <mutex>
#include <cmath>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/platform/RendererTextures.h"

namespace eng {

namespace {
// Turns strings into cached textures and measures them, with sizes given as the height of
// capitals. text() converts that height into a point size through capRatio(), looks for a texture
// with the same text, font file, size and colour, and rasterizes one with SDL_ttf only on a miss.
// measure() needs no renderer: it takes metrics at one fixed size and scales them. Both share the
// open fonts and cap ratios, while textures last until the renderer changes or dropStale() finds
// them unused for too long.
constexpr int MAX_POINTS = 1000;
constexpr size_t MAX_OPEN_FONTS = 24;
constexpr int MEASURE_POINTS = 200;

bool ttfReady() {
    // SDL_ttf counts its initializations, so it is started only when nobody has done so yet.
    if (TTF_WasInit() > 0) return true;
    if (TTF_Init() == 0) return true;
    Log::error(std::string("text: SDL_ttf does not start: ") + TTF_GetError());
    return false;
}

// Clamps first, then rounds to nearest: 0.5 becomes 127.5 and then 128.
uint8_t byte(float v) { return static_cast<uint8_t>(std::lround(clamp01(v) * 255.0f)); }

// An empty string counts as blank too. The unsigned char parameter matters, because std::isspace
// is undefined for the negative values that UTF-8 bytes may have as plain char.
bool blank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}
}  // namespace

TextRenderer::~TextRenderer() {
    texts_.clear();
    for (auto& [key, f] : fonts_) TTF_CloseFont(f);
}

std::string TextRenderer::defaultFontFile() {
    // Every label without a font asks, at recording and at painting: the file is looked for once
    // per resources folder.
    static std::mutex guard;
    static std::string foundUnder, found;
    std::lock_guard<std::mutex> lock(guard);
    const std::string& root = Assets::instance().root();
    // Only a successful lookup is reused; a missing font is searched for again on each call,
    // though logged once.
    if (!found.empty() && foundUnder == root) return found;
    std::string file = Assets::instance().resolve(DEFAULT_FONT, Assets::fontExtensions());
    static bool warned = false;
    if (file.empty() && !warned) {
        warned = true;
        Log::error(std::string("text: the default font ") + DEFAULT_FONT + " is missing under " + root);
    }
    foundUnder = root;
    found = file;
    return file;
}

// The cache owns the returned font. Opening another size may close it, so use it before asking for
// a different one.
TTF_Font* TextRenderer::font(const std::string& file, int pointSize) {
    auto key = std::make_pair(file, pointSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    if (unreadable_.count(file) || !ttfReady()) return nullptr;
    // A zoom tween asks for many sizes in turn; keep a bounded set open.
    if (fonts_.size() >= MAX_OPEN_FONTS) {
        // Evicts whichever entry comes first, not the least recently used; it must be closed
        // before its only pointer is erased.
        TTF_CloseFont(fonts_.begin()->second);
        fonts_.erase(fonts_.begin());
    }
    TTF_Font* f = TTF_OpenFont(file.c_str(), pointSize);
    if (!f) {
        // Remembered per file, so a broken font is tried and logged once, not at every size.
        unreadable_[file] = true;
        Log::error("font " + file + ": cannot be read: " + TTF_GetError());
        return nullptr;
    }
    TTF_SetFontWrappedAlign(f, TTF_WRAPPED_ALIGN_CENTER);
    fonts_[key] = f;
    return f;
}

// Cap height per point of the font, measured on "H", so a label's size is the height of its
// capitals whatever the font's design.
float TextRenderer::capRatio(const std::string& file) {
    if (auto it = capRatios_.find(file); it != capRatios_.end()) return it->second;
    // The fallback when the font won't open or has no usable H, and it is cached like a measured
    // ratio. An H 140 pixels tall at 200 points gives the same 0.7.
    float ratio = 0.7f;
    if (TTF_Font* f = font(file, MEASURE_POINTS)) {
        int minx, maxx, miny, maxy, advance;
        if (TTF_GlyphMetrics32(f, 'H', &minx, &maxx, &miny, &maxy, &advance) == 0 && maxy > 0)
            ratio = static_cast<float>(maxy) / MEASURE_POINTS;
    }
    capRatios_[file] = ratio;
    return ratio;
}

void TextRenderer::forgetRenderer(SDL_Renderer* renderer) {
    uint64_t id = RendererTextures::idOf(renderer);
    if (id == rendererId_) return;
    // Textures belong to the renderer that made them, so none can be reused with another; the
    // fonts stay open.
    texts_.clear();
    rendererId_ = id;
}

const TextRenderer::Texture* TextRenderer::text(SDL_Renderer* renderer, const std::string& fontFile,
                                               const std::string& text, float capPixels, Color color, long frame) {
    // Written as a negated comparison so that NaN is rejected as well.
    if (!renderer || fontFile.empty() || blank(text) || !(capPixels >= 0.5f)) return nullptr;
    forgetRenderer(renderer);
    float ratio = capRatio(fontFile);
    // Capitals of 35 pixels with a ratio of 0.7 need 50 points.
    int points = std::clamp(static_cast<int>(std::lround(capPixels / ratio)), 1, MAX_POINTS);
    // Alpha is left out of the key and the glyphs are drawn opaque, so labels differing only in
    // alpha share one texture.
    uint32_t rgb = (uint32_t{byte(color.r)} << 16) | (uint32_t{byte(color.g)} << 8) | byte(color.b);
    // Looked up without copying the text and the file name: most calls find their texture.
    if (auto it = texts_.find(KeyView{text, fontFile, points, rgb});
        it != texts_.end()) {
        it->second.lastUsed = frame;
        // Points into the cache, so it is good only until the entry is dropped.
        return &it->second;
    }
    TTF_Font* f = font(fontFile, points);
    if (!f) return nullptr;
    SDL_Color fg{byte(color.r), byte(color.g), byte(color.b), 255};
    // A wrap width of 0 breaks lines only at newlines, which is how measure() splits them.
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), fg, 0);
    if (!s) {
        Log::warning("text \"" + text + "\": cannot be drawn with " + fontFile + ": " + TTF_GetError());
        return nullptr;
    }
    SDL_Texture* raw = RendererTextures::fromSurface(renderer, s);
    // The pixels are in the texture by now; freeing before the null check covers the failure path
    // too.
    SDL_FreeSurface(s);
    if (!raw) return nullptr;
    SDL_SetTextureBlendMode(raw, SDL_BLENDMODE_BLEND);
    Texture t;
    t.texture = RendererTextures::adopt(renderer, raw);
    SDL_QueryTexture(raw, nullptr, nullptr, &t.width, &t.height);
    t.lastUsed = frame;
    return &(texts_[Key{text, fontFile, points, rgb}] = std::move(t));
}

std::optional<TextRenderer::Extent> TextRenderer::measure(const std::string& fontFile, const std::string& text,
                                                          float cap) {
    if (fontFile.empty() || blank(text) || !(cap > 0)) return std::nullopt;
    TTF_Font* f = font(fontFile, MEASURE_POINTS);
    if (!f) return std::nullopt;
    // Measured at a fixed size and scaled. The drawn picture stacks the lines a line skip apart,
    // each with the font's ascent above its baseline.
    float unit = cap / (capRatio(fontFile) * MEASURE_POINTS);
    std::vector<std::string> lines;
    // A trailing newline yields an empty last line, which still adds to the height.
    for (size_t from = 0;;) {
        size_t end = text.find('\n', from);
        lines.push_back(text.substr(from, end == std::string::npos ? std::string::npos : end - from));
        if (end == std::string::npos) break;
        from = end + 1;
    }
    int n = static_cast<int>(lines.size());
    float total = static_cast<float>(TTF_FontLineSkip(f) * (n - 1) + TTF_FontHeight(f));
    float ascent = static_cast<float>(TTF_FontAscent(f));
    // Heights run upward from the middle of the block. With a skip of 230, height 220, ascent 180
    // and two lines, total is 450 and the baselines lie at 45 and -185.
    auto baselineOf = [&](int i) { return total / 2 - ascent - static_cast<float>(TTF_FontLineSkip(f) * i); };
    Extent e;
    float top = -INFINITY, bottom = INFINITY;
    for (int i = 0; i < n; ++i) {
        int w = 0, h = 0;
        if (!lines[static_cast<size_t>(i)].empty() && TTF_SizeUTF8(f, lines[static_cast<size_t>(i)].c_str(), &w, &h) == 0)
            e.width = std::max(e.width, static_cast<float>(w));
        // Ink per glyph, decoded from UTF-8 by SDL_ttf's own measuring of one code point at a time.
        const std::string& line = lines[static_cast<size_t>(i)];
        for (size_t k = 0; k < line.size();) {
            unsigned char c = static_cast<unsigned char>(line[k]);
            // The lead byte gives the sequence length, and the mask strips its marker bits: C3 A9
            // has length 2, C3 leaves 3, and 3 << 6 | 0x29 is E9.
            int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            uint32_t cp = len == 1 ? c : c & (0x3F >> (len - 1));
            for (int m = 1; m < len && k + static_cast<size_t>(m) < line.size(); ++m)
                cp = (cp << 6) | (static_cast<unsigned char>(line[k + static_cast<size_t>(m)]) & 0x3F);
            k += static_cast<size_t>(len);
            int minx, maxx, miny, maxy, advance;
            // Glyphs without ink, such as spaces, must not stretch the bounds.
            if (TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &advance) != 0 || maxy <= miny) continue;
            top = std::max(top, baselineOf(i) + static_cast<float>(maxy));
            bottom = std::min(bottom, baselineOf(i) + static_cast<float>(miny));
        }
    }
    // No glyph had ink, so the infinities are still there; collapse them onto the first baseline.
    if (top < bottom) top = bottom = baselineOf(0);
    e.width *= unit;
    e.inkTop = top * unit;
    e.inkBottom = bottom * unit;
    // The cap top belongs to the first line, the baseline to the last.
    e.capTop = baselineOf(0) * unit + cap;
    e.baseline = baselineOf(n - 1) * unit;
    return e;
}

void TextRenderer::dropStale(long frame, long shownFrame) {
    for (auto it = texts_.begin(); it != texts_.end();) {
        long used = it->second.lastUsed;
        // Textures used in shownFrame survive whatever their age; others go once unused for more
        // than KEEP_FRAMES.
        if (used != shownFrame && frame - used > KEEP_FRAMES) it = texts_.erase(it);
        else ++it;
    }
}

}  // namespace eng
