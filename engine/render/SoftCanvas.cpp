// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/render/SoftCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/RendererTextures.h"

#ifdef TOYSHOP_SOFT_CANVAS
#include <pixman.h>
#endif
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace eng {

#ifdef TOYSHOP_SOFT_CANVAS

namespace {

pixman_format_code_t formatOf(Uint32 format) {
    switch (format) {
        case SDL_PIXELFORMAT_RGB888: return PIXMAN_x8r8g8b8;
        case SDL_PIXELFORMAT_ABGR8888: return PIXMAN_a8b8g8r8;
        case SDL_PIXELFORMAT_BGR888: return PIXMAN_x8b8g8r8;
        default: return PIXMAN_a8r8g8b8;
    }
}

// pixman's colours are premultiplied, 16 bits a channel.
pixman_color_t premultiplied(SDL_Color c) {
    auto p = [&](Uint8 v) { return static_cast<uint16_t>((v * c.a + 127) / 255 * 257); };
    return {p(c.r), p(c.g), p(c.b), static_cast<uint16_t>(c.a * 257)};
}

// The renderer's pixels as pixman sees them, clipped as SDL would clip its own drawing. SDL's
// queued commands are carried out first, so this picture lands on top of them.
class Target {
public:
    explicit Target(SDL_Renderer* r) {
        SDL_Surface* s = RendererTextures::canvasOf(r);
        if (!s) return;
        surface_ = s;
        SDL_RenderFlush(r);
        SDL_Rect view{0, 0, s->w, s->h};
        SDL_RenderGetViewport(r, &view);
        if (view.w <= 0 || view.h <= 0) view = {0, 0, s->w, s->h};
        offset_ = {static_cast<float>(view.x), static_cast<float>(view.y)};
        SDL_Rect clip = view;
        if (SDL_RenderIsClipEnabled(r)) {
            SDL_Rect c{};
            SDL_RenderGetClipRect(r, &c);
            c.x += view.x;
            c.y += view.y;
            if (!SDL_IntersectRect(&clip, &c, &clip)) return;
        }
        SDL_Rect whole{0, 0, s->w, s->h};
        if (!SDL_IntersectRect(&clip, &whole, &clip)) return;
        box_ = {clip.x, clip.y, clip.x + clip.w, clip.y + clip.h};
        image_ = pixman_image_create_bits(formatOf(s->format->format), s->w, s->h, static_cast<uint32_t*>(s->pixels),
                                          s->pitch);
        if (!image_) return;
        pixman_region32_t region;
        pixman_region32_init_rect(&region, clip.x, clip.y, static_cast<unsigned>(clip.w), static_cast<unsigned>(clip.h));
        pixman_image_set_clip_region32(image_, &region);
        pixman_region32_fini(&region);
    }
    ~Target() {
        if (image_) pixman_image_unref(image_);
    }
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;

    pixman_image_t* image() const { return image_; }
    SDL_Surface* surface() const { return surface_; }
    // Where the renderer's (0, 0) lies on the surface.
    Vec2 offset() const { return offset_; }
    // The pixels that may change, within the surface.
    const pixman_box32_t& box() const { return box_; }

private:
    pixman_image_t* image_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    Vec2 offset_{};
    pixman_box32_t box_{};
};

// A solid source or mask; released when it goes.
struct Solid {
    explicit Solid(pixman_color_t c) : image(pixman_image_create_solid_fill(&c)) {}
    ~Solid() {
        if (image) pixman_image_unref(image);
    }
    Solid(const Solid&) = delete;
    Solid& operator=(const Solid&) = delete;
    pixman_image_t* image;
};

bool shortcuts = true;
SoftCanvas::Counters painted;

bool near(float v, float to) { return std::fabs(v - to) < 1e-4f; }

// One pixel as four 16-bit lanes (blue, red, green, alpha from the bottom), so that a single
// 64-bit multiply weighs all four channels.
[[maybe_unused]] inline uint64_t lanes(uint32_t p) {
    uint64_t q = p;
    return (q | (q << 24)) & 0x00FF00FF00FF00FFull;
}
[[maybe_unused]] inline uint32_t pixel(uint64_t l) {
    return static_cast<uint32_t>(l & 0x00FF00FFu) | static_cast<uint32_t>((l >> 24) & 0xFF00FF00u);
}
constexpr uint64_t LANE_MASK = 0x00FF00FF00FF00FFull;
constexpr uint64_t LANE_HALF = 0x0080008000800080ull;
// a + (b - a) * f / 256 in every lane, f in 0..256.
[[maybe_unused]] inline uint64_t mix(uint64_t a, uint64_t b, uint64_t f) { return ((a * (256 - f) + b * f + LANE_HALF) >> 8) & LANE_MASK; }

// A turned or scaled picture laid over 32-bit pixels in one pass: each screen pixel's centre is
// taken back into the picture, the four texels around it are weighed (bilinear), the tint
// applied, and the result blended over the screen (premultiplied: s + d * (1 - s.alpha)). Texels
// beyond the picture count as clear, so its edges come out soft. pixman has the same filter but
// runs it as a general path, in two passes where a colour tint is needed; this is the busiest
// draw of the game (swaying bunting and garments, rising balloons, confetti).
// A texel coordinate along a screen row: `start` + x * `step` at pixel x (16.16).
struct RowAxis {
    RowAxis(int64_t start, int64_t step)
        : start(static_cast<double>(start)), step(step), inverse(step ? 1.0 / static_cast<double>(step) : 0) {}
    double start;
    int64_t step;
    double inverse;
};

// The screen pixels x whose coordinate on `axis` lies in [lo, hi), with pixels to spare each side
// (enough to cover rounding: truncation instead of floor, a product instead of a quotient);
// first > last where there are none.
inline void pixelsWithin(const RowAxis& axis, double lo, double hi, double& first, double& last) {
    if (axis.step == 0) {
        bool in = lo <= axis.start && axis.start < hi;
        first = in ? -1e18 : 1;
        last = in ? 1e18 : 0;
        return;
    }
    double a = (lo - axis.start) * axis.inverse, b = (hi - axis.start) * axis.inverse;
    first = static_cast<double>(static_cast<int64_t>(std::min(a, b))) - 2;
    last = static_cast<double>(static_cast<int64_t>(std::max(a, b))) + 2;
}

// Narrows the pixels [from, to] of a screen row to those whose four texels may hold something.
// The row crosses the texture's lines (rows or columns) as `across` + x * `acrossStep` and runs
// along them as `along` + x * `alongStep`; `lines` holds each line's first and last texel that is
// not clear. A pixel whose texels start at line k reads lines k and k + 1, and texels i and i + 1
// along them, so it can only see line k's texels if k - 1 <= floor(across) <= k and
// first - 1 <= floor(along) <= last. Conservative by a pixel each side: every pixel kept is still
// looked at.
void narrowToCoverage(int64_t alongStart, int64_t alongStep, int64_t acrossStart, int64_t acrossStep,
                      const std::vector<RendererTextures::Span>& lines, double& from, double& to) {
    constexpr double F = 65536.0;
    const RowAxis along(alongStart, alongStep), across(acrossStart, acrossStep);
    const int count = static_cast<int>(lines.size());
    int64_t atFrom = (acrossStart + static_cast<int64_t>(from) * acrossStep) >> 16;
    int64_t atTo = (acrossStart + static_cast<int64_t>(to) * acrossStep) >> 16;
    int64_t lowest = std::max<int64_t>(0, std::min(atFrom, atTo));
    int64_t highest = std::min<int64_t>(count - 1, std::max(atFrom, atTo) + 1);
    if (highest < lowest) {
        to = from - 1;
        return;
    }
    // The pixels that can see line k's texels, within [from, to]; first > last: none.
    auto reach = [&](int64_t k, double& first, double& last) {
        const RendererTextures::Span& span = lines[static_cast<size_t>(k)];
        if (span.first > span.last) {
            first = 1;
            last = 0;
            return;
        }
        double f1, l1, f2, l2;
        pixelsWithin(across, static_cast<double>(k - 1) * F, static_cast<double>(k + 1) * F, f1, l1);
        pixelsWithin(along, (span.first - 1) * F, (span.last + 1) * F, f2, l2);
        first = std::max({from, f1, f2});
        last = std::min({to, l1, l2});
    };
    // Lines in the order the row meets them, left to right.
    const int64_t step = acrossStep >= 0 ? 1 : -1;
    const int64_t start = step > 0 ? lowest : highest, end = step > 0 ? highest : lowest;
    // The outermost pixel on one side: from the left, the first line seen gives the leftmost
    // pixel, but the next lines' reach begins within its own, so they are looked at until they
    // begin to its right (a row that runs straight along the lines meets only two, both looked
    // at); from the right the same, mirrored. None: beyond the other side.
    auto outermost = [&](bool fromLeft) {
        const int64_t by = fromLeft ? step : -step;
        double edge = fromLeft ? 1e18 : -1e18;
        for (int64_t k = fromLeft ? start : end; k != (fromLeft ? end : start) + by; k += by) {
            double first, last;
            reach(k, first, last);
            if (first <= last) edge = fromLeft ? std::min(edge, first) : std::max(edge, last);
            if ((fromLeft ? edge <= to : edge >= from) && acrossStep != 0) {
                const int64_t next = k + by;
                double nextFirst, nextLast;
                pixelsWithin(across, static_cast<double>(next - 1) * F, static_cast<double>(next + 1) * F,
                             nextFirst, nextLast);
                if (fromLeft ? nextFirst > edge : nextLast < edge) break;
            }
        }
        return edge;
    };
    const double newFrom = outermost(true);
    if (newFrom > to) {
        to = from - 1;
        return;
    }
    to = outermost(false);
    from = newFrom;
}

using TexelBlocks = RendererTextures::TexelBlocks;

// A texture bigger than this is turned without its blocks (it is rarely turned whole, and its
// blocks would cost a frame to make).
constexpr int64_t MAX_BLOCK_TEXELS = 512 * 512;

// Every 2 x 2 block of the texture's texels (see TexelBlocks).
std::shared_ptr<const TexelBlocks> blocksOf(const uint32_t* src, int srcPitch, int tw, int th) {
    auto blocks = std::make_shared<TexelBlocks>();
    blocks->w = tw + 1;
    blocks->h = th + 1;
    blocks->map.resize(static_cast<size_t>(blocks->w) * static_cast<size_t>(blocks->h));
    std::unordered_map<uint32_t, uint8_t> known;
    uint32_t lastColour = 0;
    uint8_t lastIndex = TexelBlocks::MIXED;
    uint8_t* at = blocks->map.data();
    for (int j = -1; j < th; ++j) {
        const uint32_t* top = j >= 0 ? src + static_cast<ptrdiff_t>(j) * srcPitch : nullptr;
        const uint32_t* bottom = j + 1 < th ? src + static_cast<ptrdiff_t>(j + 1) * srcPitch : nullptr;
        auto texel = [&](const uint32_t* row, int i) { return row && i >= 0 && i < tw ? row[i] : 0u; };
        for (int i = -1; i < tw; ++i, ++at) {
            uint32_t p00 = texel(top, i), p10 = texel(top, i + 1), p01 = texel(bottom, i), p11 = texel(bottom, i + 1);
            if ((p00 | p10 | p01 | p11) == 0) {
                *at = TexelBlocks::CLEAR;
            } else if (p00 != p10 || p00 != p01 || p00 != p11) {
                *at = TexelBlocks::MIXED;
            } else {
                if (p00 != lastColour) {
                    lastColour = p00;
                    auto found = known.find(p00);
                    if (found != known.end()) {
                        lastIndex = found->second;
                    } else if (blocks->colours.size() < TexelBlocks::MIXED - 1) {
                        blocks->colours.push_back(p00);
                        lastIndex = static_cast<uint8_t>(blocks->colours.size());
                        known.emplace(p00, lastIndex);
                    } else {
                        lastIndex = TexelBlocks::MIXED;
                    }
                }
                *at = lastIndex;
            }
        }
    }
    return blocks;
}

void affineOver(const Target& target, const pixman_box32_t& box, const uint32_t* src, int srcPitch, int tw, int th,
                const Affine2& toTexture, SDL_Color tint, const RendererTextures::Coverage* coverage) {
    // Where a texture's blocks are known, a pixel looks up its block first: clear ones cost nothing,
    // one colour ones are tinted once per draw, and only the rest read and weigh their texels.
    const TexelBlocks* blocks = nullptr;
    if (coverage && static_cast<int64_t>(tw) * th <= MAX_BLOCK_TEXELS) {
        if (!coverage->blocks) coverage->blocks = blocksOf(src, srcPitch, tw, th);
        blocks = coverage->blocks.get();
    }
    SDL_Surface* screen = target.surface();
    auto* rows = static_cast<uint8_t*>(screen->pixels);
    Uint32 format = screen->format->format;
    bool swap = format == SDL_PIXELFORMAT_ABGR8888 || format == SDL_PIXELFORMAT_BGR888;
    bool white = tint.r == 255 && tint.g == 255 && tint.b == 255;
    // Channel multipliers out of 256: the tint's colour times its alpha, and its alpha.
    auto scale = [](int v) { return static_cast<uint64_t>(v + (v >> 7)); };
    uint64_t ka = scale(tint.a), kr = scale(tint.r * tint.a / 255), kg = scale(tint.g * tint.a / 255),
             kb = scale(tint.b * tint.a / 255);
#ifdef __SSE2__
    const __m128i tintLanes = _mm_set_epi16(0, 0, 0, 0, static_cast<short>(ka), static_cast<short>(kr),
                                            static_cast<short>(kg), static_cast<short>(kb));
#endif
    const double fix = 65536.0;
    const int64_t du = std::llround(toTexture.a * fix), dv = std::llround(toTexture.b * fix);
    // Passing over clear texels pays where a screen row meets a new texture line only every few
    // pixels (pictures turned a little, or a quarter); nearer the diagonal, finding where the clear
    // texels end costs about as much as looking at them.
    if (std::min(std::llabs(du), std::llabs(dv)) * 4 > std::max(std::llabs(du), std::llabs(dv))) coverage = nullptr;
    const bool tints = !white || ka != 256;
#ifdef __SSE2__
    // Lanes of 16 bits: blue, green, red, alpha (then the right-hand texels).
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128);
    auto unpack = [&](uint32_t p) { return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(p)), zero); };
    auto pack = [](__m128i c) { return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(c, c))); };
    // The four texels weighed by where the pixel's centre falls between them (out of 256).
    auto weighed = [&](uint32_t p00, uint32_t p10, uint32_t p01, uint32_t p11, unsigned fx, unsigned fy) {
        __m128i top = _mm_unpacklo_epi8(_mm_set_epi32(0, 0, static_cast<int>(p10), static_cast<int>(p00)), zero);
        __m128i bottom = _mm_unpacklo_epi8(_mm_set_epi32(0, 0, static_cast<int>(p11), static_cast<int>(p01)), zero);
        __m128i across = _mm_add_epi16(_mm_mullo_epi16(top, _mm_set1_epi16(static_cast<short>(256 - fy))),
                                       _mm_mullo_epi16(bottom, _mm_set1_epi16(static_cast<short>(fy))));
        across = _mm_srli_epi16(_mm_add_epi16(across, half), 8);
        short l = static_cast<short>(256 - fx), r = static_cast<short>(fx);
        __m128i w = _mm_mullo_epi16(across, _mm_set_epi16(r, r, r, r, l, l, l, l));
        return pack(_mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(w, _mm_srli_si128(w, 8)), half), 8));
    };
    // A texel's colour tinted, in the screen's order of channels.
    auto tinted = [&](uint32_t p) {
        if (!tints && !swap) return p;
        __m128i c = unpack(p);
        if (tints) c = _mm_srli_epi16(_mm_mullo_epi16(c, tintLanes), 8);
        if (swap) c = _mm_shufflelo_epi16(c, _MM_SHUFFLE(3, 0, 1, 2));
        return pack(c);
    };
    // c laid over d, premultiplied.
    auto over = [&](uint32_t c, uint32_t d) {
        __m128i dl = unpack(d);
        dl = _mm_add_epi16(_mm_mullo_epi16(dl, _mm_set1_epi16(static_cast<short>(255 - (c >> 24)))), half);
        dl = _mm_srli_epi16(_mm_add_epi16(dl, _mm_srli_epi16(dl, 8)), 8);
        return pack(_mm_add_epi16(unpack(c), dl));
    };
