/*
 * Reads key=value text into a map and answers lookups with a fallback. A file that can't be opened
 * leaves the values as they were, and a malformed line is warned about and skipped while the rest
 * still loads.
 */
#include "engine/platform/Config.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace eng {

namespace {
std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}
}  // namespace

void Config::load(const std::string& filePath) {
    std::ifstream in(filePath, std::ios::binary);
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    parse(text.str(), values_, filePath);
}

bool Config::parse(const std::string& text, std::map<std::string, std::string>& out, const std::string& file) {
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    bool clean = true;
    while (std::getline(in, line)) {
        ++lineNo;
        // Trimming also drops the \r that CRLF files leave before each newline.
        std::string t = trim(line);
        if (t.empty() || t[0] == '#') continue;
        // The first '=' splits the line, so "a = b=c" gives key "a" and value "b=c".
        size_t eq = t.find('=');
        std::string key = eq == std::string::npos ? "" : trim(t.substr(0, eq));
        if (key.empty()) {
            Log::warning(file + ":" + std::to_string(lineNo) + ": expected key=value; line skipped");
            clean = false;
            continue;
        }
        // A repeated key takes the later value, also across loads.
        out[key] = trim(t.substr(eq + 1));
    }
    return clean;
}

std::string Config::get(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    // A key present with an empty value returns that empty value, not the fallback.
    return it == values_.end() ? fallback : it->second;
}

}  // namespace eng
