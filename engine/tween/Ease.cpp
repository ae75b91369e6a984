// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/tween/Ease.h"

#include <array>
#include <cctype>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace eng {

namespace {

// Turns linear progress into eased progress and translates eases to and from names and numbers.
// evaluateEase clamps its input once and hands it to the curve helpers, which therefore expect t
// in [0, 1]; many out forms are the in form mirrored as 1 - f(1 - t). This table is indexed by the
// numeric value of Ease, so its order has to match the enum: easeName, findEase and the numeric
// branch of the codec all depend on it. Name lookups share findEase, and both of its callers fall
// back to OutQuad.
constexpr std::array<const char*, 35> NAMES = {
    "Linear",   "InSine",    "OutSine",    "InOutSine",  "InQuad",    "OutQuad",   "InOutQuad",
    "OutElastic", "InOutElastic", "OutBounce", "InFlash", "InCubic", "OutCubic",  "InOutCubic",
    "InQuart",  "OutQuart",  "InOutQuart", "InQuint",    "OutQuint",  "InOutQuint", "InExpo",
    "OutExpo",  "InOutExpo", "InCirc",     "OutCirc",    "InOutCirc", "InBack",    "OutBack",
    "InOutBack", "InElastic", "InBounce",  "InOutBounce", "Flash",    "OutFlash",  "InOutFlash"};

// In, out and in-out forms of t^n.
float inPow(float t, float n) { return std::pow(t, n); }
// The in form turned round in time and value: for n = 3, t = 0.5 gives 1 - 0.125 = 0.875.
float outPow(float t, float n) { return 1 - std::pow(1 - t, n); }
// Each half is a power curve squeezed into half the time and half the height, so the two meet at
// 0.5. With n = 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float inOutPow(float t, float n) {
    return t < 0.5f ? std::pow(2 * t, n) / 2 : 1 - std::pow(2 - 2 * t, n) / 2;
}

constexpr float BACK = 1.70158f;  // how far a back ease overshoots (about 10 %)

// Negative until t passes BACK / (BACK + 1), about 0.63, with its lowest value near -0.1 at t =
// 0.42. The result is not clamped, so setters receive values outside the range between start and
// end.
float inBack(float t) { return t * t * ((BACK + 1) * t - BACK); }
float inOutBack(float t) {
    // Halving the height of each leg would halve the overshoot too; the larger factor keeps it
    // near 10 % of the whole range.
    const float s = BACK * 1.525f;
    if (t < 0.5f) return (2 * t) * (2 * t) * ((s + 1) * 2 * t - s) / 2;
    // u runs from -1 to 0 here: -1 gives 0.5, where the first half ended, and 0 gives exactly 1.
    float u = 2 * t - 2;
    return (u * u * ((s + 1) * u + s) + 2) / 2;
}

// The power alone would give 2^-10, about 0.001, at t = 0, so the start is forced to an exact 0.
float inExpo(float t) { return t <= 0 ? 0.0f : std::pow(2.0f, 10 * t - 10); }
float inOutExpo(float t) {
    // Both ends are set by hand because the powers only come close to 0 and 1; at t = 0.5 either
    // formula gives 0.5.
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
}

// A quarter circle: t = 0.6 gives 1 - 0.8 = 0.2. The fmax keeps the root's argument from going
// below zero, which would yield NaN.
float inCirc(float t) { return 1 - std::sqrt(std::fmax(0.0f, 1 - t * t)); }
float inOutCirc(float t) {
    if (t < 0.5f) return inCirc(2 * t) / 2;
    return (1 + std::sqrt(std::fmax(0.0f, 1 - (2 - 2 * t) * (2 - 2 * t)))) / 2;
}

// Four arcs of one parabola. Since n is d squared, the first arc reaches exactly 1 at t = 1 / d,
// and the later arcs also meet at 1. Their low points rise from 0.75 to 0.9375 to 0.984375, so
// each rebound is a quarter as deep as the one before.
float outBounce(float t) {
    const float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        // Moves t so that zero is the middle of this arc, at about 0.545 of the whole time; the
        // later branches do the same with their own middles.
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float outElastic(float t) {
    // At t = 1 the fading wave is still about 0.0005 away from its rest, so the ends are returned
    // exactly.
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    // The wave repeats every 0.3 of the time while its height halves every 0.1. At t = 0.15 the
    // sine is 1 and the value peaks at about 1.35.
    return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * (2 * PI / 3)) + 1;
}

float inOutElastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    const float c = 2 * PI / 4.5f;
    // The shift of 11.125 makes the sine -1 at t = 0.5, where the growing and the fading half both
    // give 0.5.
    float s = std::sin((20 * t - 11.125f) * c);
    if (t < 0.5f) return -(std::pow(2.0f, 20 * t - 10) * s) / 2;
    return std::pow(2.0f, -20 * t + 10) * s / 2 + 1;
}

// Three legs that speed up: a third of the way out, back to the start, then all the way. The
// value blinks back once before it leaves, which reads as a flash on a moving panel.
float inFlash(float t) {
    const float peak = 1.0f / 3.0f;
    // Each whole number of leg is one third of the time. t = 0.5 gives leg 1.5 and the value 0.25,
    // on the way back; t = 2/3 is at the start again.
    float leg = t * 3;
    if (leg < 1) return peak * leg * leg;
    if (leg < 2) {
        float u = leg - 1;
        return peak * (1 - u * u);
    }
    // Keeps rounding in t * 3 from carrying the last leg past 1.
    float u = std::fmin(leg - 2, 1.0f);
    return u * u;
}

