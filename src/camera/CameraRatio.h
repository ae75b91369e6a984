// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include "GameCommon.h"
#include "engine/render/Camera.h"

// Keeps a fixed picture aspect: the camera draws into a centred viewport and a background camera
// paints the bars black. The last one created sets the shared state.
class CameraRatio : public eng::Component {
public:
    TOYSHOP_COMPONENT(CameraRatio)
    static void describe(eng::Fields<CameraRatio>& f);

    float _wantedAspectRatio = 1.7777778f;
    static float wantedAspectRatio;
    static eng::Ref<eng::Camera> cam;
    static eng::Ref<eng::Camera> backgroundCam;

    static void SetCamera();

    // In the pixels of the current viewport of cam (0 without one).
    static int screenHeight();
    static int screenWidth();
    static int xOffset();
    static int yOffset();
    static eng::Rect screenRect();
    // A point given in screen pixels, made relative to the viewport's corner (depth kept).
    static eng::Vec3 mousePosition(eng::Vec3 screenMouse);
    // A GUI point clamped to the viewport.
    static eng::Vec2 guiMousePosition(eng::Vec2 guiMouse);

    void awake() override;
    bool wantsUpdate() const override { return false; }

private:
    static eng::Vec2 screenSize();
};
