// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/platform/Config.h"

#include <cerrno>
#include <cstring>

#include "engine/core/FileText.h"
#include "engine/core/Log.h"

namespace eng {

namespace {
// Reads "key=value" text into a map and answers lookups from it. load fetches the file and hands
// its text to parse, which trims each line and stores the pairs in values_, where get finds them.
// Loading adds to what is already there, so a key in the file replaces an earlier value and other
// keys stay.
std::string_view trim(std::string_view s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string_view::npos) return {};
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}
}  // namespace

void Config::load(const std::string& filePath) {
    std::string error;
    auto text = readFileText(filePath, MAX_FILE_BYTES, error);
    if (!text) {
        // The error comes as text, so a missing file is told apart by its message and stays
        // silent.
        if (error != std::strerror(ENOENT)) Log::warning("config " + filePath + ": " + error + "; using the defaults");
        return;
    }
    parse(*text, values_, filePath);
}

bool Config::parse(std::string_view text, std::map<std::string, std::string>& out, const std::string& file) {
    int lineNo = 0;
    bool clean = true;
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view t = trim(text.substr(at, end - at));
        at = end + 1;
        // Counted before blank lines and comments are skipped, so warnings give the true line
        // number.
        ++lineNo;
        if (t.empty() || t[0] == '#') continue;
        size_t eq = t.find('=');
        std::string_view key = eq == std::string_view::npos ? std::string_view{} : trim(t.substr(0, eq));
        if (key.empty()) {
            Log::warning(file + ":" + std::to_string(lineNo) + ": expected key=value; line skipped");
            clean = false;
            continue;
        }
        // Only the first '=' splits: "a=b=c" stores "b=c" under "a". A repeated key keeps its last
        // value, and "a=" stores an empty one.
        out[std::string(key)] = std::string(trim(t.substr(eq + 1)));
    }
    return clean;
}

std::string Config::forLog(const std::string& value) {
    if (value.size() <= LOGGED_VALUE_CHARS) return value;
    return value.substr(0, LOGGED_VALUE_CHARS) + "... (" + std::to_string(value.size()) + " characters)";
}

// The fallback is for absent keys only; a key set to nothing returns the empty string.
std::string Config::get(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

}  // namespace eng
