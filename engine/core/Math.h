// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <cmath>

namespace eng {

// Small value types for floating-point geometry and colour, with the arithmetic done on them. A
// Vec2 widens into a Vec3 and comes back through xy(), so flat and deeper code can be mixed; Rect
// uses Vec2 for point tests and DEG2RAD for turned boxes. Apart from smoothDamp, which keeps its
// motion in a velocity the caller owns, nothing here carries state from one call to the next.
// Interpolation takes its factor as given; clamp01 holds a factor to the 0 to 1 range.
constexpr float PI = 3.14159265358979323846f;
constexpr float DEG2RAD = PI / 180.0f;
constexpr float RAD2DEG = 180.0f / PI;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    // Exact comparison of the components, with no tolerance for rounding.
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Deliberately usable as an implicit conversion: a Vec2 can be passed where a Vec3 is expected
    // and gets z = 0.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
    // t is not clamped, so 0 gives a and 2 lands as far beyond b as a lies before it.
    static constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    // All four edges count as inside, so a point on the edge shared by two neighbouring rectangles
    // is in both.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    constexpr bool operator==(const Rect&) const = default;
    // The smallest rectangle holding both.
    constexpr Rect unite(const Rect& o) const {
        // A zero-sized rectangle still counts as a point here: uniting with a default Rect
        // stretches the result to the origin.
        float x0 = x < o.x ? x : o.x, y0 = y < o.y ? y : o.y;
        float x1 = x + w > o.x + o.w ? x + w : o.x + o.w, y1 = y + h > o.y + o.h ? y + h : o.y + o.h;
        return {x0, y0, x1 - x0, y1 - y0};
    }
    // The part both cover; empty (zero width or height) when they do not meet.
    constexpr Rect intersect(const Rect& o) const {
        float x0 = x > o.x ? x : o.x, y0 = y > o.y ? y : o.y;
        float x1 = x + w < o.x + o.w ? x + w : o.x + o.w, y1 = y + h < o.y + o.h ? y + h : o.y + o.h;
        // {0,0,4,4} with {6,1,4,2} gives x0 = 6 and x1 = 4, so the width becomes 0 instead of -2,
        // while the height stays 2.
        return {x0, y0, x1 > x0 ? x1 - x0 : 0, y1 > y0 ? y1 - y0 : 0};
    }
    // Whether `inner` lies wholly inside, with `slack` to spare for rounding.
    constexpr bool holds(const Rect& inner, float slack = 0) const {
        return inner.x >= x - slack && inner.y >= y - slack && inner.x + inner.w <= x + w + slack &&
               inner.y + inner.h <= y + h + slack;
    }
    // The axis-aligned box around a w x h box centred at (cx, cy) and turned by `degrees`.
    static Rect aroundTurnedBox(float cx, float cy, float w, float h, float degrees) {
        float c = std::fabs(std::cos(degrees * DEG2RAD)), s = std::fabs(std::sin(degrees * DEG2RAD));
        // Each side adds its own projection on the axis: a 4 x 2 box turned by 90 degrees has c =
        // 0 and s = 1, hence bw = 2 and bh = 4.
        float bw = w * c + h * s, bh = w * s + h * c;
        return {cx - bw / 2, cy - bh / 2, bw, bh};
    }
};

// A critically damped step of `current` toward `target` taking about `smoothTime` seconds to get
// there; `velocity` carries the motion from call to call. It never overshoots the target.
inline Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float dt) {
    // The floor keeps the division below finite for a zero or negative time.
    smoothTime = smoothTime < 0.0001f ? 0.0001f : smoothTime;
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x) without calling it: x = 1 gives 1 / 2.715, about 0.368.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vec3 change = current - target;
    Vec3 temp = (velocity + change * omega) * dt;
    velocity = (velocity - temp * omega) * decay;
    Vec3 out = target + (change + temp) * decay;
    Vec3 toTarget = target - current, past = out - target;
    // A positive dot product means the step went past the target as seen from the start, so it is
    // pinned there and the velocity drops to zero.
    if (toTarget.x * past.x + toTarget.y * past.y + toTarget.z * past.z > 0) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : Vec3{};
    }
    return out;
}

// A NaN fails both comparisons and is returned unchanged.
inline float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float lerpf(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace eng
