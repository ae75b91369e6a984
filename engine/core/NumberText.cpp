// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/core/NumberText.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace eng {

namespace numbertext {

// Turns floats into text and back, by one of two routes picked at compile time. Where the library
// has floating-point to_chars and from_chars, formatFloat and parseFloat use them; otherwise they
// forward to the printf and strtof forms, which are compiled in both cases. Both parsers accept a
// text only if the whole of it is a number, and write the result only on success.
std::string formatWithPrintf(float value, FloatStyle style, int precision) {
    char buf[64];
    int n = std::snprintf(buf, sizeof buf, style == FloatStyle::General ? "%.*g" : "%.*e", precision,
                          static_cast<double>(value));
    return n > 0 ? std::string(buf, static_cast<size_t>(n) < sizeof buf ? static_cast<size_t>(n) : sizeof buf - 1)
                 : std::string();
}

bool parseWithStrtof(std::string_view text, float& value) {
    // strtof also takes leading blanks, a "+", hexadecimal and "inf"; from_chars takes none of them.
    if (text.empty() || text[0] == '+' || text[0] == ' ' || text.size() > 64) return false;
    // strtof needs a terminating zero, which a string_view does not promise.
    std::string s(text);
    for (char c : s)
        if (!(c == '-' || c == '.' || c == 'e' || c == 'E' || c == '+' || (c >= '0' && c <= '9'))) return false;
    char* end = nullptr;
    errno = 0;
    float v = std::strtof(s.c_str(), &end);
    // strtof stops at the first character it cannot use: "1.5e" ends before the "e" and is
    // refused.
    if (end != s.c_str() + s.size()) return false;
    // Like from_chars: a subnormal result is a number, one that overflows or underflows to zero is not.
    if (errno == ERANGE && (v == 0 || std::isinf(v))) return false;
    value = v;
    return true;
}

}  // namespace numbertext

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L

std::string formatFloat(float value, FloatStyle style, int precision) {
    char buf[64];
    auto fmt = style == FloatStyle::General ? std::chars_format::general : std::chars_format::scientific;
    auto r = std::to_chars(buf, buf + sizeof buf, value, fmt, precision);
    // to_chars writes no terminating zero, so r.ptr marks the end; a result that does not fit
    // gives an empty string.
    return r.ec == std::errc{} ? std::string(buf, r.ptr) : std::string();
}

bool parseFloat(std::string_view text, float& value) {
    float v = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc{} || r.ptr != text.data() + text.size()) return false;
    value = v;
    return true;
}

#else

std::string formatFloat(float value, FloatStyle style, int precision) {
    return numbertext::formatWithPrintf(value, style, precision);
}

bool parseFloat(std::string_view text, float& value) { return numbertext::parseWithStrtof(text, value); }

#endif

}  // namespace eng
