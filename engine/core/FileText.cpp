/*
 * Reads a whole file into a string under a size limit, and words sizes for messages. Text is
 * handed back only when the end of the file is reached, so a failure midway never yields half a
 * file.
 */
#include "engine/core/FileText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

namespace eng {

std::string byteSize(size_t bytes) {
    // Only exact multiples get the larger unit: 65536 gives "64 KB", but 1536 stays "1536 bytes".
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MB";
    if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes >> 10) + " KB";
    return std::to_string(bytes) + " bytes";
}

std::optional<std::string> readFileText(const std::string& path, size_t maxBytes, std::string& error) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        // The reason is taken before close, which may change errno. After a failed fstat the
        // zeroed st is not a folder, so errno is used.
        error = S_ISDIR(st.st_mode) ? "is a folder, not a file" : std::strerror(errno);
        ::close(fd);
        return std::nullopt;
    }
    auto tooBig = [&] { error = "bigger than " + byteSize(maxBytes) + "; not read"; };
    // Refuses an oversized regular file before any memory is reserved for it.
    if (S_ISREG(st.st_mode) && static_cast<unsigned long long>(st.st_size) > maxBytes) {
        tooBig();
        ::close(fd);
        return std::nullopt;
    }
    std::optional<std::string> out;
    try {
        std::string text;
        // A pipe or device has no size: read in steps, and stop one byte past the limit.
        text.reserve(S_ISREG(st.st_mode) ? static_cast<size_t>(st.st_size) : 4096);
        char buf[65536];
        for (;;) {
            ssize_t n = ::read(fd, buf, sizeof buf);
            // A signal interrupted the read before any data came, so it is tried again.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                error = std::strerror(errno);
                break;
            }
            if (n == 0) {
                out = std::move(text);
                break;
            }
            // Checked again here because a pipe reports no size and a file can grow while it is
            // read.
            if (text.size() + static_cast<size_t>(n) > maxBytes) {
                tooBig();
                break;
            }
            text.append(buf, static_cast<size_t>(n));
        }
    } catch (const std::bad_alloc&) {
        // Caught inside the function so that the descriptor is still closed below.
        error = "not enough memory to read it";
        out.reset();
    }
    ::close(fd);
    return out;
}

}  // namespace eng
