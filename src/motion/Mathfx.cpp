// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "motion/Mathfx.h"

#include <algorithm>
#include <cmath>

using eng::Vec2;
using eng::Vec3;

namespace {

// Shapes numbers for motion and finds nearest points on lines. Hermite, Sinerp and Coserp bend
// their parameter and pass it to one lerp that clamps it to 0..1, while Berp clamps its input and
// Lerp clamps nothing. The interpolating vector forms run the number form on each component, and
// the nearest-point functions share one routine. No state is kept, so calls do not depend on each
// other.
float clampedLerp(float start, float end, float t) { return start + (end - start) * std::clamp(t, 0.0f, 1.0f); }

template <class F>
Vec2 each(Vec2 a, Vec2 b, F f) { return {f(a.x, b.x), f(a.y, b.y)}; }
template <class F>
Vec3 each(Vec3 a, Vec3 b, F f) { return {f(a.x, b.x), f(a.y, b.y), f(a.z, b.z)}; }

float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Projects the point onto the line's unit direction. For a line from (0, 0, 0) to (10, 0, 0) and
// the point (14, 3, 0), along is 14: the loose form gives (14, 0, 0), the strict one clamps to
// (10, 0, 0).
Vec3 nearest(Vec3 lineStart, Vec3 lineEnd, Vec3 point, bool strict) {
    Vec3 line = lineEnd - lineStart;
    float length = line.length();
    // Two equal ends give no direction, and the division below would be by zero.
    if (length <= 0) return lineStart;
    Vec3 d = line / length;
    float along = dot(point - lineStart, d);
    if (strict) along = std::clamp(along, 0.0f, length);
    return lineStart + d * along;
}

Vec3 lift(Vec2 v) { return {v.x, v.y, 0}; }

}  // namespace

// Value 0.25 gives t = 0.0625 × 2.5 = 0.15625. The clamp comes after the shaping, so keep value
// within 0..1: 1.5 gives t = 0, which is start again.
float Mathfx::Hermite(float start, float end, float value) {
    return clampedLerp(start, end, value * value * (3.0f - 2.0f * value));
}

// Halfway in value is already about 0.71 of the way. Past 1 the sine falls again, so 2 leads back
// to start.
float Mathfx::Sinerp(float start, float end, float value) {
    return clampedLerp(start, end, std::sin(value * PI * 0.5f));
}

// Mirrors Sinerp: halfway in value is only about 0.29 of the way.
float Mathfx::Coserp(float start, float end, float value) {
    return clampedLerp(start, end, 1.0f - std::cos(value * PI * 0.5f));
}

float Mathfx::Berp(float start, float end, float value) {
    // Clamping comes first because pow of a negative base with the exponent 2.2 is not a number.
    // At 1 the sine term vanishes and the result is the end.
    float v = std::clamp(value, 0.0f, 1.0f);
    v = (std::sin(v * PI * (0.2f + 2.5f * v * v * v)) * std::pow(1.0f - v, 2.2f) + v) * (1.0f + 1.2f * (1.0f - v));
    return start + (end - start) * v;
}

float Mathfx::SmoothStep(float x, float min, float max) {
    // The test also catches min above max, for which std::clamp has no defined result, so it must
    // come first.
    if (!(max > min)) return x > min ? 1.0f : 0.0f;  // an empty range would divide by zero
    float t = (std::clamp(x, min, max) - min) / (max - min);
    return -2.0f * t * t * t + 3.0f * t * t;
}

float Mathfx::Lerp(float start, float end, float value) { return (1.0f - value) * start + value * end; }

float Mathfx::Bounce(float x) { return std::fabs(std::sin(6.28f * (x + 1.0f) * (x + 1.0f)) * (1.0f - x)); }

// The comparison is strict, so a range of 0 is false even for equal values.
bool Mathfx::Approx(float val, float about, float range) { return std::fabs(val - about) < range; }

