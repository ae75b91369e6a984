#include "engine/core/Log.h"

#include <cstdio>

namespace eng {

namespace {
std::vector<LogEntry>& store() {
    static std::vector<LogEntry> s;
    return s;
}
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
}  // namespace

void Log::write(LogLevel level, const std::string& message) {
    auto& s = store();
    // Long monkey runs must not grow the log without bound; keep the newest half.
    if (s.size() >= MAX_KEPT) s.erase(s.begin(), s.begin() + MAX_KEPT / 2);
    s.push_back({level, message});
    if (echo && level >= echoLevel) std::fprintf(stderr, "[%s] %s\n", name(level), message.c_str());
}

const std::vector<LogEntry>& Log::entries() { return store(); }

int Log::count(LogLevel level) {
    int n = 0;
    for (auto& e : store())
        if (e.level == level) ++n;
    return n;
}

bool Log::contains(const std::string& fragment, LogLevel atLeast) {
    for (auto& e : store())
        if (e.level >= atLeast && e.message.find(fragment) != std::string::npos) return true;
    return false;
}

void Log::clear() { store().clear(); }
void Log::setEcho(bool on) { echo = on; }
void Log::setEchoLevel(LogLevel lowest) { echoLevel = lowest; }

}  // namespace eng
