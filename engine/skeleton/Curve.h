// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <string>

namespace eng {

// How a key moves to the next one: straight, held until the next key, or along a named ease
// ("inOutSine", "outQuad", "outBack"...; case is ignored).
struct Curve {
    enum class Kind { Linear, Stepped, Eased };
    using EaseFn = float (*)(float);

    Kind kind = Kind::Linear;
    EaseFn ease = nullptr;

    static Curve linear() { return {}; }
    static Curve stepped() { return {Kind::Stepped, nullptr}; }
    // False for a name that is no curve; `out` is then left as it was.
    static bool parse(const std::string& name, Curve& out);

    // Progress along the curve for a linear progress t in [0, 1] between two keys.
    float apply(float t) const;
};

}  // namespace eng
