// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/render/RenderSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/assets/Sprite.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRenderContext.h"
#include "engine/render/Renderable.h"
#include "engine/render/SoftCanvas.h"
#include "engine/render/SpriteRaster.h"
#include "engine/scene/SceneManager.h"

namespace eng {

namespace {
// Texture pixels per design pixel for a scene loading behind this one: its pictures are drawn
// ahead at the main camera's scale (scenes share their design size), and not at all when this
// world draws no frames.
float aheadDensity(World& world) {
    Platform* p = world.platform();
    auto* render = world.findService<RenderSystem>();
    if (!p || !render || !p->drawsFrames() || !p->renderer()) return 0;
    // Cameras come lowest depth first, so with several tagged ones the lowest decides. Dividing by
    // 100 takes a design pixel as a hundredth of a unit: 150 pixels per unit give a density of
    // 1.5.
    for (Camera* c : render->cameraOrder())
        if (c->gameObject()->compareTag("MainCamera")) return c->pixelsPerUnit() / 100.0f;
    return 0;
}
}  // namespace

// The hooks are set on SceneManager as a whole, not for one world. They capture nothing, so they
// hold no pointer to this system; aheadDensity looks the system up in the world it is given on
// each call.
RenderSystem::RenderSystem(World& world) : world_(world) {
    SceneManager::PictureHooks hooks;
    hooks.density = aheadDensity;
    hooks.rasterise = [](const std::shared_ptr<Sprite>& s, float d) { SpriteRaster::prepare(s, d); };
    hooks.wanted = [](const Sprite& s, float d) { return SpriteRaster::wanted(s, d); };
    hooks.workerDone = [] { SpriteRaster::workerDone(); };
    hooks.bands = [](const Sprite& s, float d) { return SpriteRaster::bands(s, d); };
    hooks.rasteriseBand = [](const std::shared_ptr<Sprite>& s, float d, int band, int bands) {
        SpriteRaster::prepareBand(s, d, band, bands);
    };
    hooks.endBands = [](const Sprite& s) { SpriteRaster::endBands(s); };
    SceneManager::setPictureHooks(hooks);
}

RenderSystem::~RenderSystem() {
    // The renderables are not owned and may live on, so they are marked as unregistered rather
    // than left with an index into a list that is gone.
    for (auto* r : renderables_) r->renderIndex_ = -1;
}

SDL_Renderer* RenderSystem::renderer() const {
    Platform* p = world_.platform();
    return p ? p->renderer() : nullptr;
}

void RenderSystem::add(Renderable* r) {
    // An index of 0 or more means already registered, so adding twice has no effect.
    if (r->renderIndex_ >= 0) return;
    r->renderIndex_ = static_cast<int>(renderables_.size());
    renderables_.push_back(r);
}

void RenderSystem::remove(Renderable* r) {
    int i = r->renderIndex_;
    // The slot must really hold r: an index alone could be out of range or belong to another
    // system's list.
    if (i < 0 || i >= static_cast<int>(renderables_.size()) || renderables_[static_cast<size_t>(i)] != r) return;
    // The last entry fills the gap, so removal takes constant time but changes the order: removing
    // entry 1 of five puts entry 4 in its place. drawOrder therefore does not rely on this order.
    renderables_[static_cast<size_t>(i)] = renderables_.back();
    renderables_[static_cast<size_t>(i)]->renderIndex_ = i;
    renderables_.pop_back();
    // Must come last: when r is itself the last entry, the lines above have just written i back
    // into it.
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
        // The serial settles ties, giving equal layers and orders the same sequence every frame;
        // std::sort alone promises none, and a changing sequence would change the frame's hash.
        return a->serial_ < b->serial_;
    });
    return order;
}

