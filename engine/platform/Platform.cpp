// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/platform/Platform.h"

#include <SDL.h>
#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <fstream>
#include <sstream>

#include "engine/core/FileText.h"
#include "engine/core/Log.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Http.h"

namespace eng {

std::string executableDir() {
    namespace fs = std::filesystem;
    // With an error code the call reports failure instead of throwing, so a system without /proc
    // falls through to SDL.
    std::error_code ec;
    fs::path exe = fs::canonical("/proc/self/exe", ec);
    if (!ec && !exe.empty()) return exe.parent_path().string();
    // SDL allocates this string and the caller has to free it, hence the copy into dir first.
    if (char* base = SDL_GetBasePath()) {
        fs::path dir(base);
        SDL_free(base);
        return fs::weakly_canonical(dir, ec).string();
    }
    return {};
}

namespace fs = std::filesystem;

std::string sessionLogPath(const std::string& dataDir) {
#ifdef __EMSCRIPTEN__
    (void)dataDir;
    return {};
#else
    if (!dataDir.empty()) return (fs::path(dataDir) / "toyshop.log").string();
    // XDG base directories count only as absolute paths; anything else counts as unset.
    const char* state = std::getenv("XDG_STATE_HOME");
    const char* home = std::getenv("HOME");
    fs::path base;
    if (state && fs::path(state).is_absolute()) base = state;
    else if (home && fs::path(home).is_absolute()) base = fs::path(home) / ".local/state";
    else return {};
    return (base / "toyshop" / "toyshop.log").string();
#endif
}

// Defined here, not in the header, because destroying the analytics pointer needs the full type,
// which the header only forward declares.
Platform::Platform() = default;
Platform::~Platform() = default;

void Platform::vibrate(int64_t milliseconds) {
    Log::info("vibrate " + std::to_string(milliseconds) + " ms (no vibrator here)");
}

void Platform::vibratePattern(const std::vector<int64_t>& pattern, int repeat) {
    Log::info("vibrate a pattern of " + std::to_string(pattern.size()) + " steps, repeat " + std::to_string(repeat) +
              " (no vibrator here)");
}

void Platform::cancelVibration() {}

HttpClient& Platform::http() {
#ifdef __EMSCRIPTEN__
    return webHttpClient();
#else
    return curlHttpClient();
#endif
}

AnalyticsSink& Platform::analytics() {
    // Waits for the first call because dataDir() is pure virtual and cannot be used while the base
    // class is constructed.
    if (!analytics_) {
        std::string dir = dataDir();
        analytics_ = std::make_unique<LocalAnalytics>(dir.empty() ? "" : (fs::path(dir) / "analytics.jsonl").string());
    }
    return *analytics_;
}

Config& Platform::config() {
    if (!config_) {
        config_ = std::make_unique<Config>();
        // Without a data folder the config stays empty and readers get their fallbacks.
        if (!dataDir().empty()) config_->load((fs::path(dataDir()) / "config.txt").string());
    }
    return *config_;
}

namespace {

// Data folders in order of precedence: $XDG_DATA_HOME (~/.local/share), then $XDG_DATA_DIRS.
// A relative path in either is not one (the XDG rules say to ignore it).
std::vector<fs::path> xdgDataDirs() {
    std::vector<fs::path> out;
    const char* home = std::getenv("XDG_DATA_HOME");
    if (home && fs::path(home).is_absolute()) out.emplace_back(home);
    else if (const char* h = std::getenv("HOME"); h && fs::path(h).is_absolute()) out.emplace_back(fs::path(h) / ".local" / "share");
    const char* dirs = std::getenv("XDG_DATA_DIRS");
    std::string list = dirs && *dirs ? dirs : "/usr/local/share:/usr/share";
    std::stringstream ss(list);
    for (std::string d; std::getline(ss, d, ':');)
        if (fs::path(d).is_absolute()) out.emplace_back(d);
    return out;
}

// Where an id's entry may lie below applications/: "kde-foo.desktop" is also "kde/foo.desktop".
std::vector<fs::path> entryPaths(const std::string& id) {
    std::vector<fs::path> out{fs::path(id + ".desktop")};
    // Each candidate turns one dash into a folder: "a-b-c" gives a-b-c.desktop, then
    // a/b-c.desktop, then a-b/c.desktop.
    for (size_t dash = id.find('-'); dash != std::string::npos; dash = id.find('-', dash + 1)) {
        fs::path p = fs::path(id.substr(0, dash)) / (id.substr(dash + 1) + ".desktop");
        out.push_back(p);
    }
    return out;
}

// A desktop entry is a page of text; a bigger file is not one.
constexpr size_t MAX_ENTRY_BYTES = 64 * 1024;

// The entry's text, when it is a plain file that really lies inside the folder (a link may point
// at another entry there, never out of it) and no bigger than an entry; read without waiting.
std::optional<std::string> entryText(const fs::path& folder, const fs::path& file) {
    std::error_code ec;
    fs::path inside = fs::canonical(folder, ec);
    if (ec) return std::nullopt;
    fs::path real = fs::canonical(file, ec);
    if (ec) return std::nullopt;
    auto [end, at] = std::mismatch(inside.begin(), inside.end(), real.begin(), real.end());
    if (end != inside.end()) return std::nullopt;
    std::string error;
    return readFileText(real.string(), MAX_ENTRY_BYTES, error);
}

// An entry that says Hidden=true is one the user deleted.
bool entryHidden(const std::string& text) {
    std::stringstream in(text);
    bool inMain = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] == '[') inMain = line == "[Desktop Entry]";
        else if (inMain && (line == "Hidden=true" || line == "Hidden = true")) return true;
    }
    return false;
}

}  // namespace

bool Platform::desktopApplicationInstalled(const std::string& id) {
    // An id names an entry, never a path: nothing outside applications/ is looked at.
    if (id.empty() || id.find('/') != std::string::npos || id.find('\0') != std::string::npos || id[0] == '.')
        return false;
    std::error_code ec;
    for (const fs::path& dir : xdgDataDirs())
        for (const fs::path& rel : entryPaths(id)) {
            fs::path folder = dir / "applications";
            if (!fs::exists(fs::symlink_status(folder / rel, ec))) continue;
            // What is there but is no entry (a link out of the folder, a pipe, a device, a huge
            // file) is passed over, as if it were not there.
            if (auto text = entryText(folder, folder / rel)) return !entryHidden(*text);
        }
    return false;
}

namespace {
volatile std::sig_atomic_t quitSignalSeen = 0;

#ifndef __EMSCRIPTEN__
extern "C" void onQuitSignal(int sig) {
    if (quitSignalSeen != 0) _exit(128 + sig);  // asked twice: no more waiting
    quitSignalSeen = sig;
}
#endif
}  // namespace

void Platform::quitOnSignals() {
#ifndef __EMSCRIPTEN__
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &action, nullptr);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
#endif
}

int Platform::quitSignal() { return quitSignalSeen; }

void Platform::clearQuitSignal() { quitSignalSeen = 0; }

void Platform::runLoop(std::function<bool()> frame) {
    while (frame()) {
    }
}

}  // namespace eng
