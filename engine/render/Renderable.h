// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

struct SDL_Renderer;

namespace eng {

class Camera;
struct Sprite;
struct Font;

// How a renderable draws: pixel conversions of the camera being drawn and the primitive calls.
// World-space quads take the object's full 2D world transform (position, z rotation, scale).
class RenderContext {
public:
    virtual ~RenderContext() = default;
    virtual SDL_Renderer* sdl() = 0;
    virtual const Camera& camera() const = 0;
    virtual Vec2 worldToPixel(Vec3 world) const = 0;  // SDL pixels, origin top-left
    virtual float pixelsPerUnit() const = 0;
    // A sprite centred on its pivot at `position`, size scaled by `scale` (world units from the
    // sprite's design size), rotated by `degrees` about the pivot.
    virtual void drawSprite(const std::shared_ptr<Sprite>& sprite, Vec3 position, float degrees, Vec2 scale,
                            Color tint, bool flipX = false, bool flipY = false) = 0;
    // A filled rectangle (world units, centred) and a filled circle, for shape particles.
    virtual void drawRect(Vec3 centre, Vec2 size, float degrees, Color color) = 0;
    virtual void drawCircle(Vec3 centre, float radius, Color color) = 0;
    // Text centred at a world point; size is the cap height in world units.
    virtual void drawText(const std::shared_ptr<Font>& font, const std::string& text, Vec3 position, float size,
                          Color color, float degrees = 0) = 0;
};

// Anything drawn by the cameras, sorted by sorting layer, then order, then creation. A subclass
// that overrides onEnable or onDisable calls these, which register it with the render system.
class Renderable : public Component {
public:
    Renderable();
    int sortingLayer = 0;
    int sortingOrder = 0;
    // Drawn by the shop's own background motion (drifting clouds, rocking bunting, a passing
    // bird): when nothing else on the screen changes, its changes are painted a few times a
    // second instead of every frame.
    bool ambient = false;
    // When set, what it draws is cut to the pictures of these objects (say, a window's sky: what
    // passes behind the wall around it is hidden anyway), so its motion there paints nothing. A
    // name that leads to no picture cuts nothing.
    std::vector<Ref<GameObject>> clipTo;
    int cullingLayer() const;  // the object's layer

    virtual void draw(RenderContext& ctx) = 0;
    // The world-space box around what it draws now; none when it draws nothing measurable
    // (particles, an empty label, a missing picture).
    virtual std::optional<Rect> worldBounds() { return std::nullopt; }
    bool wantsUpdate() const override { return false; }
    void onEnable() override;
    void onDisable() override;

private:
    friend class RenderSystem;
    uint64_t serial_;       // creation order, the last sorting key
    int renderIndex_ = -1;  // place in the render system's list while registered
};

}  // namespace eng
