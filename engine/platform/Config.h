#pragma once
#include <map>
#include <string>

namespace eng {

// Text settings a maker or a tester sets, not the game's own state: addresses, markers, codes.
// Read from "config.txt" in the data folder (one "key=value" a line, '#' starts a comment);
// every key has its default in the code that reads it, so the file is optional.
class Config {
public:
    Config() = default;
    // A missing file is fine; a bad line is logged with its place and skipped.
    void load(const std::string& filePath);

    std::string get(const std::string& key, const std::string& fallback) const;
    void set(const std::string& key, const std::string& value) { values_[key] = value; }
    bool has(const std::string& key) const { return values_.count(key) > 0; }

    static bool parse(const std::string& text, std::map<std::string, std::string>& out, const std::string& file);

private:
    std::map<std::string, std::string> values_;
};

}  // namespace eng
