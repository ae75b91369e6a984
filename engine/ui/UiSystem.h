// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/render/UiDisplayList.h"

namespace eng {

class Canvas;
class UIGraphic;
class UiPainter;
class SdlUiPainter;

// Keeps the enabled canvases, answers pointer ray casts against their graphics and draws them
// after the world cameras and before the full-screen overlays.
class UiSystem : public WorldService {
public:
    explicit UiSystem(World& w);
    ~UiSystem() override;

    static UiSystem& of(World& w) { return w.service<UiSystem>(); }

    void addCanvas(Canvas* c);
    void removeCanvas(Canvas* c);
    // Enabled canvases on active objects, back to front: by sorting order, then the order in
    // which they were enabled.
    std::vector<Canvas*> canvases() const;

    // Ray-cast targets under a screen point (pixels, origin bottom-left), top-most first.
    std::vector<UIGraphic*> raycastAll(Vec2 screen) const;
    UIGraphic* raycast(Vec2 screen) const;

    // Every canvas, back to front, through any painter (tests record with one), then the top layer.
    void drawAll(UiPainter& painter) const;
    // Drawn over every canvas, in screen pixels (origin bottom-left): the focus ring. One at a time.
    void setTopLayer(std::function<void(UiPainter&)> draw) { topLayer_ = std::move(draw); }

    void onRender() override;
    void hashFrame(FrameHash& h) override;
    void collectDamage(FrameDamage& d) override;
    void onPaint(const PixelRect& area) override;
    void onFrameShown() override;
    void onEndOfFrame() override;

private:
    World& world_;
    std::vector<Ref<Canvas>> canvases_;
    std::function<void(UiPainter&)> topLayer_;
    std::unique_ptr<SdlUiPainter> painter_;
    UiDisplayList recorded_;
    std::vector<DrawnBox> shown_;  // the UI of the frame on the screen
    bool painted_ = false;
    long begunFrame_ = -1;
};

}  // namespace eng
