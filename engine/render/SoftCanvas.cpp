#include "engine/render/SoftCanvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/RendererTextures.h"

#ifdef TOYSHOP_SOFT_CANVAS
#include <pixman.h>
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
    // Where the renderer's (0, 0) lies on the surface.
    Vec2 offset() const { return offset_; }
    // The pixels that may change, within the surface.
    const pixman_box32_t& box() const { return box_; }

private:
    pixman_image_t* image_ = nullptr;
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

bool near(float v, float to) { return std::fabs(v - to) < 1e-4f; }

// Pixels a tinted picture is put together in before it goes on the screen: kept from draw to
// draw and grown to the largest such picture, up to a quarter of a 1920x1080 frame (bigger ones
// are drawn in two passes instead), so drawing allocates nothing.
pixman_image_t* scratch(int w, int h) {
    constexpr size_t MAX_PIXELS = 1920 * 1080 / 4;
    static std::vector<uint32_t> pixels;
    size_t n = static_cast<size_t>(w) * static_cast<size_t>(h);
    if (n > MAX_PIXELS) return nullptr;
    if (pixels.size() < n) pixels.resize(n);
    return pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, pixels.data(), w * 4);
}

}  // namespace

bool SoftCanvas::paints(SDL_Renderer* renderer) { return RendererTextures::canvasOf(renderer) != nullptr; }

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
        // pixman maps each screen pixel's centre back into the picture.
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
        pixman_image_set_filter(src, axes ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR, nullptr, 0);
        pixman_image_set_repeat(src, PIXMAN_REPEAT_NONE);
    }
    int w = bx1 - bx0, h = by1 - by0;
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
        Solid colour(premultiplied(tint));
        pixman_image_set_component_alpha(colour.image, 1);
        if (pixman_image_t* tinted = scratch(w, h)) {
            // The picture, filtered and tinted in one pass, then laid over the screen.
            pixman_image_composite32(PIXMAN_OP_SRC, src, colour.image, tinted, srcX, srcY, 0, 0, 0, 0, w, h);
            pixman_image_composite32(PIXMAN_OP_OVER, tinted, nullptr, dst, 0, 0, 0, 0, bx0, by0, w, h);
            pixman_image_unref(tinted);
        } else {
            // Too big for the scratch pixels: take away what the picture covers, then add its
            // colours times the tint's.
            Solid alpha({0, 0, 0, static_cast<uint16_t>(tint.a * 257)});
            pixman_image_composite32(PIXMAN_OP_OUT_REVERSE, src, alpha.image, dst, srcX, srcY, 0, 0, bx0, by0, w, h);
            pixman_image_composite32(PIXMAN_OP_ADD, src, colour.image, dst, srcX, srcY, 0, 0, bx0, by0, w, h);
        }
    }
    pixman_image_unref(src);
    SDL_UnlockTexture(texture);
}

void SoftCanvas::fillTriangles(SDL_Renderer* renderer, const SDL_FPoint* points, int count, const int* indices,
                               int indexCount, SDL_Color color) {
    if (color.a == 0 || indexCount < 3) return;
    Target target(renderer);
    if (!target.image()) return;
    Vec2 o = target.offset();
    std::vector<pixman_triangle_t> triangles;
    triangles.reserve(static_cast<size_t>(indexCount / 3));
    auto fixed = [&](int i) {
        const SDL_FPoint& p = points[std::clamp(i, 0, count - 1)];
        return pixman_point_fixed_t{pixman_double_to_fixed(p.x + o.x), pixman_double_to_fixed(p.y + o.y)};
    };
    for (int i = 0; i + 2 < indexCount; i += 3)
        triangles.push_back({fixed(indices[i]), fixed(indices[i + 1]), fixed(indices[i + 2])});
    Solid src(premultiplied(color));
    pixman_composite_triangles(PIXMAN_OP_OVER, src.image, target.image(), PIXMAN_a8, 0, 0, 0, 0,
                               static_cast<int>(triangles.size()), triangles.data());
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
    pixman_image_fill_boxes(color.a == 255 ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, target.image(), &c, 1, &box);
}

#else

bool SoftCanvas::paints(SDL_Renderer*) { return false; }
void SoftCanvas::drawTexture(SDL_Renderer*, SDL_Texture*, const Affine2&, SDL_Color, bool) {}
void SoftCanvas::fillTriangles(SDL_Renderer*, const SDL_FPoint*, int, const int*, int, SDL_Color) {}
void SoftCanvas::fillRect(SDL_Renderer*, const SDL_FRect*, SDL_Color) {}

#endif

}  // namespace eng