#else
    auto weighed = [](uint32_t p00, uint32_t p10, uint32_t p01, uint32_t p11, unsigned fx, unsigned fy) {
        return pixel(mix(mix(lanes(p00), lanes(p10), fx), mix(lanes(p01), lanes(p11), fx), fy));
    };
    auto tinted = [&](uint32_t p) {
        if (!tints && !swap) return p;
        uint64_t c = lanes(p);
        if (white) {
            if (ka != 256) c = ((c * ka) >> 8) & LANE_MASK;
        } else {
            c = (((c & 0xFFFF) * kb) >> 8) | ((((c >> 16) & 0xFFFF) * kr) >> 8) << 16 |
                ((((c >> 32) & 0xFFFF) * kg) >> 8) << 32 | ((((c >> 48) & 0xFFFF) * ka) >> 8) << 48;
        }
        if (swap) c = (c & 0xFFFFFFFF00000000ull) | ((c & 0xFFFF) << 16) | ((c >> 16) & 0xFFFF);
        return pixel(c);
    };
    auto over = [](uint32_t c, uint32_t d) {
        uint64_t l = lanes(d) * (255 - (c >> 24)) + LANE_HALF;
        l = ((l + ((l >> 8) & LANE_MASK)) >> 8) & LANE_MASK;
        return pixel(lanes(c) + l);
    };
