// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/scene/JsonFloats.h"

#include <cmath>
#include <limits>
#include <vector>

namespace eng {

using nlohmann::json;

// Walks a JSON document depth first with an explicit stack and turns floating-point values outside
// a float's range into null. Each level holds its position, end and index; where() joins these
// into the current path, so a parent moves on only once its child level is popped.
size_t leaveOutNumbersBeyondFloats(json& doc, const BeyondFloatReport& report) {
    size_t found = 0;
    if (!doc.is_structured() || doc.empty()) return found;
    struct Level {
        json::iterator at, end;
        bool array;
        size_t index;
    };
    std::vector<Level> levels{{doc.begin(), doc.end(), doc.is_array(), 0}};
    auto where = [&] {
        std::string path;
        for (auto& l : levels) path += l.array ? "[" + std::to_string(l.index) + "]" : (path.empty() ? "" : ".") + l.at.key();
        return path;
    };
    while (!levels.empty()) {
        Level& level = levels.back();
        if (level.at == level.end) {
            levels.pop_back();
            if (!levels.empty()) {
                ++levels.back().at;
                ++levels.back().index;
            }
            continue;
        }
        json& v = *level.at;
        if (v.is_structured() && !v.empty()) {
            // The push may move the stored levels, so `level` must not be used after it.
            levels.push_back({v.begin(), v.end(), v.is_array(), 0});
            continue;
        }
        // The negated <= also catches NaN; 64-bit integers are always within a float's range.
        if (v.is_number_float() && !(std::fabs(v.get<double>()) <= std::numeric_limits<float>::max())) {
            if (report) report(where(), v.dump());
            // Replaced, not erased, so the iterators on the stack stay valid.
            v = nullptr;
            ++found;
        }
        ++level.at;
        ++level.index;
    }
    return found;
}

}  // namespace eng
