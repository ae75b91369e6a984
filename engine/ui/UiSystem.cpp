// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlUiPainter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIGraphic.h"

namespace eng {

// The world cameras draw first in the render phase, so the UI must come after their system.
UiSystem::UiSystem(World& w) : world_(w) { w.service<RenderSystem>(); }

// Defined here because the header only forward-declares SdlUiPainter, and the unique_ptr needs the
// complete type to delete it.
UiSystem::~UiSystem() = default;

void UiSystem::addCanvas(Canvas* c) {
    // Removing first keeps one entry per canvas and puts a canvas added again at the end, behind
    // which no equal sorting order can draw.
    removeCanvas(c);
    canvases_.emplace_back(c);
}

void UiSystem::removeCanvas(Canvas* c) {
    // References that have gone empty are swept out on the same pass.
    std::erase_if(canvases_, [c](const Ref<Canvas>& r) { return !r || r.get() == c; });
}

std::vector<Canvas*> UiSystem::canvases() const {
    std::vector<Canvas*> out;
    for (auto& r : canvases_)
        if (r && r->isActiveAndEnabled()) out.push_back(r.get());
    // Stability keeps the order of adding among equals: A(1), B(0), C(0) becomes B, C, A.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

namespace {
// Calls visit on each shown graphic that catches the point, top-most first, until it says stop.
template <class Visit>
void hitsTopFirst(const std::vector<Canvas*>& backToFront, Vec2 screen, Visit visit) {
    // One buffer serves all canvases, so it is cleared before each is asked for its graphics.
    std::vector<UIGraphic*> graphics;
    for (auto c = backToFront.rbegin(); c != backToFront.rend(); ++c) {
        graphics.clear();
        (*c)->graphicsInDrawOrder(graphics);
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
            if ((*g)->hitTest(screen) && !visit(*g)) return;
    }
}
}  // namespace

std::vector<UIGraphic*> UiSystem::raycastAll(Vec2 screen) const {
    std::vector<UIGraphic*> hits;
    hitsTopFirst(canvases(), screen, [&](UIGraphic* g) {
        hits.push_back(g);
        return true;
    });
    return hits;
}

UIGraphic* UiSystem::raycast(Vec2 screen) const {
    UIGraphic* top = nullptr;
    hitsTopFirst(canvases(), screen, [&](UIGraphic* g) {
        // Returning false ends the walk at the first hit, so graphics further back are not tested.
        top = g;
        return false;
    });
    return top;
}

void UiSystem::drawAll(UiPainter& painter) const {
    std::vector<Canvas::DrawItem> items;
    // Holds the clip last given to the painter, so it is told only of changes: items clipped none,
    // P, P, Q cause two calls, then one to reset. It carries over from canvas to canvas.
    std::optional<Rect> clip;
    for (Canvas* c : canvases()) {
        items.clear();
        c->drawItems(items);
        for (const Canvas::DrawItem& item : items) {
            if (item.clip != clip) {
                clip = item.clip;
                painter.setClipRect(clip);
            }
            item.graphic->drawWith(painter);
        }
    }
    // The top layer must not inherit the last item's clip.
    if (clip) painter.setClipRect(std::nullopt);
    if (topLayer_) topLayer_(painter);
}

void UiSystem::onRender() {
    // Cleared before the early return, so a frame that draws no UI leaves an empty list and
    // onPaint has nothing old to replay.
    recorded_.clear();
    Platform* p = world_.platform();
    SDL_Renderer* r = p ? p->renderer() : nullptr;
    if (!r || (canvases_.empty() && !topLayer_) || !world_.drawingFrame()) return;
    drawAll(recorded_);
    if (!painter_) painter_ = std::make_unique<SdlUiPainter>();
    painter_->target(r, p->screenHeight());
    // Measuring goes through the real painter, which needs its renderer and screen height first.
    recorded_.measure(*painter_);
}

void UiSystem::hashFrame(FrameHash& h) { recorded_.hash(h); }

// The screen's size, its keeping of frames and the full-screen pictures are the render system's
// to judge; the UI compares its own calls.
void UiSystem::collectDamage(FrameDamage& d) {
    if (d.isAll()) return;
    if (!recorded_.texturesCurrent()) {
        d.all();
        return;
    }
    d.compare(shown_, recorded_.drawn());
    recorded_.keepWhole(d);
}

// Updated only once a frame is shown, so collectDamage compares with what is on the screen even if
// recordings in between were not shown.
void UiSystem::onFrameShown() { shown_ = recorded_.drawn(); }

void UiSystem::onPaint(const PixelRect& area) {
    Platform* p = world_.platform();
    SDL_Renderer* r = p ? p->renderer() : nullptr;
    if (!r || recorded_.empty()) return;
    if (!painter_) painter_ = std::make_unique<SdlUiPainter>();
    // Several areas may be painted in one frame, but the painter begins once for each frame
    // number.
    if (begunFrame_ != world_.frameCount()) {
        painter_->begin(r, p->screenHeight());
        begunFrame_ = world_.frameCount();
    }
    // The bounds hold for this area's replay only; they and the clip are lifted again afterwards.
    painter_->setBounds(area);
    painter_->setClipRect(std::nullopt);
    recorded_.replay(*painter_, area);
    painter_->setBounds(std::nullopt);
    painter_->setClipRect(std::nullopt);
    painted_ = true;
}

void UiSystem::onEndOfFrame() {
    if (painter_ && painted_) painter_->dropStale();
    painted_ = false;
}

}  // namespace eng
