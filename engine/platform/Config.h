// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace eng {

// Text settings a maker or a tester sets, not the game's own state: addresses, markers, codes.
// Read from "config.txt" in the data folder (one "key=value" a line, '#' starts a comment);
// every key has its default in the code that reads it, so the file is optional.
class Config {
public:
    // As the settings file: a bigger file is not one.
    static constexpr size_t MAX_FILE_BYTES = 1u << 20;
    // How much of a value a log line shows.
    static constexpr size_t LOGGED_VALUE_CHARS = 80;

    Config() = default;
    // A missing file is fine; one that cannot be read (too big, not a plain file) is logged
    // once and the defaults hold; a bad line is logged with its place and skipped.
    void load(const std::string& filePath);

    std::string get(const std::string& key, const std::string& fallback) const;
    void set(const std::string& key, const std::string& value) { values_[key] = value; }
    bool has(const std::string& key) const { return values_.count(key) > 0; }

    // One pass over the text, keeping only the keys and values.
    static bool parse(std::string_view text, std::map<std::string, std::string>& out, const std::string& file);
    // A value as a log line shows it: at most LOGGED_VALUE_CHARS characters of it, and its
    // length when it is longer.
    static std::string forLog(const std::string& value);

private:
    std::map<std::string, std::string> values_;
};

}  // namespace eng
