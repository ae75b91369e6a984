// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include "engine/core/Math.h"

// Interpolation and geometry formulas for motion code. The vector forms of Hermite, Sinerp,
// Coserp, Berp, SmoothStep and Bounce apply the number form to each component with the same
// parameter.
struct Mathfx {
    // The single-precision pi the formulas are written with.
    static constexpr float PI = 3.1415927f;

    // Ease in and out: t = value² × (3 - 2 × value), the lerp clamped to start..end.
    static float Hermite(float start, float end, float value);
    // Ease out: t = sin(value × π/2).
    static float Sinerp(float start, float end, float value);
    // Ease in: t = 1 - cos(value × π/2).
    static float Coserp(float start, float end, float value);
    // Springs past the end and settles; value is limited to 0..1, the result is not.
    static float Berp(float start, float end, float value);
    // 0 at min, 1 at max, smooth in between; x outside min..max counts as the nearer end.
    // An empty range (min == max) gives 0 below or at it and 1 above it.
    static float SmoothStep(float x, float min, float max);
    // Not limited: value outside 0..1 extrapolates.
    static float Lerp(float start, float end, float value);
    // abs(sin(6.28 × (x + 1)²) × (1 - x)): a ball bouncing lower each time; Bounce(1) is 0.
    static float Bounce(float x);
    static bool Approx(float val, float about, float range);
    // Angles in degrees, the short way across 0/360; the result is not wrapped into 0..360.
    static float Clerp(float start, float end, float value);

    static eng::Vec2 Hermite(eng::Vec2 start, eng::Vec2 end, float value);
    static eng::Vec3 Hermite(eng::Vec3 start, eng::Vec3 end, float value);
    static eng::Vec2 Sinerp(eng::Vec2 start, eng::Vec2 end, float value);
    static eng::Vec3 Sinerp(eng::Vec3 start, eng::Vec3 end, float value);
    static eng::Vec2 Coserp(eng::Vec2 start, eng::Vec2 end, float value);
    static eng::Vec3 Coserp(eng::Vec3 start, eng::Vec3 end, float value);
    static eng::Vec2 Berp(eng::Vec2 start, eng::Vec2 end, float value);
    static eng::Vec3 Berp(eng::Vec3 start, eng::Vec3 end, float value);
    static eng::Vec2 SmoothStep(eng::Vec2 x, float min, float max);
    static eng::Vec3 SmoothStep(eng::Vec3 x, float min, float max);
    static eng::Vec2 Lerp(eng::Vec2 start, eng::Vec2 end, float value);
    static eng::Vec3 Lerp(eng::Vec3 start, eng::Vec3 end, float value);
    static eng::Vec2 Bounce(eng::Vec2 x);
    static eng::Vec3 Bounce(eng::Vec3 x);
    static bool Approx(eng::Vec3 val, eng::Vec3 about, float range);

    // The nearest point to `point` on the infinite line through lineStart and lineEnd; on the
    // segment between them for the strict form. A line of zero length gives lineStart.
    static eng::Vec3 NearestPoint(eng::Vec3 lineStart, eng::Vec3 lineEnd, eng::Vec3 point);
    static eng::Vec3 NearestPointStrict(eng::Vec3 lineStart, eng::Vec3 lineEnd, eng::Vec3 point);
    static eng::Vec2 NearestPoint(eng::Vec2 lineStart, eng::Vec2 lineEnd, eng::Vec2 point);
    static eng::Vec2 NearestPointStrict(eng::Vec2 lineStart, eng::Vec2 lineEnd, eng::Vec2 point);
};
