// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "Helpers/RectTransformExtensions.h"

using eng::Vec2;

namespace Helpers {

// Turns requests about corners and sizes into pivot positions and edge offsets. The corner setters
// read the size and pivot at the moment of the call, so both must be settled before placing.
// SetWidth and SetHeight pass the current other dimension through SetSize.
void RectTransformExtensions::SetDefaultScale(eng::RectTransform& trans) { trans.transform()->setLocalScale({1, 1, 1}); }

void RectTransformExtensions::SetPivotAndAnchors(eng::RectTransform& trans, Vec2 aVec) {
    trans.pivot = aVec;
    trans.anchorMin = aVec;
    trans.anchorMax = aVec;
}

void RectTransformExtensions::SetPositionOfPivot(eng::RectTransform& trans, Vec2 newPos) {
    trans.setLocalPosition(newPos);
}

void RectTransformExtensions::SetLeftBottomPosition(eng::RectTransform& trans, Vec2 newPos) {
    Vec2 s = trans.size();
    // With size 100 by 40 and the pivot at (0.5, 0.5), a corner at (10, 20) puts the pivot at (60,
    // 40).
    trans.setLocalPosition({newPos.x + trans.pivot.x * s.x, newPos.y + trans.pivot.y * s.y});
}

void RectTransformExtensions::SetLeftTopPosition(eng::RectTransform& trans, Vec2 newPos) {
    Vec2 s = trans.size();
    // y grows upward, so the pivot lies below the top edge by the share of the height above it.
    trans.setLocalPosition({newPos.x + trans.pivot.x * s.x, newPos.y - (1 - trans.pivot.y) * s.y});
}

void RectTransformExtensions::SetRightBottomPosition(eng::RectTransform& trans, Vec2 newPos) {
    Vec2 s = trans.size();
    trans.setLocalPosition({newPos.x - (1 - trans.pivot.x) * s.x, newPos.y + trans.pivot.y * s.y});
}

void RectTransformExtensions::SetRightTopPosition(eng::RectTransform& trans, Vec2 newPos) {
    Vec2 s = trans.size();
    trans.setLocalPosition({newPos.x - (1 - trans.pivot.x) * s.x, newPos.y - (1 - trans.pivot.y) * s.y});
}

void RectTransformExtensions::SetSize(eng::RectTransform& trans, Vec2 newSize) {
    Vec2 delta = newSize - trans.size();
    Vec2 p = trans.pivot;
    // The change is split by the pivot: growing from 100 to 140 wide with pivot x 0.25 moves the
    // left edge out by 10 and the right edge by 30.
    trans.setOffsetMin(trans.offsetMin() - Vec2{delta.x * p.x, delta.y * p.y});
    trans.setOffsetMax(trans.offsetMax() + Vec2{delta.x * (1 - p.x), delta.y * (1 - p.y)});
}

void RectTransformExtensions::SetWidth(eng::RectTransform& trans, float newSize) {
    SetSize(trans, {newSize, trans.size().y});
}

void RectTransformExtensions::SetHeight(eng::RectTransform& trans, float newSize) {
    SetSize(trans, {trans.size().x, newSize});
}

}  // namespace Helpers
