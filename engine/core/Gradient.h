#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Registry.h"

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

// In a scene file: [{"time": 0, "color": "#FF6B6B"}, ...] in increasing time.
template <>
struct FieldCodec<Gradient> {
    static void load(Gradient& dst, const nlohmann::json& j, LoadContext& ctx, const std::string& field) {
        if (!j.is_array()) {
            ctx.error(field, "expected a list of {\"time\", \"color\"} keys");
            return;
        }
        dst.keys.clear();
        float last = -1;
        for (size_t i = 0; i < j.size(); ++i) {
            const auto& k = j[i];
            Color c;
            std::string where = field + "[" + std::to_string(i) + "]";
            if (!k.is_object() || !k.contains("time") || !k["time"].is_number() || !k.contains("color") ||
                !parseColor(k["color"], c)) {
                ctx.error(where, "expected {\"time\": 0..1, \"color\": \"#RRGGBB\"}");
                continue;
            }
            float t = k["time"].get<float>();
            if (t < last) {
                ctx.error(where, "keys must come in increasing time");
                continue;
            }
            last = t;
            dst.keys.push_back({t, c});
        }
    }
    static void copy(Gradient& dst, const Gradient& src, CopyContext&) { dst = src; }
};

}  // namespace eng
