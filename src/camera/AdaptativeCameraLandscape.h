// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include "camera/AdaptativeCamera.h"

// Landscape design at a 16:9 reference; bars beyond 2:1 and below 4:3; refits on a size change.
class AdaptativeCameraLandscape : public AdaptativeCamera {
public:
    TOYSHOP_COMPONENT(AdaptativeCameraLandscape)
    AdaptativeCameraLandscape() : AdaptativeCamera(1920) {}

protected:
    void fitTo(int W, int H, eng::Rect& viewport) override;
};