// The same three legs without the speeding up, and mirrored in time (slowing down at the end).
float flash(float t) {
    const float peak = 1.0f / 3.0f;
    float leg = t * 3;
    if (leg < 1) return peak * leg;
    if (leg < 2) return peak * (2 - leg);
    return std::fmin(leg - 2, 1.0f);
}
// Mirroring puts the long leg first: the value is at 1 by t = 1/3, falls back to 2/3 at t = 2/3,
// then settles at 1.
float outFlash(float t) { return 1 - inFlash(1 - t); }
float inOutFlash(float t) { return t < 0.5f ? inFlash(2 * t) / 2 : 0.5f + outFlash(2 * t - 1) / 2; }

std::string lowered(const std::string& s) {
    std::string out = s;
    // std::tolower is undefined for negative values, which a plain char can hold for bytes above
    // 127, hence the inner cast.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Compares lowered copies one by one and leaves `out` untouched when nothing matches, so the
// callers choose the fallback themselves.
bool findEase(const std::string& name, Ease& out) {
    std::string key = lowered(name);
    for (size_t i = 0; i < NAMES.size(); ++i)
        if (lowered(NAMES[i]) == key) {
            out = static_cast<Ease>(i);
            return true;
        }
    return false;
}

}  // namespace

float evaluateEase(Ease ease, float t) {
    // Only the input is limited; the back and elastic curves may still return values below 0 or
    // above 1.
    t = clamp01(t);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * PI / 2);
        case Ease::OutSine:
            return std::sin(t * PI / 2);
        case Ease::InOutSine:
            return -(std::cos(PI * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - (2 - 2 * t) * (2 - 2 * t) / 2;
        case Ease::OutElastic:
            return outElastic(t);
        case Ease::InOutElastic:
            return inOutElastic(t);
        case Ease::OutBounce:
            return outBounce(t);
        case Ease::InFlash:
            return inFlash(t);
        case Ease::InCubic:
            return inPow(t, 3);
        case Ease::OutCubic:
            return outPow(t, 3);
        case Ease::InOutCubic:
            return inOutPow(t, 3);
        case Ease::InQuart:
            return inPow(t, 4);
        case Ease::OutQuart:
            return outPow(t, 4);
        case Ease::InOutQuart:
            return inOutPow(t, 4);
        case Ease::InQuint:
            return inPow(t, 5);
        case Ease::OutQuint:
            return outPow(t, 5);
        case Ease::InOutQuint:
            return inOutPow(t, 5);
        case Ease::InExpo:
            return inExpo(t);
        case Ease::OutExpo:
            return 1 - inExpo(1 - t);
        case Ease::InOutExpo:
            return inOutExpo(t);
        case Ease::InCirc:
            return inCirc(t);
        case Ease::OutCirc:
            return 1 - inCirc(1 - t);
        case Ease::InOutCirc:
            return inOutCirc(t);
        case Ease::InBack:
            return inBack(t);
        case Ease::OutBack:
            return 1 - inBack(1 - t);
        case Ease::InOutBack:
            return inOutBack(t);
        case Ease::InElastic:
            return 1 - outElastic(1 - t);
        case Ease::InBounce:
            return 1 - outBounce(1 - t);
        case Ease::InOutBounce:
            // Each half is a bounce at half size: t = 0.25 gives (1 - 0.765625) / 2, about 0.117,
            // and both halves give 0.5 in the middle.
            return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
        case Ease::Flash:
            return flash(t);
        case Ease::OutFlash:
            return outFlash(t);
        case Ease::InOutFlash:
            return inOutFlash(t);
    }
    // Reached only by a number cast to Ease that names no enumerator; progress is then linear.
    return t;
}

const char* easeName(Ease ease) {
    // A negative value becomes a very large size_t, so the single comparison below covers both
    // ends of the range.
    auto i = static_cast<size_t>(ease);
    return i < NAMES.size() ? NAMES[i] : "OutQuad";
}

Ease parseEase(const std::string& name, const std::string& where) {
    Ease e = Ease::OutQuad;
    if (findEase(name, e)) return e;
    Log::warning((where.empty() ? std::string() : where + ": ") + "unknown ease \"" + name + "\", using OutQuad");
    return Ease::OutQuad;
}

void FieldCodec<Ease>::load(Ease& dst, const FieldValue& j, LoadContext& ctx, const std::string& field) {
    if (j.is_string()) {
        if (!findEase(j.get<std::string>(), dst)) {
            dst = Ease::OutQuad;
            ctx.error(field, "unknown ease " + j.get<std::string>() + ", using OutQuad");
        }
    } else if (j.is_number_integer() && j.get<int>() >= 0 && j.get<int>() < static_cast<int>(NAMES.size())) {
        // The range was checked in the condition above, so the cast yields a listed ease.
        dst = static_cast<Ease>(j.get<int>());
    } else {
        // dst keeps the value it had, unlike after an unknown name, which sets OutQuad.
        ctx.error(field, "expected an ease name such as \"OutQuad\"");
    }
}

}  // namespace eng
