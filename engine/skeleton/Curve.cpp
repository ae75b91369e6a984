// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/skeleton/Curve.h"

#include <array>
#include <cctype>
#include <cmath>

#include "engine/core/Math.h"

namespace eng {

namespace {

// Back eases overshoot by about 10 %, which reads as a springy landing.
constexpr float BACK = 1.70158f;

// The easings run from 0 at t = 0 to 1 at t = 1, apart from rounding, and expect t within that
// range; Curve::apply clamps it first.
float inSine(float t) { return 1 - std::cos(t * PI / 2); }
float outSine(float t) { return std::sin(t * PI / 2); }
float inOutSine(float t) { return -(std::cos(PI * t) - 1) / 2; }
float inQuad(float t) { return t * t; }
float outQuad(float t) { return 1 - (1 - t) * (1 - t); }
// Both halves give 0.5 at t = 0.5, so the curve has no jump where they meet.
float inOutQuad(float t) { return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2; }
float inCubic(float t) { return t * t * t; }
float outCubic(float t) { return 1 - std::pow(1 - t, 3.0f); }
float inOutCubic(float t) { return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2; }
// Dips below 0 before rising: t = 0.5 gives about -0.088.
float inBack(float t) { return (BACK + 1) * t * t * t - BACK * t * t; }
float outBack(float t) {
    // Shifted to run from -1 to 0, which mirrors inBack: t = 0.5 gives about 1.088.
    float u = t - 1;
    return 1 + (BACK + 1) * u * u * u + BACK * u * u;
}
float inOutBack(float t) {
    // Each half is drawn at half height, so the larger constant keeps the overshoot near 10 %.
    const float c = BACK * 1.525f;
    if (t < 0.5f) return (std::pow(2 * t, 2.0f) * ((c + 1) * 2 * t - c)) / 2;
    return (std::pow(2 * t - 2, 2.0f) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
}
float outElastic(float t) {
    // The formula alone would end near 1.0005 at t = 1, so the ends are returned exactly.
    if (t <= 0 || t >= 1) return t;
    return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * (2 * PI / 3)) + 1;
}
float outBounce(float t) {
    // Four parabola pieces that meet at height 1; the dips between bounces reach 0.75, 0.9375 and
    // 0.984375.
    const float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return n * (t - 1.5f / d) * (t - 1.5f / d) + 0.75f;
    if (t < 2.5f / d) return n * (t - 2.25f / d) * (t - 2.25f / d) + 0.9375f;
    return n * (t - 2.625f / d) * (t - 2.625f / d) + 0.984375f;
}

struct Named {
    const char* name;
    Curve::EaseFn fn;
};

// Names must be lower case here, because parse lowers its input before comparing.
constexpr std::array<Named, 14> EASES = {{{"insine", inSine},     {"outsine", outSine},     {"inoutsine", inOutSine},
                                          {"inquad", inQuad},     {"outquad", outQuad},     {"inoutquad", inOutQuad},
                                          {"incubic", inCubic},   {"outcubic", outCubic},   {"inoutcubic", inOutCubic},
                                          {"inback", inBack},     {"outback", outBack},     {"inoutback", inOutBack},
                                          {"outelastic", outElastic}, {"outbounce", outBounce}}};

std::string lowered(const std::string& s) {
    std::string out = s;
    // The cast to unsigned char matters: std::tolower is undefined for negative values other than
    // EOF.
    for (char& ch : out) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

}  // namespace

// Case does not matter, so "InQuad" finds inquad. An unknown name returns false and leaves `out`
// untouched.
bool Curve::parse(const std::string& name, Curve& out) {
    std::string key = lowered(name);
    if (key == "linear") {
        out = linear();
        return true;
    }
    if (key == "stepped") {
        out = stepped();
        return true;
    }
    for (const Named& e : EASES)
        if (key == e.name) {
            out = {Kind::Eased, e.fn};
            return true;
        }
    return false;
}

float Curve::apply(float t) const {
    t = clamp01(t);
    switch (kind) {
        // Stays 0 even at t = 1; the jump comes when the next key itself becomes the one in force.
        case Kind::Stepped: return 0;
        // An eased curve without a function behaves as linear.
        case Kind::Eased: return ease ? ease(t) : t;
        case Kind::Linear: break;
    }
    return t;
}

}  // namespace eng