#endif
    auto texel = [&](int64_t i, int64_t j) -> uint32_t {
        if (i < 0 || j < 0 || i >= tw || j >= th) return 0;
        return src[j * srcPitch + i];
    };
    // The last one-colour texel seen and what it becomes (nothing is clear: 0 stays 0).
    uint32_t flatIn = 0, flatOut = 0;
    // The blocks' colours tinted, by index.
    uint32_t palette[256];
    const uint8_t* map = nullptr;
    int64_t mapWidth = 0;
    if (blocks) {
        map = blocks->map.data();
        mapWidth = blocks->w;
        for (size_t k = 0; k < blocks->colours.size(); ++k) palette[k + 1] = tinted(blocks->colours[k]);
    }
    for (int y = box.y1; y < box.y2; ++y) {
        auto* out = reinterpret_cast<uint32_t*>(rows + static_cast<ptrdiff_t>(y) * screen->pitch);
        // A colour laid over pixel x.
        auto lay = [&](int x, uint32_t c) {
            uint32_t alpha = c >> 24;
            if (alpha == 255) out[x] = c;
            else if (alpha != 0) out[x] = over(c, out[x]);
        };
        // One pixel from its four texels, weighed (four of one colour weigh to that colour).
        auto weigh = [&](int x, int64_t u, int64_t v, uint32_t p00, uint32_t p10, uint32_t p01, uint32_t p11) {
            unsigned fx = static_cast<unsigned>((u >> 8) & 0xFF), fy = static_cast<unsigned>((v >> 8) & 0xFF);
            lay(x, tinted(weighed(p00, p10, p01, p11, fx, fy)));
        };
        // One pixel from its four texels.
        auto put = [&](int x, int64_t u, int64_t v, uint32_t p00, uint32_t p10, uint32_t p01, uint32_t p11) {
            if ((p00 | p10 | p01 | p11) == 0) return;
            if (p00 == p10 && p00 == p01 && p00 == p11) {
                // One colour all round (where most of our flat art's pixels lie): the weights do not
                // matter, and a run of the same colour is tinted once.
                if (!shortcuts || p00 != flatIn) {
                    flatIn = p00;
                    flatOut = tinted(p00);
                }
                lay(x, flatOut);
            } else {
                weigh(x, u, v, p00, p10, p01, p11);
            }
        };
        // Texel coordinates of a pixel's centre, less half a texel: the four texels to weigh start
        // at the integer part. Counted from the row's pixel 0, so a pixel comes out the same
        // whatever part of the picture a clip lets through.
        double cy = y + 0.5;
        int64_t u0 = std::llround((toTexture.a * 0.5 + toTexture.c * cy + toTexture.tx - 0.5) * fix);
        int64_t v0 = std::llround((toTexture.b * 0.5 + toTexture.d * cy + toTexture.ty - 0.5) * fix);
        // Only the pixels whose texels can touch the picture (-1 <= floor(u) < tw, the same in v),
        // with pixels to spare each side (each pixel is still checked).
        double from = box.x1, to = box.x2 - 1;
        const RowAxis alongU(u0, du), alongV(v0, dv);
        auto keepWithin = [](const RowAxis& axis, double lo, double hi, double& from, double& to) {
            double first, last;
            pixelsWithin(axis, lo, hi, first, last);
            from = std::max(from, first);
            to = std::min(to, last);
        };
        keepWithin(alongU, -fix, tw * fix, from, to);
        keepWithin(alongV, -fix, th * fix, from, to);
        if (to < from) continue;
        // Then only those whose texels can reach the lines' parts that are not clear: walked along
        // the texture's rows where the screen row runs more across them than down, else along its
        // columns, so each step passes at least a pixel.
        if (coverage) {
            if (std::llabs(dv) <= std::llabs(du)) narrowToCoverage(u0, du, v0, dv, coverage->rows, from, to);
            else narrowToCoverage(v0, dv, u0, du, coverage->columns, from, to);
            if (to < from) continue;
        }
        int first = static_cast<int>(from), last = static_cast<int>(to);
        if (blocks) {
            // Exactly the pixels that see the picture, each with its block.
            auto sees = [&](int x) {
                int64_t i = (u0 + x * du) >> 16, j = (v0 + x * dv) >> 16;
                return i >= -1 && j >= -1 && i < tw && j < th;
            };
            while (first <= last && !sees(first)) ++first;
            while (last >= first && !sees(last)) --last;
            painted.turnedPixels += static_cast<uint64_t>(last - first + 1);
            int64_t u = u0 + first * du, v = v0 + first * dv;
            for (int x = first; x <= last; ++x, u += du, v += dv) {
                const int64_t i = u >> 16, j = v >> 16;
                const uint8_t k = map[(j + 1) * mapWidth + i + 1];
                if (k == TexelBlocks::CLEAR) continue;
                if (k != TexelBlocks::MIXED) {
                    lay(x, palette[k]);
                } else if (i >= 0 && j >= 0 && i < tw - 1 && j < th - 1) {
                    const uint32_t* t = src + j * srcPitch + i;
                    weigh(x, u, v, t[0], t[1], t[srcPitch], t[srcPitch + 1]);
                } else {
                    weigh(x, u, v, texel(i, j), texel(i + 1, j), texel(i, j + 1), texel(i + 1, j + 1));
                }
            }
            continue;
        }
        painted.turnedPixels += static_cast<uint64_t>(last - first + 1);
        // The pixels whose four texels all lie inside the picture, found without a check per pixel
        // (an estimate, made exact at its ends; any pixel left out of it is checked one by one).
        int lo = first, hi = last;
        if (shortcuts) {
            auto inside = [&](int x) {
                int64_t i = (u0 + x * du) >> 16, j = (v0 + x * dv) >> 16;
                return i >= 0 && j >= 0 && i < tw - 1 && j < th - 1;
            };
            // 0 <= floor(u) < tw - 1, the same in v; an estimate with pixels to spare, trimmed below.
            double inFrom = lo, inTo = hi;
            keepWithin(alongU, 0, (tw - 1) * fix, inFrom, inTo);
            keepWithin(alongV, 0, (th - 1) * fix, inFrom, inTo);
            if (inFrom <= inTo) {
                lo = static_cast<int>(inFrom);
                hi = static_cast<int>(inTo);
            } else {
                hi = lo - 1;
            }
            while (lo <= hi && !inside(lo)) ++lo;
            while (hi >= lo && !inside(hi)) --hi;
        } else {
            hi = first - 1;
        }
        if (hi < lo) {  // none: every pixel is checked
            lo = last + 1;
            hi = last;
        }
        auto checked = [&](int from, int to) {
            int64_t u = u0 + from * du, v = v0 + from * dv;
            for (int x = from; x <= to; ++x, u += du, v += dv) {
                int64_t i = u >> 16, j = v >> 16;
                if (i >= 0 && j >= 0 && i < tw - 1 && j < th - 1) {
                    const uint32_t* t = src + j * srcPitch + i;
                    put(x, u, v, t[0], t[1], t[srcPitch], t[srcPitch + 1]);
                } else if (i >= -1 && j >= -1 && i < tw && j < th) {
                    put(x, u, v, texel(i, j), texel(i + 1, j), texel(i, j + 1), texel(i + 1, j + 1));
                }
            }
        };
        checked(first, std::min(last, lo - 1));
        {
            int64_t u = u0 + lo * du, v = v0 + lo * dv;
            for (int x = lo; x <= hi; ++x, u += du, v += dv) {
                const uint32_t* t = src + (v >> 16) * srcPitch + (u >> 16);
                put(x, u, v, t[0], t[1], t[srcPitch], t[srcPitch + 1]);
            }
        }
        checked(std::max(first, hi + 1), last);
    }
}

