#pragma once
#include <string>
#include <vector>

namespace eng {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string message;
};

// The engine log: printed to stderr and kept in memory so tests and the scenario runner can read it.
class Log {
public:
    static void debug(const std::string& m) { write(LogLevel::Debug, m); }
    static void info(const std::string& m) { write(LogLevel::Info, m); }
    static void warning(const std::string& m) { write(LogLevel::Warning, m); }
    static void error(const std::string& m) { write(LogLevel::Error, m); }
    static void write(LogLevel level, const std::string& message);

    static const std::vector<LogEntry>& entries();
    static int count(LogLevel level);
    static bool contains(const std::string& fragment, LogLevel atLeast = LogLevel::Debug);
    static void clear();
    // Lines written on other threads are kept once the main thread writes or reads the log;
    // this keeps them now.
    static void flushPending();
    static void setEcho(bool on);
    static void setEchoLevel(LogLevel lowest);
};

}  // namespace eng
