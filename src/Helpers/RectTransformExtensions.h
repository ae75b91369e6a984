// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include "GameCommon.h"
#include "engine/ui/RectTransform.h"

namespace Helpers {

// Placing and sizing UI rectangles by their corners. "Local position" is the pivot's place in the
// parent rectangle (the parent's pivot at the origin); z is never touched.
class RectTransformExtensions {
public:
    static void SetDefaultScale(eng::RectTransform& trans);
    static void SetPivotAndAnchors(eng::RectTransform& trans, eng::Vec2 aVec);
    static eng::Vec2 GetSize(const eng::RectTransform& trans) { return trans.size(); }
    static float GetWidth(const eng::RectTransform& trans) { return trans.size().x; }
    static float GetHeight(const eng::RectTransform& trans) { return trans.size().y; }
    static void SetPositionOfPivot(eng::RectTransform& trans, eng::Vec2 newPos);
    // The named corner lands on newPos.
    static void SetLeftBottomPosition(eng::RectTransform& trans, eng::Vec2 newPos);
    static void SetLeftTopPosition(eng::RectTransform& trans, eng::Vec2 newPos);
    static void SetRightBottomPosition(eng::RectTransform& trans, eng::Vec2 newPos);
    static void SetRightTopPosition(eng::RectTransform& trans, eng::Vec2 newPos);
    // Grows or shrinks around the pivot; the anchors stay.
    static void SetSize(eng::RectTransform& trans, eng::Vec2 newSize);
    static void SetWidth(eng::RectTransform& trans, float newSize);
    static void SetHeight(eng::RectTransform& trans, float newSize);
};

}  // namespace Helpers
