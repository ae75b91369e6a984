#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <thread>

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
    if (echo && level >= echoLevel) std::fprintf(stderr, "[%s] %s\n", name(level), message.c_str());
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
void Log::setEchoLevel(LogLevel lowest) { echoLevel = lowest; }

}  // namespace eng
