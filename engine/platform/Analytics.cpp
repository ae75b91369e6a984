/*
 * Keeps each event in memory and, when a path is set, also appends it to that file as one line of
 * JSON. A failed write costs a warning, not the remembered event.
 */
#include "engine/platform/Analytics.h"

#include <cstdio>
#include <fstream>

#include "engine/core/Log.h"

namespace eng {

namespace {
// A JSON string: quotes, backslashes and control characters escaped; other bytes as they are.
std::string quoted(const std::string& s) {
    std::string out = "\"";
    // Unsigned, so that UTF-8 bytes from 0x80 up don't turn negative and pass for control
    // characters below.
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}
}  // namespace

void LocalAnalytics::customEvent(const std::string& name, const std::string& parameter, const std::string& value) {
    events_.push_back({name, parameter, value});
    if (path_.empty()) return;
    std::ofstream out(path_, std::ios::app | std::ios::binary);
    out << "{\"event\":" << quoted(name) << ",\"parameter\":" << quoted(parameter) << ",\"value\":" << quoted(value)
        << "}\n";
    if (!out) Log::warning("analytics: cannot append to " + path_);
}

}  // namespace eng