// Shapes' coverage masks (8-bit), kept by the shape's triangles relative to its box's corner. The
// few shapes of a screen (the plates under words) come back each frame; a shape not asked for in a
// while goes when the cache is full.
class ShapeMasks {
public:
    ~ShapeMasks() {
        for (Entry& e : entries_) pixman_image_unref(e.mask);
    }
    // The mask of these triangles over w x h pixels, rasterised when it is not kept; null when
    // there is no memory for it.
    pixman_image_t* find(const std::vector<pixman_triangle_t>& triangles, int w, int h) {
        uint64_t key = hashOf(triangles, w, h);
        ++tick_;
        for (Entry& e : entries_)
            if (e.key == key && e.w == w && e.h == h && same(e.triangles, triangles)) {
                e.used = tick_;
                return e.mask;
            }
        return rasterised(triangles, w, h, key);
    }
    static constexpr int64_t MAX_PIXELS = 512 * 512;  // a bigger shape is rasterised each time

private:
    static constexpr size_t MAX_ENTRIES = 48;
    struct Entry {
        uint64_t key;
        int w, h;
        std::vector<pixman_triangle_t> triangles;
        pixman_image_t* mask;
        uint64_t used;
    };
    static bool same(const std::vector<pixman_triangle_t>& a, const std::vector<pixman_triangle_t>& b) {
        return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(pixman_triangle_t)) == 0;
    }
    static uint64_t hashOf(const std::vector<pixman_triangle_t>& triangles, int w, int h) {
        uint64_t v = 1469598103934665603ull ^ (static_cast<uint64_t>(w) << 32 | static_cast<uint32_t>(h));
        for (const pixman_triangle_t& t : triangles)
            for (const pixman_point_fixed_t& p : {t.p1, t.p2, t.p3}) {
                v = (v ^ static_cast<uint32_t>(p.x)) * 1099511628211ull;
                v = (v ^ static_cast<uint32_t>(p.y)) * 1099511628211ull;
            }
        return v;
    }
    pixman_image_t* rasterised(const std::vector<pixman_triangle_t>& triangles, int w, int h, uint64_t key) {
        pixman_image_t* mask = pixman_image_create_bits(PIXMAN_a8, w, h, nullptr, 0);  // cleared
        if (!mask) return nullptr;
        pixman_add_triangles(mask, 0, 0, static_cast<int>(triangles.size()), triangles.data());
        if (entries_.size() >= MAX_ENTRIES) {
            auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                           [](const Entry& a, const Entry& b) { return a.used < b.used; });
            pixman_image_unref(oldest->mask);
            entries_.erase(oldest);
        }
        entries_.push_back({key, w, h, triangles, mask, tick_});
        return mask;
    }
    std::vector<Entry> entries_;
    uint64_t tick_ = 0;
};

