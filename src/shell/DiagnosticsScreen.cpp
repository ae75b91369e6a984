// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "shell/DiagnosticsScreen.h"

#include <cstdio>

#include "Model/MultilanguageManager.h"
#include "engine/platform/Platform.h"

// Builds the report as one block of text and rewrites it while the screen is enabled. onEnable
// restarts the frame count and writes the report at once; after that update adds up the time and
// calls refresh at intervals. describeGame gathers the facts from the platform, the language
// manager and the log, and still gives a report when the platform or the manager is missing.
TOYSHOP_REGISTER(DiagnosticsScreen)

#ifndef TOYSHOP_VERSION
#define TOYSHOP_VERSION "unknown"
#endif

void DiagnosticsScreen::describe(eng::Fields<DiagnosticsScreen>& f) {
    f("report", &DiagnosticsScreen::report);
    f.op("show", &DiagnosticsScreen::show);
    f.op("close", &DiagnosticsScreen::close);
}

void DiagnosticsScreen::show() { gameObject()->setActive(true); }

void DiagnosticsScreen::close() {
    gameObject()->setActive(false);
    if (onDismissed) onDismissed();
}

void DiagnosticsScreen::onEnable() {
    frames_ = 0;
    frameSeconds_ = 0;
    refresh();
}

void DiagnosticsScreen::update() {
    frameSeconds_ += world()->deltaTime();
    ++frames_;
    sinceRefresh_ += world()->deltaTime();
    // At 60 frames a second this lets about every 30th frame through; the others skip rebuilding
    // the text.
    if (sinceRefresh_ < REFRESH_SECONDS) return;
    refresh();
}

void DiagnosticsScreen::refresh() {
    sinceRefresh_ = 0;
    if (report) report->setText(describeGame());
}

namespace {
// Log lines can be long (paths); the screen shows their beginning.
std::string shortened(const std::string& s, size_t n) { return s.size() <= n ? s : s.substr(0, n - 3) + "..."; }
const char* levelName(eng::LogLevel l) {
    switch (l) {
        case eng::LogLevel::Debug: return "debug";
        case eng::LogLevel::Info: return "info";
        case eng::LogLevel::Warning: return "warning";
        case eng::LogLevel::Error: return "error";
    }
    return "";
}
}  // namespace

std::string DiagnosticsScreen::describeGame() const {
    eng::Platform* p = world()->platform();
    std::string out = std::string("Version: ") + TOYSHOP_VERSION + "\n";
    out += "Renderer: " + (p ? p->rendererName() : std::string("none")) + "\n";
    out += "Audio driver: " + (p ? p->audioDriverName() : std::string("none")) + "\n";
    if (p) out += "Screen: " + std::to_string(p->screenWidth()) + " x " + std::to_string(p->screenHeight()) + " px\n";
    auto* languages = Model::MultilanguageManager::instance.get();
    static const char* names[] = {"English", "Spanish", "Portuguese"};
    // -1 stands for no manager. The range check below keeps it, and an index past the three names,
    // out of the array.
    int lang = languages ? languages->language() : -1;
    out += std::string("Language: ") + (lang >= 0 && lang < 3 ? names[lang] : "unknown") + "\n";
    out += "Data folder: " + (p && !p->dataDir().empty() ? p->dataDir() : std::string("(in memory)")) + "\n";
    out += "Log file: " + (eng::Log::filePath().empty() ? std::string("(none)") : eng::Log::filePath()) + "\n";
    char frame[64];
    // The average since the screen was enabled: 30 frames in 0.5 s give 16.7 ms. Right after
    // onEnable no frame is counted yet, so the world's current delta is used and nothing is
    // divided by zero.
    double ms = frames_ > 0 ? frameSeconds_ / frames_ * 1000.0 : world()->deltaTime() * 1000.0;
    std::snprintf(frame, sizeof frame, "Frame time: %.1f ms", ms);
    out += std::string(frame) + "\n\nLatest log lines:";
    const auto& entries = eng::Log::entries();
    // With 20 entries this starts at 12 and shows 12 to 19. The comparison comes first because an
    // unsigned subtraction would wrap with fewer than eight.
    size_t first = entries.size() > LOG_LINES ? entries.size() - LOG_LINES : 0;
    if (entries.empty()) out += "\n(none)";
    for (size_t i = first; i < entries.size(); ++i)
        out += "\n" + shortened(std::string(levelName(entries[i].level)) + ": " + entries[i].message, 90);
    return out;
}
