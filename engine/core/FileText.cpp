// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/core/FileText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

namespace eng {

namespace {
// Opens and reads outside files with the type, size and read errors checked along the way.
// openRegularFile checks what the path leads to on the descriptor it has just opened, and
// readFileText builds on it with a size limit tested both before and during the read. Failure
// comes back as -1 or an empty optional with the reason in `error`; success leaves `error` as it
// was.
const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "is a folder";
    if (S_ISFIFO(mode)) return "is a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device";
    if (S_ISSOCK(mode)) return "is a socket";
    return "is not a plain file";
}
}  // namespace

// A unit is used only when it divides exactly, so a limit is never rounded: 65536 gives "64 KB",
// while 1536 stays "1536 bytes".
std::string byteSize(size_t bytes) {
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MB";
    if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes >> 10) + " KB";
    return std::to_string(bytes) + " bytes";
}

int openRegularFile(const std::string& path, int flags, std::string& error) {
    // O_NONBLOCK: opening a pipe that has no writer (or a device) would wait for ever.
    int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644);
    if (fd < 0) {
        // A pipe opened for writing with no reader says ENXIO rather than waiting.
        error = errno == ENXIO ? "is a named pipe or a device, not a file" : std::strerror(errno);
        return -1;
    }
    struct stat st {};
    // The descriptor is examined, not the path, so the file checked is the file later read even if
    // the path is replaced in between.
    bool known = ::fstat(fd, &st) == 0;
    if (!known || !S_ISREG(st.st_mode)) {
        // The reason is taken before close, which may overwrite errno.
        error = known ? std::string(kindOf(st.st_mode)) + ", not a file" : std::strerror(errno);
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

std::optional<std::string> readFileText(const std::string& path, size_t maxBytes, std::string& error) {
    int fd = openRegularFile(path, O_RDONLY, error);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    auto tooBig = [&] { error = "bigger than " + byteSize(maxBytes) + "; not read"; };
    if (::fstat(fd, &st) != 0) {
        error = std::strerror(errno);
        ::close(fd);
        return std::nullopt;
    }
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        tooBig();
        ::close(fd);
        return std::nullopt;
    }
    std::optional<std::string> out;
    try {
        std::string text;
        text.reserve(static_cast<size_t>(st.st_size));
        // A file may grow while it is read: stop one byte past the limit.
        char buf[65536];
        for (;;) {
            ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                error = std::strerror(errno);
                break;
            }
            // Only the end of the file fills `out`, so a read that fails halfway gives no partial
            // text. An empty file gives an empty string, not nullopt.
            if (n == 0) {
                out = std::move(text);
                break;
            }
            // Tested before appending: with a limit of 100 and 60 bytes held, 40 more are kept and
            // 41 are refused.
            if (text.size() + static_cast<size_t>(n) > maxBytes) {
                tooBig();
                break;
            }
            text.append(buf, static_cast<size_t>(n));
        }
    } catch (const std::bad_alloc&) {
        error = "not enough memory to read it";
        out.reset();
    }
    ::close(fd);
    return out;
}

}  // namespace eng
