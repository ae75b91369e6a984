// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/platform/Analytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/FileText.h"
#include "engine/core/Log.h"

namespace eng {

namespace {
// A JSON string: quotes, backslashes and control characters escaped; other bytes as they are.
std::string quoted(const std::string& s) {
    std::string out = "\"";
    // Unsigned, so that UTF-8 bytes from 0x80 up don't turn negative and pass for control
    // characters below.
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}
}  // namespace

void LocalAnalytics::customEvent(const std::string& name, const std::string& parameter, const std::string& value) {
    events_.push_back({name, parameter, value});
    if (path_.empty()) return;
    std::string line = "{\"event\":" + quoted(name) + ",\"parameter\":" + quoted(parameter) + ",\"value\":" +
                       quoted(value) + "}\n";
    // A pipe planted there is refused at once rather than waited on; one line says so.
    std::string error;
    int fd = openRegularFile(path_, O_WRONLY | O_APPEND | O_CREAT, error);
    bool written = fd >= 0;
    for (size_t off = 0; written && off < line.size();) {
        ssize_t n = ::write(fd, line.data() + off, line.size() - off);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = std::strerror(errno);
            written = false;
        } else {
            off += static_cast<size_t>(n);
        }
    }
    if (fd >= 0) ::close(fd);
    if (!written && !warned_) Log::warning("analytics: cannot append to " + path_ + ": " + error);
    warned_ = warned_ || !written;
}

}  // namespace eng