std::vector<Camera*> RenderSystem::cameraOrder() const {
    std::vector<Camera*> order = cameras_;
    // Lower depths are painted first and end up underneath; cameras of equal depth keep the order
    // in which they were added.
    std::stable_sort(order.begin(), order.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return order;
}

// Where no camera clears, the window would show whatever the last frame left: paint it black.
void RenderSystem::clearUncovered(SDL_Renderer* r, const PixelRect& area) const {
    for (size_t i = 0; i < recordedCount_; ++i) {
        const CameraFrame& c = recorded_[i];
        Rect v = c.viewport;
        // The viewport is in fractions of the screen, so this asks for one camera that clears all
        // of it with an opaque colour. Two cameras clearing half each do not qualify, and the
        // black fill goes under them.
        if (c.clearBackground && c.backgroundColor.a >= 1 && v.x <= 0 && v.y <= 0 && v.x + v.w >= 1 && v.y + v.h >= 1)
            return;
    }
    SDL_Rect rect{area.x, area.y, area.w, area.h};
    SDL_RenderSetClipRect(r, &rect);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderFillRect(r, &rect);
}

void RenderSystem::onRender() {
    // Reset before the early return, so a frame that is not drawn has no cameras recorded.
    recordedCount_ = 0;
    SDL_Renderer* r = renderer();
    if (!r || !world_.drawingFrame()) return;
    std::vector<Camera*> cams = cameraOrder();
    std::vector<Renderable*> order = drawOrder();
    // Only ever grown here, so the lists keep their room from frame to frame; recordedCount_ says
    // how many entries are in use.
    if (recorded_.size() < cams.size()) recorded_.resize(cams.size());
    Platform* p = world_.platform();
    // Without a target that keeps its frame there is nothing on screen to settle against.
    const bool settle = p && p->keepsFrame();
    // Background motion steps on a few times a second, also while other things paint every frame.
    const bool hold = settle && !world_.ambientDue(ambientShownTime_);
    // Starts out true for the frame; one camera that holds its ambient calls is enough to make it
    // false.
    ambientFresh_ = true;
    for (auto* c : cams) {
        size_t i = recordedCount_++;
        // Cameras are matched with the shown ones by rank. A camera beyond the shown ones gets
        // null and is recorded as it is.
        record(r, *c, order, recorded_[i], settle && i < shown_.size() ? &shown_[i] : nullptr, hold);
    }
}

// The screen boxes a renderable's drawing is cut to (Renderable::clipTo), within the viewport:
// none to cut to when none of its pictures is on screen; uncut when it names no picture.
std::optional<std::vector<PixelRect>> RenderSystem::clipsOf(Renderable& item, const CameraRenderContext& view) {
    if (item.clipTo.empty()) return std::nullopt;
    SDL_Rect v = view.viewportPixels();
    PixelRect viewport{v.x, v.y, v.w, v.h};
    std::vector<PixelRect> clips;
    bool named = false;
    for (const Ref<GameObject>& o : item.clipTo) {
        Renderable* picture = o ? o->getComponent<Renderable>() : nullptr;
        std::optional<Rect> b = picture ? picture->worldBounds() : std::nullopt;
        if (!b) continue;
        // Set before the box is tested, so a picture that is off screen still counts as named and
        // leads to an empty list, which drops the drawing, instead of nullopt, which would leave
        // it uncut.
        named = true;
        Vec2 p = view.worldToPixel({b->x, b->y, 0}), q = view.worldToPixel({b->x + b->w, b->y + b->h, 0});
        // World y points up and SDL's down, so the rectangle's lower corner has the larger pixel
        // y; min and max put the corners in order.
        PixelRect box = PixelRect::around(std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x),
                                          std::max(p.y, q.y), 0)
                            .intersect(viewport);
        if (!box.empty()) clips.push_back(box);
    }
    if (!named) return std::nullopt;
    return clips;
}

void RenderSystem::record(SDL_Renderer* r, const Camera& cam, const std::vector<Renderable*>& order, CameraFrame& out,
                          const ShownCamera* shown, bool holdAmbient) {
    // The view keeps a reference to the camera and is used again when painting, so the camera must
    // live until then.
    out.view = std::make_unique<CameraRenderContext>(r, cam, text_, world_.frameCount());
    out.clearBackground = cam.clearBackground;
    out.backgroundColor = cam.backgroundColor;
    out.viewport = cam.viewport;
    out.list.clear();
    FrameHash view;
    out.view->hashView(view);
    view.add(out.clearBackground);
    view.add(out.backgroundColor);
    view.add(out.viewport);
    out.viewKey = view.value();
    SDL_Rect clip = out.view->viewportPixels();
    // An empty viewport leaves the list empty, but the view key is already set for the comparison.
    if (clip.w <= 0 || clip.h <= 0) return;
    RecordingContext rec(*out.view, out.list);
    for (auto* item : order) {
        int layer = item->cullingLayer();
        // Layer 5 is tested against bit 32 of the mask. Layers outside 0 to 31 have no bit and are
        // drawn by every camera; the range check also keeps the shift defined.
        if (layer >= 0 && layer < 32 && !(cam.cullingMask & (1u << layer))) continue;
        // Ambient flag and clips apply to the calls added after them, so both are set before each
        // item draws.
        out.list.setAmbient(item->ambient);
        rec.setClips(clipsOf(*item, *out.view));
        item->draw(rec);
    }
    rec.setClips(std::nullopt);
    out.list.setAmbient(false);
    // Shown calls can be put back only under the same view; under a moved camera their old
    // positions would land on other pixels.
    if (!shown || shown->viewKey != out.viewKey) return;
    out.list.settleOn(shown->list, *out.view, SETTLE_PIXELS, AMBIENT_SETTLE_PIXELS);
    if (holdAmbient && out.list.holdAmbient(shown->list)) ambientFresh_ = false;
}

