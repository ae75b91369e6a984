#include "engine/render/RenderSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/Sprite.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRenderContext.h"
#include "engine/render/Renderable.h"
#include "engine/render/SpriteRaster.h"

namespace eng {

RenderSystem::RenderSystem(World& world) : world_(world) {}

RenderSystem::~RenderSystem() {
    for (auto* r : renderables_) r->renderIndex_ = -1;
}

SDL_Renderer* RenderSystem::renderer() const {
    Platform* p = world_.platform();
    return p ? p->renderer() : nullptr;
}

void RenderSystem::add(Renderable* r) {
    if (r->renderIndex_ >= 0) return;
    r->renderIndex_ = static_cast<int>(renderables_.size());
    renderables_.push_back(r);
}

void RenderSystem::remove(Renderable* r) {
    int i = r->renderIndex_;
    if (i < 0 || i >= static_cast<int>(renderables_.size()) || renderables_[static_cast<size_t>(i)] != r) return;
    renderables_[static_cast<size_t>(i)] = renderables_.back();
    renderables_[static_cast<size_t>(i)]->renderIndex_ = i;
    renderables_.pop_back();
    r->renderIndex_ = -1;
}

void RenderSystem::addCamera(Camera* c) {
    if (std::find(cameras_.begin(), cameras_.end(), c) == cameras_.end()) cameras_.push_back(c);
}

void RenderSystem::removeCamera(Camera* c) { cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), c), cameras_.end()); }

std::vector<Renderable*> RenderSystem::drawOrder() const {
    std::vector<Renderable*> order = renderables_;
    std::sort(order.begin(), order.end(), [](const Renderable* a, const Renderable* b) {
        if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->serial_ < b->serial_;
    });
    return order;
}

std::vector<Camera*> RenderSystem::cameraOrder() const {
    std::vector<Camera*> order = cameras_;
    std::stable_sort(order.begin(), order.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return order;
}

// Where no camera clears, the window would show whatever the last frame left: paint it black.
void RenderSystem::clearUncovered(SDL_Renderer* r, const std::vector<Camera*>& cams) const {
    for (auto* c : cams) {
        Rect v = c->viewport;
        if (c->clearBackground && c->backgroundColor.a >= 1 && v.x <= 0 && v.y <= 0 && v.x + v.w >= 1 && v.y + v.h >= 1)
            return;
    }
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
}

void RenderSystem::onRender() {
    SDL_Renderer* r = renderer();
    if (!r) return;
    std::vector<Camera*> cams = cameraOrder();
    clearUncovered(r, cams);
    std::vector<Renderable*> order = drawOrder();
    for (auto* c : cams) drawCamera(r, *c, order);
    SDL_RenderSetClipRect(r, nullptr);
}

void RenderSystem::drawCamera(SDL_Renderer* r, const Camera& cam, const std::vector<Renderable*>& order) {
    CameraRenderContext ctx(r, cam, text_, world_.frameCount());
    SDL_Rect clip = ctx.viewportPixels();
    if (clip.w <= 0 || clip.h <= 0) return;
    SDL_RenderSetClipRect(r, &clip);
    if (cam.clearBackground) {
        SDL_Color bg = toSdl(cam.backgroundColor);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, bg.r, bg.g, bg.b, bg.a);
        SDL_RenderFillRect(r, &clip);
    }
    for (auto* item : order) {
        int layer = item->cullingLayer();
        if (layer >= 0 && layer < 32 && !(cam.cullingMask & (1u << layer))) continue;
        item->draw(ctx);
    }
}

void RenderSystem::drawFullScreen(std::shared_ptr<Sprite> texture, Color color, float depth) {
    overlay_.push_back({std::move(texture), color, depth});
}

void RenderSystem::onOverlay() {
    SDL_Renderer* r = renderer();
    if (r && !overlay_.empty()) {
        std::stable_sort(overlay_.begin(), overlay_.end(),
                         [](const FullScreen& a, const FullScreen& b) { return a.depth > b.depth; });
        SDL_RenderSetClipRect(r, nullptr);
        for (auto& f : overlay_) drawOverlay(r, f);
    }
    overlay_.clear();
}

void RenderSystem::drawOverlay(SDL_Renderer* r, const FullScreen& f) const {
    Platform* p = world_.platform();
    int w = p->screenWidth(), h = p->screenHeight();
    SDL_Color c = toSdl(f.color);
    if (c.a == 0) return;
    if (!f.texture) {
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(r, nullptr);
        return;
    }
    SDL_Texture* tex = SpriteRaster::texture(*f.texture, r, static_cast<float>(w), static_cast<float>(h));
    if (!tex) return;
    SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tex, c.a);
    SDL_RenderCopy(r, tex, nullptr, nullptr);
}

void RenderSystem::onEndOfFrame() { text_.dropStale(world_.frameCount()); }

}  // namespace eng
