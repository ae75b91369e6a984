// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/platform/Settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "engine/core/FileText.h"
#include "engine/core/Log.h"

namespace eng {

namespace fs = std::filesystem;

Settings::Settings(std::string filePath) : path_(std::move(filePath)) {
    load();
    // A folder we cannot write is said once, here; the game then keeps its settings in memory.
    std::error_code ec;
    fs::path folder = fs::path(path_).has_parent_path() ? fs::path(path_).parent_path() : fs::path(".");
    fs::create_directories(folder, ec);
    std::string why;
    if (ec) why = "cannot make the folder " + folder.string() + ": " + ec.message();
    else if (!fs::is_directory(folder, ec)) why = folder.string() + " is not a folder";
    else if (::access(folder.c_str(), W_OK | X_OK) != 0) why = "cannot write in " + folder.string() + ": " + std::strerror(errno);
    if (!why.empty()) {
        Log::warning("settings " + path_ + ": " + why + "; settings last only until the game closes");
        memoryOnly_ = true;
    }
}

bool Settings::has(const std::string& key) const { return values_.count(key) > 0; }

int Settings::get(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

void Settings::set(const std::string& key, int value) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second == value) return;
    values_[key] = value;
    save();
}

void Settings::remove(const std::string& key) {
    if (values_.erase(key)) save();
}

// The file is one "key=value" line per setting, closed by an "end" line so that a file cut short
// is recognised even when it ends on a line boundary.
std::string Settings::serialize(const std::map<std::string, int>& values) {
    std::string out = "toyshop-settings 1\n";
    for (auto& [k, v] : values) out += k + "=" + std::to_string(v) + "\n";
    out += "end\n";
    return out;
}

bool Settings::parse(const std::string& text, std::map<std::string, int>& out, std::string& error) {
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    bool header = false, ended = false;
    std::map<std::string, int> values;
    while (std::getline(in, line)) {
        ++lineNo;
        if (ended) {
            if (!line.empty()) {
                error = "line " + std::to_string(lineNo) + ": text after the end line";
                return false;
            }
            continue;
        }
        if (!header) {
            if (line != "toyshop-settings 1") {
                error = "line 1: expected the header 'toyshop-settings 1'";
                return false;
            }
            header = true;
            continue;
        }
        if (line == "end") {
            ended = true;
            continue;
        }
        auto eq = line.find('=');
        if (eq == std::string::npos || eq == 0) {
            error = "line " + std::to_string(lineNo) + ": expected key=value";
            return false;
        }
        std::string key = line.substr(0, eq), num = line.substr(eq + 1);
        char* endp = nullptr;
        errno = 0;
        long v = std::strtol(num.c_str(), &endp, 10);
        if (num.empty() || *endp != '\0' || errno == ERANGE || v < INT32_MIN || v > INT32_MAX) {
            error = "line " + std::to_string(lineNo) + ": value of " + key + " is not an integer";
            return false;
        }
        values[key] = static_cast<int>(v);
    }
    if (!ended) {
        error = "the file is cut short (no end line)";
        return false;
    }
    out = std::move(values);
    return true;
}

void Settings::load() {
    std::error_code ec;
    if (!fs::exists(path_, ec)) return;
    std::string error;
    auto text = readFileText(path_, MAX_FILE_BYTES, error);
    if (!text) {
        Log::warning("settings " + path_ + ": " + error + "; using defaults");
        return;
    }
    if (!parse(*text, values_, error)) {
        values_.clear();
        Log::warning("settings " + path_ + ": " + error + "; using defaults");
    }
}

void Settings::save() const {
    if (path_.empty() || memoryOnly_) return;
    std::error_code ec;
    fs::path target(path_);
    std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    std::string tmp = path_ + ".tmp";
    std::string data = serialize(values_);
    // A temporary file left by a killed run, or one planted as a link to another file, is removed
    // (unlink takes the link, never what it points at); then ours is made new, and never through
    // a link.
    if (::unlink(tmp.c_str()) != 0 && errno != ENOENT) {
        Log::error("settings " + path_ + ": cannot remove the old " + tmp + ": " + std::strerror(errno));
        return;
    }
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::error("settings " + path_ + ": cannot write: " + std::strerror(errno));
        return;
    }
    size_t off = 0;
    bool ok = true;
    while (off < data.size()) {
        ssize_t n = ::write(fd, data.data() + off, data.size() - off);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        off += static_cast<size_t>(n);
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    ::close(fd);
    if (!ok || std::rename(tmp.c_str(), path_.c_str()) != 0) {
        Log::error("settings " + path_ + ": cannot write: " + std::strerror(errno));
        ::unlink(tmp.c_str());
        return;
    }
    // The rename itself lives in the folder: sync it too, or a power cut may bring the old file back.
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    if (onWritten_) {
        onWritten_();
    }
}

}  // namespace eng
