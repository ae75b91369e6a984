// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <functional>
#include <map>
#include <string>

namespace eng {

// Persistent integer settings in the per-user data folder. Every change is written at once as a
// new file renamed over the old one, so a crash leaves either the old or the new file.
class Settings {
public:
    // A settings file holds a handful of keys; anything near this size is not ours.
    static constexpr size_t MAX_FILE_BYTES = 1 << 20;

    Settings() = default;  // in memory only
    explicit Settings(std::string filePath);

    bool has(const std::string& key) const;
    int get(const std::string& key, int fallback = 0) const;
    void set(const std::string& key, int value);
    void remove(const std::string& key);
    const std::string& filePath() const { return path_; }
    bool memoryOnly() const { return path_.empty() || memoryOnly_; }
    const std::map<std::string, int>& values() const { return values_; }
    // Called after each successful write (a browser copies the folder to its own storage then).
    void setOnWritten(std::function<void()> fn) { onWritten_ = std::move(fn); }

    // Parses the text of a settings file; false (and a log line naming the place) when broken.
    static bool parse(const std::string& text, std::map<std::string, int>& out, std::string& error);
    static std::string serialize(const std::map<std::string, int>& values);

private:
    void load();
    void save() const;

    std::string path_;
    bool memoryOnly_ = false;  // the file's folder cannot be written
    std::map<std::string, int> values_;
    std::function<void()> onWritten_;
};

}  // namespace eng