ShapeMasks& shapeMasks() {
    static ShapeMasks masks;
    return masks;
}

}  // namespace

bool SoftCanvas::paints(SDL_Renderer* renderer) { return RendererTextures::canvasOf(renderer) != nullptr; }

const SoftCanvas::Counters& SoftCanvas::counters() { return painted; }
void SoftCanvas::resetCounters() { painted = {}; }

void SoftCanvas::setShortcuts(bool on) { shortcuts = on; }

void SoftCanvas::drawTexture(SDL_Renderer* renderer, SDL_Texture* texture, const Affine2& toScreen, SDL_Color tint,
                             bool opaque) {
    if (!texture || tint.a == 0) return;
    if (!RendererTextures::premultiplied(texture)) {
        static bool told = false;
        if (!told) Log::error("software painting: a texture not made by RendererTextures::fromSurface is left out");
        told = true;
        return;
    }
    Target target(renderer);
    if (!target.image()) return;
    int tw = 0, th = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) return;
    Affine2 m = Affine2::translation(target.offset()) * toScreen;
    if (!m.invertible()) return;

    // A picture put on pixel for pixel, perhaps mirrored, takes each pixel as it is: crisp, and
    // the fastest copy. Anything else is filtered.
    bool axes = near(m.b, 0) && near(m.c, 0) && near(std::fabs(m.a), 1) && near(std::fabs(m.d), 1);
    if (axes) {
        m = {m.a > 0 ? 1.0f : -1.0f, 0, 0, m.d > 0 ? 1.0f : -1.0f, std::round(m.tx), std::round(m.ty)};
    }
    bool straight = axes && m.a > 0 && m.d > 0;

    // The screen pixels the picture may touch.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (Vec2 corner : {Vec2{0, 0}, Vec2{static_cast<float>(tw), 0}, Vec2{0, static_cast<float>(th)},
                        Vec2{static_cast<float>(tw), static_cast<float>(th)}}) {
        Vec2 p = m.apply(corner);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    const pixman_box32_t& clip = target.box();
    int bx0 = std::max(clip.x1, static_cast<int>(std::floor(std::max(x0, -1e8f))));
    int by0 = std::max(clip.y1, static_cast<int>(std::floor(std::max(y0, -1e8f))));
    int bx1 = std::min(clip.x2, static_cast<int>(std::ceil(std::min(x1, 1e8f))));
    int by1 = std::min(clip.y2, static_cast<int>(std::ceil(std::min(y1, 1e8f))));
    if (bx1 <= bx0 || by1 <= by0) return;

    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return;
    ++painted.pictures;
    if (!axes) {
        const RendererTextures::Coverage* coverage =
            shortcuts ? RendererTextures::coverageOf(renderer, texture) : nullptr;
        if (coverage && (coverage->rows.size() != static_cast<size_t>(th) ||
                         coverage->columns.size() != static_cast<size_t>(tw)))
            coverage = nullptr;
        affineOver(target, {bx0, by0, bx1, by1}, static_cast<const uint32_t*>(pixels), pitch / 4, tw, th, m.inverse(),
                   tint, coverage);
        SDL_UnlockTexture(texture);
        return;
    }
    pixman_image_t* src = pixman_image_create_bits(PIXMAN_a8r8g8b8, tw, th, static_cast<uint32_t*>(pixels), pitch);
    if (!src) {
        SDL_UnlockTexture(texture);
        return;
    }
    int srcX = bx0, srcY = by0;
    if (straight) {
        // Source pixels line up with screen pixels: no transform at all.
        srcX = bx0 - static_cast<int>(m.tx);
        srcY = by0 - static_cast<int>(m.ty);
    } else {
        // Mirrored pixel for pixel: pixman maps each screen pixel's centre back into the picture.
        Affine2 inv = m.inverse();
        pixman_f_transform ft;
        pixman_f_transform_init_identity(&ft);
        ft.m[0][0] = inv.a;
        ft.m[0][1] = inv.c;
        ft.m[0][2] = inv.tx;
        ft.m[1][0] = inv.b;
        ft.m[1][1] = inv.d;
        ft.m[1][2] = inv.ty;
        pixman_transform t;
        if (!pixman_transform_from_pixman_f_transform(&t, &ft)) {
            pixman_image_unref(src);
            SDL_UnlockTexture(texture);
            return;
        }
        pixman_image_set_transform(src, &t);
        pixman_image_set_filter(src, PIXMAN_FILTER_NEAREST, nullptr, 0);
        pixman_image_set_repeat(src, PIXMAN_REPEAT_NONE);
    }
    int w = bx1 - bx0, h = by1 - by0;
    painted.copiedPixels += static_cast<uint64_t>(w) * static_cast<uint64_t>(h);
    pixman_image_t* dst = target.image();
    if (tint.r == 255 && tint.g == 255 && tint.b == 255) {
        if (tint.a == 255) {
            pixman_op_t op = opaque && straight ? PIXMAN_OP_SRC : PIXMAN_OP_OVER;
            pixman_image_composite32(op, src, nullptr, dst, srcX, srcY, 0, 0, bx0, by0, w, h);
        } else {
            Solid alpha({0, 0, 0, static_cast<uint16_t>(tint.a * 257)});
            pixman_image_composite32(PIXMAN_OP_OVER, src, alpha.image, dst, srcX, srcY, 0, 0, bx0, by0, w, h);
        }
    } else {
        // Tinted: take away what the picture covers, then add its colours times the tint's.
        Solid alpha({0, 0, 0, static_cast<uint16_t>(tint.a * 257)});
        pixman_image_composite32(PIXMAN_OP_OUT_REVERSE, src, alpha.image, dst, srcX, srcY, 0, 0, bx0, by0, w, h);
        Solid colour(premultiplied(tint));
        pixman_image_set_component_alpha(colour.image, 1);
        pixman_image_composite32(PIXMAN_OP_ADD, src, colour.image, dst, srcX, srcY, 0, 0, bx0, by0, w, h);
    }
    pixman_image_unref(src);
    SDL_UnlockTexture(texture);
}

