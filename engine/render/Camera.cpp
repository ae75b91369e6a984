// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"

namespace eng {

// Converts between world units and screen pixels for an orthographic view, and tracks the enabled
// cameras. Enabling enters a camera in a shared list, which main() searches, and in its world's
// RenderSystem; disabling removes it from both. The conversions start from pixelRect() and store
// nothing, so a resize or move shows at the next call.
TOYSHOP_REGISTER(Camera)

void Camera::describe(Fields<Camera>& f) {
    f("orthographicSize", &Camera::orthographicSize);
    f("depth", &Camera::depth);
    f("backgroundColor", &Camera::backgroundColor);
    f("clearBackground", &Camera::clearBackground);
    f("cullingMask", &Camera::cullingMask);
}

namespace {
// One list for all worlds, in order of enabling, so main() falls back to the camera enabled
// longest.
std::vector<Camera*>& cameras() {
    static std::vector<Camera*> c;
    return c;
}
}  // namespace

void Camera::onEnable() {
    cameras().push_back(this);
    world()->service<RenderSystem>().addCamera(this);
}
void Camera::onDisable() {
    auto& c = cameras();
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
    if (auto* rs = world()->findService<RenderSystem>()) rs->removeCamera(this);
}

Camera* Camera::main() {
    auto& c = cameras();
    for (auto* cam : c)
        if (cam->gameObject()->compareTag("MainCamera")) return cam;
    return c.empty() ? nullptr : c.front();
}

// Without a platform the screen counts as 1920 x 1080.
Rect Camera::pixelRect() const {
    Platform* p = world()->platform();
    float w = p ? static_cast<float>(p->screenWidth()) : 1920.0f;
    float h = p ? static_cast<float>(p->screenHeight()) : 1080.0f;
    return {viewport.x * w, viewport.y * h, viewport.w * w, viewport.h * h};
}

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.h > 0 ? r.w / r.h : 1.0f;
}

// A full 1080-pixel-high viewport with orthographicSize 5 shows 10 units, giving 108 pixels per
// unit.
float Camera::pixelsPerUnit() const {
    Rect r = pixelRect();
    return orthographicSize > 0 ? r.h / (2.0f * orthographicSize) : 1.0f;
}

// Undoes worldToScreenPoint for x and y; screen.z is ignored.
Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    Rect r = pixelRect();
    float ppu = pixelsPerUnit();
    Vec3 c = transform()->position();
    float x = c.x + (screen.x - (r.x + r.w * 0.5f)) / ppu;
    float y = c.y + (screen.y - (r.y + r.h * 0.5f)) / ppu;
    return {x, y, 0};
}

Vec3 Camera::worldToScreenPoint(Vec3 w) const {
    Rect r = pixelRect();
    float ppu = pixelsPerUnit();
    Vec3 c = transform()->position();
    return {r.x + r.w * 0.5f + (w.x - c.x) * ppu, r.y + r.h * 0.5f + (w.y - c.y) * ppu, w.z - c.z};
}

// Two opposite corners suffice because the mapping only scales and shifts, ignoring the camera's
// rotation.
Rect Camera::worldToScreenRect(Rect w) const {
    Vec3 a = worldToScreenPoint({w.x, w.y, 0});
    Vec3 b = worldToScreenPoint({w.x + w.w, w.y + w.h, 0});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

}  // namespace eng