void RenderSystem::hashFrame(FrameHash& h) {
    Platform* p = world_.platform();
    // The screen size is part of the hash, so a resize counts as a new frame even when the calls
    // are the same.
    h.add(p ? p->screenWidth() : 0);
    h.add(p ? p->screenHeight() : 0);
    h.add(recordedCount_);
    for (size_t i = 0; i < recordedCount_; ++i) {
        const CameraFrame& c = recorded_[i];
        h.add(c.viewKey);
        c.list.hash(h);
        // A picture rasterised again during the recording by a call that then put nothing on the
        // screen (cut away by its clip) changes how the calls before it look: always paint that.
        h.add(c.list.texturesCurrent());
    }
    h.add(overlayKey());
}

// Hashes the queue in painting order, so the order in which overlays of different depths were
// queued does not matter. Textures count by identity, not by content.
uint64_t RenderSystem::overlayKey() {
    FrameHash h;
    auto& queued = sortedOverlays();
    h.add(queued.size());
    for (auto& f : queued) {
        h.add(f.texture.get());
        h.add(f.color);
        h.add(f.depth);
    }
    return h.value();
}

void RenderSystem::collectDamage(FrameDamage& d) {
    Platform* p = world_.platform();
    SDL_Renderer* r = renderer();
    if (!p || !r) return;
    int w = p->screenWidth(), h = p->screenHeight();
    d.setScreen(w, h);
    // Nothing to paint over: a target that forgets its frames, a new size, a first frame.
    if (!p->keepsFrame() || w != shownWidth_ || h != shownHeight_ || shown_.size() != recordedCount_ ||
        overlayKey() != shownOverlays_)
        d.all();
    // A full-screen picture stretched to the screen by SDL cannot be painted in part.
    for (auto& f : overlays()) {
        // Plain colour fills have no texture to stretch, and once everything is damaged there is
        // nothing left to find out.
        if (!f.texture || d.isAll() || SoftCanvas::paints(r)) continue;
        SDL_Texture* tex = SpriteRaster::texture(*f.texture, r, static_cast<float>(w), static_cast<float>(h));
        int tw = 0, th = 0;
        if (tex) SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
        if (tex && (tw != w || th != h)) d.all();
    }
    // shown_[i] exists here: a different number of cameras has already damaged everything, which
    // ends this loop before it starts.
    for (size_t i = 0; i < recordedCount_ && !d.isAll(); ++i) {
        const CameraFrame& c = recorded_[i];
        // A changed view or background can alter any pixel of the camera, and a replaced texture
        // changes pictures whose keys were made with the old one, so comparing boxes would miss
        // changes.
        if (c.viewKey != shown_[i].viewKey || !c.list.texturesCurrent()) {
            d.all();
            break;
        }
        d.compare(shown_[i].list.drawn(), c.list.drawn());
        c.list.keepWhole(d);
    }
}

void RenderSystem::onFrameShown() {
    Platform* p = world_.platform();
    shown_.resize(recordedCount_);
    // The recording becomes the frame on the screen; it is not read again before the next
    // recording, which clears the list it gets back (keeping its room).
    for (size_t i = 0; i < recordedCount_; ++i) {
        shown_[i].viewKey = recorded_[i].viewKey;
        std::swap(shown_[i].list, recorded_[i].list);
    }
    shownOverlays_ = overlayKey();
    // The clock moves only when the background motion really stepped. Restarting it on held frames
    // would keep pushing back the next step while other things paint.
    if (ambientFresh_) ambientShownTime_ = world_.time();
    // A size of -1 matches no real screen.
    shownWidth_ = p ? p->screenWidth() : -1;
    shownHeight_ = p ? p->screenHeight() : -1;
}

// Reads the recording without using it up, so it can run for several areas of one frame. The black
// fill goes first, under all cameras.
void RenderSystem::onPaint(const PixelRect& area) {
    SDL_Renderer* r = renderer();
    if (!r) return;
    clearUncovered(r, area);
    for (size_t i = 0; i < recordedCount_; ++i) paintCamera(r, recorded_[i], area);
    SDL_RenderSetClipRect(r, nullptr);
    paintedFrame_ = world_.frameCount();
}

