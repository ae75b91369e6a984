// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <nlohmann/json.hpp>

namespace eng {

// The game reads every number of its data files as a float: one beyond a float's range (1e39)
// would turn into an infinity on the way (or worse). This leaves such numbers out of `doc` (they
// become null, so the field they belong to says what it expected) and tells `report`, when given,
// where each stood ("objects[0].position[0]") and how it was written. The walk keeps its own
// stack: files may nest deep. Returns how many it left out.
using BeyondFloatReport = std::function<void(const std::string& where, const std::string& number)>;
size_t leaveOutNumbersBeyondFloats(nlohmann::json& doc, const BeyondFloatReport& report = nullptr);

}  // namespace eng
