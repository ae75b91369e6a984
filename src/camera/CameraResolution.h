// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include "GameCommon.h"
#include "engine/render/Camera.h"

// Keeps the camera's picture at 16:9 in a centred viewport, refitting whenever the screen size
// changes. The bars stay black: the renderer paints every part of the screen no camera clears.
class CameraResolution : public eng::Component {
public:
    TOYSHOP_COMPONENT(CameraResolution)
    static constexpr float REFERENCE = 1.7777778f;

    int ScreenSizeX = 0;
    int ScreenSizeY = 0;

    void start() override { fit(); }
    void update() override { fit(); }

private:
    void fit();
};
