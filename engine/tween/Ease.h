// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <string>

#include "engine/scene/Registry.h"

namespace eng {

// The shape of a tween's progress over time. OutQuad is the default of every tween. Scene files
// may give an ease by number, so new eases join at the end.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    OutElastic,
    InOutElastic,
    OutBounce,
    InFlash,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    InBounce,
    InOutBounce,
    Flash,
    OutFlash,
    InOutFlash,
};

// Eased progress for a linear progress t in [0, 1]; every ease maps 0 to 0 and 1 to 1.
float evaluateEase(Ease ease, float t);

// Looks an ease up by its name ("InOutSine", case ignored). An unknown name logs a warning that
// names `where` and gives OutQuad.
Ease parseEase(const std::string& name, const std::string& where = "");
const char* easeName(Ease ease);

// Scene files may name an ease ("OutElastic") or give its number.
template <>
struct FieldCodec<Ease> {
    static void load(Ease& dst, const FieldValue& j, LoadContext& ctx, const std::string& field);
    static void copy(Ease& dst, const Ease& src, CopyContext&) { dst = src; }
};

}  // namespace eng
