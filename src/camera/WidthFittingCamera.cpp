// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "camera/WidthFittingCamera.h"

#include <cmath>

#include "engine/platform/Platform.h"
#include "engine/tween/Tweens.h"

using eng::Component;
using eng::Ref;

// Gives the derived cameras the camera beside them, the screen size and a tweened design width.
// awake stores the camera before the per-frame fit needs it, and without a platform the screen
// counts as 1920x1080.
void WidthFittingCamera::awake() { camera = getComponent<eng::Camera>(); }

int WidthFittingCamera::screenWidth() const { return world()->platform() ? world()->platform()->screenWidth() : 1920; }
int WidthFittingCamera::screenHeight() const { return world()->platform() ? world()->platform()->screenHeight() : 1080; }

float WidthFittingCamera::roundHalfEven(float v) { return std::nearbyint(v); }  // default mode: ties to even

void WidthFittingCamera::tweenTargetWidth(int& target, int to, float time) {
    int* field = &target;
    Ref<Component> self(this);
    world()->service<eng::Tweens>().value(static_cast<float>(target), static_cast<float>(to), time, [field, self](float v) {
        // The derived cameras pass their own targetWidth, so field points into this component;
        // self is tested before each write in case the component is gone.
        if (self) *field = static_cast<int>(v);  // truncated toward zero
    });
}
