// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include "GameCommon.h"
#include "engine/render/Camera.h"

// Shared plumbing of the cameras that fit an orthographic camera to the screen: the camera on
// the same object, the screen size, and the smooth change of the design width.
class WidthFittingCamera : public eng::Component {
public:
    eng::Ref<eng::Camera> camera;

    void awake() override;
    void update() override { fit(); }
    virtual void fit() = 0;

protected:
    int screenWidth() const;
    int screenHeight() const;
    // Tweens a float from `from` to `to` with the default ease; each step truncates into target.
    void tweenTargetWidth(int& target, int to, float time);
    static float roundHalfEven(float v);
};