void SoftCanvas::fillTriangles(SDL_Renderer* renderer, const SDL_FPoint* points, int count, const int* indices,
                               int indexCount, SDL_Color color) {
    if (color.a == 0 || indexCount < 3 || count <= 0) return;
    Target target(renderer);
    if (!target.image()) return;
    Vec2 o = target.offset();
    static std::vector<pixman_triangle_t> triangles;  // reused: shapes are drawn every frame
    triangles.clear();
    auto fixed = [&](int i) {
        const SDL_FPoint& p = points[std::clamp(i, 0, count - 1)];
        return pixman_point_fixed_t{pixman_double_to_fixed(p.x + o.x), pixman_double_to_fixed(p.y + o.y)};
    };
    for (int i = 0; i + 2 < indexCount; i += 3)
        triangles.push_back({fixed(indices[i]), fixed(indices[i + 1]), fixed(indices[i + 2])});
    Solid src(premultiplied(color));
    ++painted.shapes;
    auto rasteriseHere = [&] {
        pixman_composite_triangles(PIXMAN_OP_OVER, src.image, target.image(), PIXMAN_a8, 0, 0, 0, 0,
                                   static_cast<int>(triangles.size()), triangles.data());
    };
    if (!shortcuts) {
        rasteriseHere();
        return;
    }
    // The whole pixels the shape may touch; nothing of it lies outside them.
    pixman_fixed_t minX = INT32_MAX, minY = INT32_MAX, maxX = INT32_MIN, maxY = INT32_MIN;
    for (const pixman_triangle_t& t : triangles)
        for (const pixman_point_fixed_t& p : {t.p1, t.p2, t.p3}) {
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
    const int x0 = pixman_fixed_to_int(minX), y0 = pixman_fixed_to_int(minY);
    const int64_t x1 = (static_cast<int64_t>(maxX) + pixman_fixed_1 - 1) >> 16;
    const int64_t y1 = (static_cast<int64_t>(maxY) + pixman_fixed_1 - 1) >> 16;
    const pixman_box32_t& clip = target.box();
    if (x1 <= x0 || y1 <= y0 || x1 <= clip.x1 || y1 <= clip.y1 || x0 >= clip.x2 || y0 >= clip.y2) return;
    if ((x1 - x0) * (y1 - y0) > ShapeMasks::MAX_PIXELS) {
        rasteriseHere();
        return;
    }
    // The shape's coverage, as pixman rasterises it, moved by whole pixels to the box's corner: the
    // same shape at the same place within a pixel (a plate on a still label, painted again frame
    // after frame and in each changed rectangle) is rasterised once.
    for (pixman_triangle_t& t : triangles)
        for (pixman_point_fixed_t* p : {&t.p1, &t.p2, &t.p3}) {
            p->x -= pixman_int_to_fixed(x0);
            p->y -= pixman_int_to_fixed(y0);
        }
    pixman_image_t* mask = shapeMasks().find(triangles, static_cast<int>(x1 - x0), static_cast<int>(y1 - y0));
    if (!mask) return;
    pixman_image_composite32(PIXMAN_OP_OVER, src.image, mask, target.image(), 0, 0, 0, 0, x0, y0,
                             static_cast<int>(x1 - x0), static_cast<int>(y1 - y0));
}

void SoftCanvas::fillRect(SDL_Renderer* renderer, const SDL_FRect* rect, SDL_Color color) {
    if (color.a == 0) return;
    Target target(renderer);
    if (!target.image()) return;
    pixman_box32_t box = target.box();
    if (rect) {
        Vec2 o = target.offset();
        // A pixel is filled when its centre lies inside.
        auto first = [](float v) { return static_cast<int>(std::ceil(v - 0.5f)); };
        box = {std::max(box.x1, first(rect->x + o.x)), std::max(box.y1, first(rect->y + o.y)),
               std::min(box.x2, first(rect->x + rect->w + o.x)), std::min(box.y2, first(rect->y + rect->h + o.y))};
        if (box.x2 <= box.x1 || box.y2 <= box.y1) return;
    }
    pixman_color_t c = premultiplied(color);
    ++painted.shapes;
    painted.copiedPixels += static_cast<uint64_t>(box.x2 - box.x1) * static_cast<uint64_t>(box.y2 - box.y1);
    pixman_image_fill_boxes(color.a == 255 ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, target.image(), &c, 1, &box);
}

#else

bool SoftCanvas::paints(SDL_Renderer*) { return false; }
void SoftCanvas::drawTexture(SDL_Renderer*, SDL_Texture*, const Affine2&, SDL_Color, bool) {}
void SoftCanvas::fillTriangles(SDL_Renderer*, const SDL_FPoint*, int, const int*, int, SDL_Color) {}
void SoftCanvas::fillRect(SDL_Renderer*, const SDL_FRect*, SDL_Color) {}
void SoftCanvas::setShortcuts(bool) {}
namespace {
SoftCanvas::Counters painted;
}
const SoftCanvas::Counters& SoftCanvas::counters() { return painted; }
void SoftCanvas::resetCounters() { painted = {}; }

#endif

}  // namespace eng
