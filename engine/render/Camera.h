// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/Registry.h"

namespace eng {

// An orthographic camera looking down -z at its object's position. Screen points are pixels with
// the origin at the bottom-left of the screen.
class Camera : public Component {
public:
    TOYSHOP_COMPONENT(Camera)

    float orthographicSize = 5.0f;  // half the visible height, world units
    Rect viewport{0, 0, 1, 1};      // normalised screen rectangle
    float depth = 0;                // cameras draw in increasing depth
    Color backgroundColor{0.75f, 0.91f, 1.0f, 1.0f};
    bool clearBackground = true;
    uint32_t cullingMask = 0xFFFFFFFFu;  // bit n set: draws objects on layer n

    static void describe(Fields<Camera>& f);

    // The camera tagged "MainCamera", else the first enabled camera; null when none.
    static Camera* main();

    float aspect() const;  // viewport width / height in pixels
    Rect pixelRect() const;
    Vec3 screenToWorldPoint(Vec3 screen) const;  // z of the result is 0
    Vec3 worldToScreenPoint(Vec3 world) const;
    Rect worldToScreenRect(Rect world) const;  // pixels, bottom-left origin
    float pixelsPerUnit() const;  // screen pixels per world unit

    void onEnable() override;
    void onDisable() override;
    bool wantsUpdate() const override { return false; }
};

}  // namespace eng
