// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/render/CameraRenderContext.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/assets/Font.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RendererTextures.h"
#include "engine/render/Camera.h"
#include "engine/render/SoftCanvas.h"
#include "engine/render/SpriteRaster.h"
#include "engine/text/TextRenderer.h"

namespace eng {

SDL_Color toSdl(Color c) {
    auto b = [](float v) { return static_cast<Uint8>(std::lround(clamp01(v) * 255.0f)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

CameraRenderContext::CameraRenderContext(SDL_Renderer* renderer, const Camera& camera, TextRenderer& text, long frame)
    : renderer_(renderer), camera_(camera), text_(text), frame_(frame) {
    ppu_ = camera.pixelsPerUnit();
    rect_ = camera.pixelRect();
    eye_ = camera.transform()->position();
    Platform* p = camera.world()->platform();
    screenHeight_ = p ? static_cast<float>(p->screenHeight()) : rect_.h;
    int x0 = static_cast<int>(std::lround(rect_.x));
    int x1 = static_cast<int>(std::lround(rect_.x + rect_.w));
    int top = static_cast<int>(std::lround(screenHeight_ - (rect_.y + rect_.h)));
    int bottom = static_cast<int>(std::lround(screenHeight_ - rect_.y));
    clip_ = {x0, top, x1 - x0, bottom - top};
}

void CameraRenderContext::hashView(FrameHash& h) const {
    h.add(ppu_);
    h.add(rect_);
    h.add(eye_);
    h.add(screenHeight_);
    h.add(clip_);
}

Vec2 CameraRenderContext::worldToPixel(Vec3 w) const {
    float x = rect_.x + rect_.w * 0.5f + (w.x - eye_.x) * ppu_;
    float y = rect_.y + rect_.h * 0.5f + (w.y - eye_.y) * ppu_;
    return {x, screenHeight_ - y};
}

// Anything whose bounding box around the pivot misses the viewport is skipped before it costs a
// rasterisation or a blit.
bool CameraRenderContext::outside(Vec2 at, float w, float h) const {
    float reach = w + h;
    return at.x + reach < clip_.x || at.x - reach > clip_.x + clip_.w || at.y + reach < clip_.y ||
           at.y - reach > clip_.y + clip_.h;
}

namespace {
// An unrotated texture within a hundredth of the drawn size goes on pixel for pixel (a picture
// rasterised ahead for a slightly different camera): the difference does not show.
bool atDrawnSize(int tw, int th, float w, float h) {
    return std::abs(static_cast<float>(tw) - w) < std::max(1.0f, w * 0.01f) &&
           std::abs(static_cast<float>(th) - h) < std::max(1.0f, h * 0.01f);
}

// Where such a copy lands: its texture's own size, at whole pixels.
SDL_Rect pixelForPixel(Vec2 at, Vec2 pivot, int tw, int th) {
    return {static_cast<int>(std::lround(at.x - pivot.x * static_cast<float>(tw))),
            static_cast<int>(std::lround(at.y - (1 - pivot.y) * static_cast<float>(th))), tw, th};
}
}  // namespace

void CameraRenderContext::drawTexture(SDL_Texture* texture, Vec2 at, Vec2 pivot, float w, float h, float degrees,
                                      Color tint, SDL_RendererFlip flip, bool opaque) {
    SDL_Color c = toSdl(tint);
    if (c.a == 0) return;
    if (SoftCanvas::paints(renderer_)) {
        paintSoft(texture, at, pivot, w, h, degrees, c, flip, opaque);
        return;
    }
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    if (degrees == 0 && flip == SDL_FLIP_NONE) {
        // An unrotated texture that is already the drawn size goes on pixel for pixel: crisp and
        // the fast copy on the software renderer. Within a hundredth (a picture rasterised ahead
        // for a slightly different camera) the difference does not show.
        int tw = 0, th = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        if (atDrawnSize(tw, th, w, h)) {
            SDL_Rect dst = pixelForPixel(at, pivot, tw, th);
            // A fully opaque picture (a backdrop, a counter) is copied rather than blended.
            bool copy = opaque && c.a == 255;
            if (copy) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
            SDL_RenderCopy(renderer_, texture, nullptr, &dst);
            if (copy) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            return;
        }
        SDL_FRect dst{at.x - pivot.x * w, at.y - (1 - pivot.y) * h, w, h};
        SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
        return;
    }
    SDL_FRect dst{at.x - pivot.x * w, at.y - (1 - pivot.y) * h, w, h};
    SDL_FPoint centre{pivot.x * w, (1 - pivot.y) * h};
    // Our angles turn counter-clockwise with y up; SDL's turn clockwise with y down.
    SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, -degrees, &centre, flip);
}

// The same picture put into a software frame's pixels: where each texture pixel lands on the
// screen, as SDL places a copy (flipped inside its rectangle, then turned about the pivot).
void CameraRenderContext::paintSoft(SDL_Texture* texture, Vec2 at, Vec2 pivot, float w, float h, float degrees,
                                    SDL_Color tint, SDL_RendererFlip flip, bool opaque) {
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    if (tw <= 0 || th <= 0) return;
    Affine2 toScreen;
    if (degrees == 0 && atDrawnSize(tw, th, w, h)) {
        // At its own size, mirrored or not, a picture goes on pixel for pixel: a mirrored copy of
        // the backdrop at the screen's edge is as crisp as the backdrop, and costs its strip.
        SDL_Rect dst = pixelForPixel(at, pivot, tw, th);
        toScreen = Affine2::translation({static_cast<float>(dst.x), static_cast<float>(dst.y)});
        if (flip & SDL_FLIP_HORIZONTAL) toScreen = toScreen * Affine2{-1, 0, 0, 1, static_cast<float>(tw), 0};
        if (flip & SDL_FLIP_VERTICAL) toScreen = toScreen * Affine2{1, 0, 0, -1, 0, static_cast<float>(th)};
    } else {
        Affine2 local = Affine2::scaling({w / static_cast<float>(tw), h / static_cast<float>(th)});
        if (flip & SDL_FLIP_HORIZONTAL) local = Affine2{-1, 0, 0, 1, w, 0} * local;
        if (flip & SDL_FLIP_VERTICAL) local = Affine2{1, 0, 0, -1, 0, h} * local;
        Vec2 centre{pivot.x * w, (1 - pivot.y) * h};
        // Our angles turn counter-clockwise with y up; on the y-down screen that is -degrees.
        toScreen = Affine2::translation(at) * Affine2::rotation(-degrees) * Affine2::translation({-centre.x, -centre.y}) *
                   local;
    }
    SoftCanvas::drawTexture(renderer_, texture, toScreen, tint, opaque);
}

std::optional<CameraRenderContext::Placement> CameraRenderContext::place(Sprite& sprite, Vec3 position, Vec2 scale,
                                                                         bool flipX, bool flipY) {
    Placement p;
    p.w = sprite.worldWidth() * scale.x * ppu_;
    p.h = sprite.worldHeight() * scale.y * ppu_;
    if (p.w == 0 || p.h == 0) return std::nullopt;
    bool fx = (p.w < 0) != flipX, fy = (p.h < 0) != flipY;
    p.w = std::abs(p.w);
    p.h = std::abs(p.h);
    p.at = worldToPixel(position);
    if (outside(p.at, p.w, p.h)) return std::nullopt;
    p.texture = SpriteRaster::texture(sprite, renderer_, p.w, p.h);
    if (!p.texture) return std::nullopt;
    p.pivot = sprite.pivot;
    if (fx) p.pivot.x = 1 - p.pivot.x;
    if (fy) p.pivot.y = 1 - p.pivot.y;
    p.flip = static_cast<SDL_RendererFlip>((fx ? SDL_FLIP_HORIZONTAL : 0) | (fy ? SDL_FLIP_VERTICAL : 0));
    return p;
}

void CameraRenderContext::drawSprite(const std::shared_ptr<Sprite>& sprite, Vec3 position, float degrees, Vec2 scale,
                                     Color tint, bool flipX, bool flipY) {
    if (!sprite || tint.a <= 0) return;
    auto p = place(*sprite, position, scale, flipX, flipY);
    if (p) drawTexture(p->texture, p->at, p->pivot, p->w, p->h, degrees, tint, p->flip, sprite->opaque || coversClip_);
}

void CameraRenderContext::fill(const SDL_Vertex* vertices, int count, const int* indices, int indexCount) {
    if (SoftCanvas::paints(renderer_) && count > 0) {
        SDL_FPoint points[MAX_FILL_POINTS];
        int n = std::min(count, MAX_FILL_POINTS);
        for (int i = 0; i < n; ++i) points[i] = vertices[i].position;
        SoftCanvas::fillTriangles(renderer_, points, n, indices, indexCount, vertices[0].color);
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, nullptr, vertices, count, indices, indexCount);
}

void CameraRenderContext::drawRect(Vec3 centre, Vec2 size, float degrees, Color color) {
    SDL_Color c = toSdl(color);
    if (c.a == 0) return;
    Vec2 at = worldToPixel(centre);
    float hw = std::abs(size.x) * ppu_ * 0.5f, hh = std::abs(size.y) * ppu_ * 0.5f;
    if (outside(at, hw, hh)) return;
    if (degrees == 0 && SoftCanvas::paints(renderer_)) {
        SDL_FRect r{at.x - hw, at.y - hh, 2 * hw, 2 * hh};
        SoftCanvas::fillRect(renderer_, &r, c);
        return;
    }
    float s = std::sin(degrees * DEG2RAD), co = std::cos(degrees * DEG2RAD);
    const Vec2 corners[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        // Rotate in y-up space, then flip y into SDL pixels.
        float x = corners[i].x * co - corners[i].y * s, y = corners[i].x * s + corners[i].y * co;
        v[i] = {{at.x + x, at.y - y}, c, {0, 0}};
    }
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    fill(v, 4, idx, 6);
}

void CameraRenderContext::drawCircle(Vec3 centre, float radius, Color color) {
    SDL_Color c = toSdl(color);
    float r = std::abs(radius) * ppu_;
    if (c.a == 0 || r <= 0) return;
    Vec2 at = worldToPixel(centre);
    if (outside(at, r, r)) return;
    constexpr int MAX_SEGMENTS = MAX_FILL_POINTS - 1;
    int segments = std::clamp(static_cast<int>(r * 0.75f), 12, MAX_SEGMENTS);
    SDL_Vertex v[MAX_FILL_POINTS];
    int idx[MAX_SEGMENTS * 3];
    v[0] = {{at.x, at.y}, c, {0, 0}};
    for (int i = 0; i < segments; ++i) {
        float a = 2 * PI * static_cast<float>(i) / static_cast<float>(segments);
        v[i + 1] = {{at.x + r * std::cos(a), at.y + r * std::sin(a)}, c, {0, 0}};
        idx[3 * i] = 0;
        idx[3 * i + 1] = i + 1;
        idx[3 * i + 2] = (i + 1) % segments + 1;
    }
    fill(v, segments + 1, idx, segments * 3);
}

std::optional<CameraRenderContext::TextPlacement> CameraRenderContext::placeText(const std::shared_ptr<Font>& font,
                                                                               const std::string& text, Vec3 position,
                                                                               float size, Color color) {
    if (color.a <= 0 || toSdl({1, 1, 1, color.a}).a == 0) return std::nullopt;
    const TextRenderer::Texture* t =
        font && !font->file.empty() ? text_.text(renderer_, font->file, text, size * ppu_, color, frame_)
                                    : text_.text(renderer_, TextRenderer::defaultFontFile(), text, size * ppu_, color, frame_);
    if (!t || !t->texture) return std::nullopt;
    TextPlacement p{t->texture.get(), worldToPixel(position), t->width, t->height};
    if (outside(p.at, static_cast<float>(p.w), static_cast<float>(p.h))) return std::nullopt;
    return p;
}

void CameraRenderContext::drawText(const std::shared_ptr<Font>& font, const std::string& text, Vec3 position,
                                   float size, Color color, float degrees) {
    auto p = placeText(font, text, position, size, color);
    if (!p) return;
    drawTexture(p->texture, p->at, {0.5f, 0.5f}, static_cast<float>(p->w), static_cast<float>(p->h), degrees,
                {1, 1, 1, color.a}, SDL_FLIP_NONE);
}

}  // namespace eng

namespace eng {

namespace {
bool sdlSoftware(SDL_Renderer* r) {
    SDL_RendererInfo info;
    return r && SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}
}  // namespace

// Mirrors drawTexture: the same choice of copy, the same rounding.
CameraRenderContext::Footprint CameraRenderContext::textureFootprint(Vec2 at, Vec2 pivot, float w, float h,
                                                                     float degrees, SDL_RendererFlip flip, int tw,
                                                                     int th, const RendererTextures::Coverage* cover) const {
    Footprint f;
    f.textureWidth = tw;
    f.textureHeight = th;
    const SDL_Rect& v = clip_;
    const PixelRect viewport{v.x, v.y, v.w, v.h};
    // The texels that hold anything (all of them when not known): the box is the screen pixels
    // those may reach, so the clear margins of a picture damage nothing when it moves.
    int u0 = 0, v0 = 0, u1 = tw, v1 = th;
    if (cover && static_cast<int>(cover->rows.size()) == th && static_cast<int>(cover->columns.size()) == tw) {
        if (cover->right <= cover->left || cover->bottom <= cover->top) return f;  // wholly clear: it puts nothing on the screen
        u0 = cover->left, v0 = cover->top, u1 = cover->right, v1 = cover->bottom;
    }
    // A mirrored picture is mirrored within its drawn rectangle.
    auto mirrorTexels = [&] {
        if (flip & SDL_FLIP_HORIZONTAL) {
            int left = tw - u1;
            u1 = tw - u0;
            u0 = left;
        }
        if (flip & SDL_FLIP_VERTICAL) {
            int top = th - v1;
            v1 = th - v0;
            v0 = top;
        }
    };
    if (degrees == 0 && flip == SDL_FLIP_NONE) {
        if (atDrawnSize(tw, th, w, h)) {
            SDL_Rect dst = pixelForPixel(at, pivot, tw, th);
            f.dst = {dst.x, dst.y, dst.w, dst.h};
            f.box = PixelRect{dst.x + u0, dst.y + v0, u1 - u0, v1 - v0}.intersect(viewport);
            f.pixelForPixel = true;
            return f;
        }
        // SDL's software renderer samples a scaled copy from where a clip cuts it; a GPU clips
        // each pixel of the same draw, and our own software painting samples every pixel from the
        // same map, cut or not.
        f.whole = sdlSoftware(renderer_) && !SoftCanvas::paints(renderer_);
    } else if (degrees == 0 && atDrawnSize(tw, th, w, h) && SoftCanvas::paints(renderer_)) {
        // Mirrored at its own size, the software painting copies it pixel for pixel (paintSoft).
        SDL_Rect dst = pixelForPixel(at, pivot, tw, th);
        mirrorTexels();
        f.box = PixelRect{dst.x + u0, dst.y + v0, u1 - u0, v1 - v0}.intersect(viewport);
        return f;
    }
    // A screen pixel weighs the texels around its centre: a texel more on each side.
    u0 = std::max(u0 - 1, 0), v0 = std::max(v0 - 1, 0), u1 = std::min(u1 + 1, tw), v1 = std::min(v1 + 1, th);
    mirrorTexels();
    float sx = tw > 0 ? w / static_cast<float>(tw) : 0, sy = th > 0 ? h / static_cast<float>(th) : 0;
    // Turned clockwise on the screen by -degrees about the pivot, as SDL turns it.
    float a = -degrees * DEG2RAD, c = std::cos(a), s = std::sin(a);
    float x0 = -pivot.x * w + static_cast<float>(u0) * sx, y0 = -(1 - pivot.y) * h + static_cast<float>(v0) * sy;
    float cw = static_cast<float>(u1 - u0) * sx, ch = static_cast<float>(v1 - v0) * sy;
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (float dx : {x0, x0 + cw})
        for (float dy : {y0, y0 + ch}) {
            float x = at.x + dx * c - dy * s, y = at.y + dx * s + dy * c;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    f.box = PixelRect::around(minX, minY, maxX, maxY, degrees == 0 && flip == SDL_FLIP_NONE ? 2 : 3).intersect(viewport);
    return f;
}

std::optional<CameraRenderContext::Footprint> CameraRenderContext::spriteFootprint(Sprite& sprite, Vec3 position,
                                                                                   float degrees, Vec2 scale,
                                                                                   Color tint, bool flipX, bool flipY) {
    if (tint.a <= 0 || toSdl(tint).a == 0) return std::nullopt;
    auto p = place(sprite, position, scale, flipX, flipY);
    if (!p) return std::nullopt;
    int tw = 0, th = 0;
    SDL_QueryTexture(p->texture, nullptr, nullptr, &tw, &th);
    Footprint f = textureFootprint(p->at, p->pivot, p->w, p->h, degrees, p->flip, tw, th,
                                   RendererTextures::coverageOf(renderer_, p->texture));
    f.texture = p->texture;
    if (f.box.empty()) return std::nullopt;
    return f;
}

std::optional<CameraRenderContext::Footprint> CameraRenderContext::rectFootprint(Vec3 centre, Vec2 size,
                                                                                 float degrees, Color color) const {
    if (toSdl(color).a == 0) return std::nullopt;
    Vec2 at = worldToPixel(centre);
    float hw = std::abs(size.x) * ppu_ * 0.5f, hh = std::abs(size.y) * ppu_ * 0.5f;
    if (outside(at, hw, hh)) return std::nullopt;
    float s = std::sin(degrees * DEG2RAD), co = std::cos(degrees * DEG2RAD);
    float bw = hw * std::abs(co) + hh * std::abs(s), bh = hw * std::abs(s) + hh * std::abs(co);
    Footprint f;
    f.box = PixelRect::around(at.x - bw, at.y - bh, at.x + bw, at.y + bh, 2).intersect({clip_.x, clip_.y, clip_.w, clip_.h});
    if (f.box.empty()) return std::nullopt;
    return f;
}

std::optional<CameraRenderContext::Footprint> CameraRenderContext::circleFootprint(Vec3 centre, float radius,
                                                                                   Color color) const {
    float r = std::abs(radius) * ppu_;
    if (toSdl(color).a == 0 || r <= 0) return std::nullopt;
    Vec2 at = worldToPixel(centre);
    if (outside(at, r, r)) return std::nullopt;
    Footprint f;
    f.box = PixelRect::around(at.x - r, at.y - r, at.x + r, at.y + r, 2).intersect({clip_.x, clip_.y, clip_.w, clip_.h});
    if (f.box.empty()) return std::nullopt;
    return f;
}

std::optional<CameraRenderContext::Footprint> CameraRenderContext::textFootprint(const std::shared_ptr<Font>& font,
                                                                                 const std::string& text,
                                                                                 Vec3 position, float size,
                                                                                 Color color, float degrees) {
    auto p = placeText(font, text, position, size, color);
    if (!p) return std::nullopt;
    Footprint f = textureFootprint(p->at, {0.5f, 0.5f}, static_cast<float>(p->w), static_cast<float>(p->h), degrees,
                                   SDL_FLIP_NONE, p->w, p->h);
    f.texture = p->texture;
    if (f.box.empty()) return std::nullopt;
    return f;
}

}  // namespace eng
