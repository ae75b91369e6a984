// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "camera/CameraRatio.h"

#include <algorithm>

#include "engine/platform/Platform.h"

using eng::Color;
using eng::GameObject;
using eng::Ref;
using eng::Vec2;
using eng::Vec3;

// Fits one camera's viewport to a wanted aspect and answers pixel questions about that viewport.
// On awake the component picks the camera, copies its own aspect into the static one and calls
// SetCamera, which adds or removes the background camera as bars come and go. All of this state is
// static, so the helpers work without an instance, and SetCamera has to be called again to follow
// a new screen size.
TOYSHOP_REGISTER(CameraRatio)

float CameraRatio::wantedAspectRatio = 0;
Ref<eng::Camera> CameraRatio::cam;
Ref<eng::Camera> CameraRatio::backgroundCam;

void CameraRatio::describe(eng::Fields<CameraRatio>& f) { f("wantedAspectRatio", &CameraRatio::_wantedAspectRatio); }

void CameraRatio::awake() {
    eng::Camera* own = getComponent<eng::Camera>();
    // A camera on the same object wins over the main one.
    cam = own ? own : eng::Camera::main();
    if (!cam) {
        eng::Log::error(gameObject()->path() + ": CameraRatio: No camera available");
        return;
    }
    wantedAspectRatio = _wantedAspectRatio;
    SetCamera();
}

eng::Vec2 CameraRatio::screenSize() {
    eng::Platform* p = cam ? cam->world()->platform() : nullptr;
    // Without a platform a 1920x1080 screen is assumed, so the ratios below still have a size to
    // divide.
    return p ? eng::Vec2{static_cast<float>(p->screenWidth()), static_cast<float>(p->screenHeight())}
             : eng::Vec2{1920, 1080};
}

namespace {
// Cuts off, does not round: 1.7786 becomes 1.77.
float twoDecimals(float v) { return static_cast<float>(static_cast<int>(v * 100.0f)) / 100.0f; }
}  // namespace

void CameraRatio::SetCamera() {
    if (!cam) return;
    eng::Vec2 size = screenSize();
    float r = size.x / size.y;
    float w = wantedAspectRatio;
    // Near matches get the full screen: 1366x768 (1.7786) counts as 16:9.
    if (twoDecimals(r) == twoDecimals(w)) {
        cam->viewport = {0, 0, 1, 1};
        if (backgroundCam) cam->world()->destroy(backgroundCam->gameObject());
        backgroundCam = nullptr;
        return;
    }
    if (r > w) {
        // At 2400x1080 with 16:9 wanted, w / r is 0.8, so the viewport is 0.8 wide and starts at
        // 0.1.
        float x = (1 - w / r) * 0.5f;
        cam->viewport = {x, 0, 1 - (1 - w / r), 1};
    } else {
        float y = (1 - r / w) * 0.5f;
        cam->viewport = {0, y, 1, 1 - (1 - r / w)};
    }
    // A background camera left from an earlier call is kept, so repeated calls do not pile up
    // objects.
    if (!backgroundCam) {
        GameObject* o = cam->world()->createObject("BackgroundCam");
        auto* bg = o->addComponent<eng::Camera>();
        bg->depth = -2147483648.0f;  // before every other camera
        bg->clearBackground = true;
        bg->backgroundColor = Color::black();
        bg->cullingMask = 0;  // draws no object
        backgroundCam = bg;
    }
}

int CameraRatio::screenHeight() { return cam ? static_cast<int>(cam->viewport.h * screenSize().y) : 0; }
int CameraRatio::screenWidth() { return cam ? static_cast<int>(cam->viewport.w * screenSize().x) : 0; }
int CameraRatio::xOffset() { return cam ? static_cast<int>(cam->viewport.x * screenSize().x) : 0; }
int CameraRatio::yOffset() { return cam ? static_cast<int>(cam->viewport.y * screenSize().y) : 0; }

eng::Rect CameraRatio::screenRect() {
    if (!cam) return {};
    eng::Vec2 s = screenSize();
    eng::Rect v = cam->viewport;
    return {v.x * s.x, v.y * s.y, v.w * s.x, v.h * s.y};
}

Vec3 CameraRatio::mousePosition(Vec3 m) {
    // Subtracts the whole-pixel offsets, so a point on the left bar comes out with a negative x;
    // nothing is clamped here.
    return {m.x - static_cast<float>(xOffset()), m.y - static_cast<float>(yOffset()), m.z};
}

Vec2 CameraRatio::guiMousePosition(Vec2 m) {
    eng::Rect r = screenRect();
    return {std::clamp(m.x, r.x, r.x + r.w), std::clamp(m.y, r.y, r.y + r.h)};
}