bool Mathfx::Approx(Vec3 val, Vec3 about, float range) {
    Vec3 d = val - about;
    // Comparing squares saves a square root; the sign of range is lost, unlike in the number form.
    return dot(d, d) < range * range;
}

// Expects both angles within 0..360. From 350 to 10 at 0.5, diff is -340 and the result is 350 +
// 20 × 0.5 = 360; from 10 to 350 it is 10 - 20 × 0.5 = 0. A difference of exactly 180 is taken
// directly.
float Mathfx::Clerp(float start, float end, float value) {
    float diff = end - start;
    if (diff < -180.0f) return start + ((360.0f - start) + end) * value;
    if (diff > 180.0f) return start - ((360.0f - end) + start) * value;
    return start + diff * value;
}

// The lambda's float arguments select the number overload, so these vector forms do not call
// themselves.
Vec2 Mathfx::Hermite(Vec2 s, Vec2 e, float v) { return each(s, e, [v](float a, float b) { return Hermite(a, b, v); }); }
Vec3 Mathfx::Hermite(Vec3 s, Vec3 e, float v) { return each(s, e, [v](float a, float b) { return Hermite(a, b, v); }); }
Vec2 Mathfx::Sinerp(Vec2 s, Vec2 e, float v) { return each(s, e, [v](float a, float b) { return Sinerp(a, b, v); }); }
Vec3 Mathfx::Sinerp(Vec3 s, Vec3 e, float v) { return each(s, e, [v](float a, float b) { return Sinerp(a, b, v); }); }
Vec2 Mathfx::Coserp(Vec2 s, Vec2 e, float v) { return each(s, e, [v](float a, float b) { return Coserp(a, b, v); }); }
Vec3 Mathfx::Coserp(Vec3 s, Vec3 e, float v) { return each(s, e, [v](float a, float b) { return Coserp(a, b, v); }); }
Vec2 Mathfx::Berp(Vec2 s, Vec2 e, float v) { return each(s, e, [v](float a, float b) { return Berp(a, b, v); }); }
Vec3 Mathfx::Berp(Vec3 s, Vec3 e, float v) { return each(s, e, [v](float a, float b) { return Berp(a, b, v); }); }
Vec2 Mathfx::Lerp(Vec2 s, Vec2 e, float v) { return each(s, e, [v](float a, float b) { return Lerp(a, b, v); }); }
Vec3 Mathfx::Lerp(Vec3 s, Vec3 e, float v) { return each(s, e, [v](float a, float b) { return Lerp(a, b, v); }); }

Vec2 Mathfx::SmoothStep(Vec2 x, float min, float max) { return {SmoothStep(x.x, min, max), SmoothStep(x.y, min, max)}; }
Vec3 Mathfx::SmoothStep(Vec3 x, float min, float max) {
    return {SmoothStep(x.x, min, max), SmoothStep(x.y, min, max), SmoothStep(x.z, min, max)};
}
Vec2 Mathfx::Bounce(Vec2 x) { return {Bounce(x.x), Bounce(x.y)}; }
Vec3 Mathfx::Bounce(Vec3 x) { return {Bounce(x.x), Bounce(x.y), Bounce(x.z)}; }

Vec3 Mathfx::NearestPoint(Vec3 a, Vec3 b, Vec3 p) { return nearest(a, b, p, false); }
Vec3 Mathfx::NearestPointStrict(Vec3 a, Vec3 b, Vec3 p) { return nearest(a, b, p, true); }
// Lifting puts all three points at depth 0, so the result lies there too and dropping z loses
// nothing.
Vec2 Mathfx::NearestPoint(Vec2 a, Vec2 b, Vec2 p) { return nearest(lift(a), lift(b), lift(p), false).xy(); }
Vec2 Mathfx::NearestPointStrict(Vec2 a, Vec2 b, Vec2 p) { return nearest(lift(a), lift(b), lift(p), true).xy(); }
