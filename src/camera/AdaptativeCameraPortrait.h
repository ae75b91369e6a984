// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include "camera/AdaptativeCamera.h"

// Portrait design at a 9:16 reference; bars beyond 1:2 and beyond 3:4.
class AdaptativeCameraPortrait : public AdaptativeCamera {
public:
    TOYSHOP_COMPONENT(AdaptativeCameraPortrait)
    AdaptativeCameraPortrait() : AdaptativeCamera(1080) {}

protected:
    void fitTo(int W, int H, eng::Rect& viewport) override;
};
