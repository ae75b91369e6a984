#include "engine/tween/Ease.h"

#include <array>
#include <cctype>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace eng {

namespace {

constexpr std::array<const char*, 11> NAMES = {"Linear",       "InSine",    "OutSine",   "InOutSine",
                                               "InQuad",       "OutQuad",   "InOutQuad", "OutElastic",
                                               "InOutElastic", "OutBounce", "InFlash"};

float outBounce(float t) {
    const float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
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
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * (2 * PI / 3)) + 1;
}

float inOutElastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    const float c = 2 * PI / 4.5f;
    float s = std::sin((20 * t - 11.125f) * c);
    if (t < 0.5f) return -(std::pow(2.0f, 20 * t - 10) * s) / 2;
    return std::pow(2.0f, -20 * t + 10) * s / 2 + 1;
}

// Three legs that speed up: a third of the way out, back to the start, then all the way. The
// value blinks back once before it leaves, which reads as a flash on a moving panel.
float inFlash(float t) {
    const float peak = 1.0f / 3.0f;
    float leg = t * 3;
    if (leg < 1) return peak * leg * leg;
    if (leg < 2) {
        float u = leg - 1;
        return peak * (1 - u * u);
    }
    float u = std::fmin(leg - 2, 1.0f);
    return u * u;
}

std::string lowered(const std::string& s) {
    std::string out = s;
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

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
    }
    return t;
}

const char* easeName(Ease ease) {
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
        dst = static_cast<Ease>(j.get<int>());
    } else {
        ctx.error(field, "expected an ease name such as \"OutQuad\"");
    }
}

}  // namespace eng
