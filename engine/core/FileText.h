// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <cstddef>
#include <optional>
#include <string>

namespace eng {

// Opens a file of outside data that must be a plain file: the open never waits (a named pipe or
// a device planted where a file should be is opened without blocking and refused), and what is
// not a regular file (a folder, a pipe, a device, a socket) is refused with a reason in `error`.
// `flags` are open(2)'s (O_RDONLY, or O_WRONLY | O_APPEND | O_CREAT to add to a file); the
// descriptor returned blocks as usual. -1 when refused.
int openRegularFile(const std::string& path, int flags, std::string& error);

// Reads a whole file of outside data (settings, scripts, scenes, tables). A file bigger than
// maxBytes, what is not a regular file (openRegularFile) or a failed allocation gives no text
// and a reason in `error`, never an exception and never a wait: nothing a file holds or is may
// stop the game.
std::optional<std::string> readFileText(const std::string& path, size_t maxBytes, std::string& error);

// "16 MB", "64 KB": a size limit as a log line shows it.
std::string byteSize(size_t bytes);

}  // namespace eng
