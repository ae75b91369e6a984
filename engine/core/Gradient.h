// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace eng {

// Colour keys along 0..1; evaluated by blending the two keys around t (clamped at the ends).
struct Gradient {
    struct Key {
        float time;
        Color color;
    };
    std::vector<Key> keys;

    Color evaluate(float t) const {
        if (keys.empty()) return Color::white();
        if (t <= keys.front().time) return keys.front().color;
        for (size_t i = 1; i < keys.size(); ++i)
            if (t <= keys[i].time) {
                float span = keys[i].time - keys[i - 1].time;
                float u = span > 0 ? (t - keys[i - 1].time) / span : 1.0f;
                return Color::lerp(keys[i - 1].color, keys[i].color, u);
            }
        return keys.back().color;
    }
};

}  // namespace eng
