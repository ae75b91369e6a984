// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <string>
#include <vector>

namespace eng {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string message;
};

// The engine log: printed to stderr, kept in memory so tests and the scenario runner can read it,
// and, once a file is opened, written to the session's log file line for line as stderr gets it.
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
    // Writes the lines stderr gets to `path` from now on: the file of the session before is kept
    // as path.1 (older ones go), and the file stops at `cap` bytes with a line that says so.
    // False, with a warning, when it cannot be written.
    static constexpr size_t FILE_CAP = 1 << 20;
    static bool openFile(const std::string& path, size_t cap = FILE_CAP);
    static void closeFile();
    static const std::string& filePath();  // empty when there is none
    static void setEchoLevel(LogLevel lowest);
};

}  // namespace eng
