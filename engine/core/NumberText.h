// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <string>
#include <string_view>

namespace eng {

// Floats as text with a fixed number of digits, the same on every standard library: through
// std::to_chars / std::from_chars where the library has them for floating point, and through
// printf / strtof (C locale) where it does not (older libc++, as in the browser build).
enum class FloatStyle { General, Scientific };  // printf's %g and %e

std::string formatFloat(float value, FloatStyle style, int precision);
// The whole of text as a float; false (value untouched) when it is not one.
bool parseFloat(std::string_view text, float& value);

namespace numbertext {
// The printf / strtof forms, always built, so that they are checked against the standard ones.
std::string formatWithPrintf(float value, FloatStyle style, int precision);
bool parseWithStrtof(std::string_view text, float& value);
}  // namespace numbertext

}  // namespace eng