void RenderSystem::paintCamera(SDL_Renderer* r, CameraFrame& f, const PixelRect& area) {
    SDL_Rect v = f.view->viewportPixels();
    PixelRect part = PixelRect{v.x, v.y, v.w, v.h}.intersect(area);
    if (part.empty()) return;
    SDL_Rect clip{part.x, part.y, part.w, part.h};
    // Set before the cover is drawn, since copying without blending is only right within the area
    // that coverOf checked.
    SDL_RenderSetClipRect(r, &clip);
    // Under an opaque picture nothing shows: neither the background nor what is drawn before it.
    if (std::optional<size_t> cover = f.list.coverOf(r, part)) {
        f.view->setCoversClip(true);
        // The range holds just the covering call. The flag goes off again before the rest, which
        // may be translucent and has to blend.
        f.list.replay(*f.view, part, *cover, *cover + 1);
        f.view->setCoversClip(false);
        f.list.replay(*f.view, part, *cover + 1);
        return;
    }
    if (f.clearBackground) {
        SDL_Color bg = toSdl(f.backgroundColor);
        // Without blending, a background colour with alpha below 255 replaces what was there
        // instead of mixing with the previous frame.
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, bg.r, bg.g, bg.b, bg.a);
        SDL_RenderFillRect(r, &clip);
    }
    f.list.replay(*f.view, part);
}

std::vector<RenderSystem::FullScreen>& RenderSystem::overlays() {
    // The queue empties itself on its first use in a new frame, so an overlay has to be queued
    // again in every frame that shows it. Going to overlay_ directly would skip this.
    if (overlayFrame_ != world_.frameCount()) {
        overlay_.clear();
        overlayFrame_ = world_.frameCount();
    }
    return overlay_;
}

std::vector<RenderSystem::FullScreen>& RenderSystem::sortedOverlays() {
    auto& queued = overlays();
    // The greatest depth is painted first and the smallest ends on top; equal depths keep the
    // order they were queued in. Sorting again changes nothing, so the hash and the painting
    // agree.
    std::stable_sort(queued.begin(), queued.end(), [](const FullScreen& a, const FullScreen& b) { return a.depth > b.depth; });
    return queued;
}

void RenderSystem::drawFullScreen(std::shared_ptr<Sprite> texture, Color color, float depth) {
    // A null texture is allowed and means a plain fill with the colour.
    overlays().push_back({std::move(texture), color, depth});
}

void RenderSystem::onPaintOverlay(const PixelRect& area) {
    SDL_Renderer* r = renderer();
    auto& queued = sortedOverlays();
    if (!r || queued.empty()) return;
    SDL_Rect clip{area.x, area.y, area.w, area.h};
    SDL_RenderSetClipRect(r, &clip);
    for (auto& f : queued) drawOverlay(r, f);
    SDL_RenderSetClipRect(r, nullptr);
}

// Needs a renderer that is not null. As that comes from the platform, the platform is there too
// and is used without a check.
void RenderSystem::drawOverlay(SDL_Renderer* r, const FullScreen& f) const {
    Platform* p = world_.platform();
    int w = p->screenWidth(), h = p->screenHeight();
    SDL_Color c = toSdl(f.color);
    if (c.a == 0) return;
    bool soft = SoftCanvas::paints(r);
    if (!f.texture && soft) {
        SoftCanvas::fillRect(r, nullptr, c);
        return;
    }
    if (!f.texture) {
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(r, nullptr);
        return;
    }
    SDL_Texture* tex = SpriteRaster::texture(*f.texture, r, static_cast<float>(w), static_cast<float>(h));
    if (!tex) return;
    if (soft) {
        int tw = 0, th = 0;
        SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
        // The size check guards the divisions. A 960 x 540 texture on a 1920 x 1080 screen is
        // scaled by 2 both ways.
        if (tw > 0 && th > 0)
            SoftCanvas::drawTexture(r, tex, Affine2::scaling({static_cast<float>(w) / tw, static_cast<float>(h) / th}), c);
        return;
    }
    // SDL keeps these on the texture between copies, so they are set each time; otherwise an
    // earlier tint would carry over.
    SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tex, c.a);
    SDL_RenderCopy(r, tex, nullptr, nullptr);
}

void RenderSystem::onEndOfFrame() {
    // The two numbers differ when the frame ended without being painted, as paintedFrame_ only
    // moves in onPaint.
    text_.dropStale(world_.frameCount(), paintedFrame_);
    SpriteRaster::dropUnusedPrepared(PREPARED_KEEP_FRAMES);
}

}  // namespace eng
