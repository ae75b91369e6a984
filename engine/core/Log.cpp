// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/core/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <thread>

#include "engine/core/FileText.h"

namespace eng {

namespace {
std::vector<LogEntry>& store() {
    static std::vector<LogEntry> s;
    return s;
}
// Lines written on other threads (a scene loading in the background) wait here until the main
// thread next writes or reads the log, so the kept lines are only ever touched by the main thread.
std::mutex pendingMutex;
std::vector<LogEntry> pending;
const std::thread::id mainThread = std::this_thread::get_id();  // static start-up runs on it
bool echo = true;
LogLevel echoLevel = LogLevel::Info;
constexpr size_t MAX_KEPT = 20000;

const char* name(LogLevel l) {
    switch (l) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void keep(LogLevel level, const std::string& message);

// The session's log file; touched by the main thread only, as the kept lines are.
struct LogFile {
    std::FILE* file = nullptr;
    std::string path;
    size_t written = 0;
    size_t cap = 0;
} logFile;

void toFile(const std::string& line) {
    if (!logFile.file) return;
    constexpr const char* FULL = "[warning] log: this file is full; the rest of the session goes to stderr only\n";
    if (logFile.written + line.size() + std::strlen(FULL) > logFile.cap) {
        std::fputs(FULL, logFile.file);
        std::fclose(logFile.file);
        logFile.file = nullptr;
        return;
    }
    std::fputs(line.c_str(), logFile.file);
    // Each line reaches the disk as it is written: the log is read after a crash too.
    std::fflush(logFile.file);
    logFile.written += line.size();
}

void takePending() {
    std::vector<LogEntry> lines;
    {
        std::lock_guard<std::mutex> lock(pendingMutex);
        if (pending.empty()) return;
        lines.swap(pending);
    }
    for (auto& e : lines) keep(e.level, e.message);
}

void keep(LogLevel level, const std::string& message) {
    auto& s = store();
    // Long monkey runs must not grow the log without bound; keep the newest half.
    if (s.size() >= MAX_KEPT) s.erase(s.begin(), s.begin() + MAX_KEPT / 2);
    s.push_back({level, message});
    if (level < echoLevel) return;
    std::string line = std::string("[") + name(level) + "] " + message + "\n";
    if (echo) std::fputs(line.c_str(), stderr);
    toFile(line);
}
}  // namespace

void Log::write(LogLevel level, const std::string& message) {
    if (std::this_thread::get_id() != mainThread) {
        std::lock_guard<std::mutex> lock(pendingMutex);
        pending.push_back({level, message});
        return;
    }
    takePending();
    keep(level, message);
}

void Log::flushPending() {
    if (std::this_thread::get_id() == mainThread) takePending();
}

const std::vector<LogEntry>& Log::entries() {
    flushPending();
    return store();
}

int Log::count(LogLevel level) {
    flushPending();
    int n = 0;
    for (auto& e : store())
        if (e.level == level) ++n;
    return n;
}

bool Log::contains(const std::string& fragment, LogLevel atLeast) {
    flushPending();
    for (auto& e : store())
        if (e.level >= atLeast && e.message.find(fragment) != std::string::npos) return true;
    return false;
}

void Log::clear() {
    flushPending();
    store().clear();
}
void Log::setEcho(bool on) { echo = on; }

bool Log::openFile(const std::string& path, size_t cap) {
    closeFile();
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path p(path);
    if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
    // The session before stays beside it; the one before that goes.
    if (fs::exists(p, ec)) fs::rename(p, path + ".1", ec);
    // A pipe or device left there (the rename failed) is refused rather than waited on.
    std::string error;
    int fd = openRegularFile(path, O_WRONLY | O_CREAT | O_TRUNC, error);
    std::FILE* f = fd >= 0 ? ::fdopen(fd, "w") : nullptr;
    if (!f) {
        if (fd >= 0) {
            error = std::strerror(errno);
            ::close(fd);
        }
        warning("log: " + path + ": cannot be written (" + error + "); the log goes to stderr only");
        return false;
    }
    logFile = {f, path, 0, cap};
    return true;
}

void Log::closeFile() {
    if (logFile.file) std::fclose(logFile.file);
    logFile = {};
}

const std::string& Log::filePath() { return logFile.path; }
void Log::setEchoLevel(LogLevel lowest) { echoLevel = lowest; }

}  // namespace eng
