#pragma once
#include <cstddef>
#include <optional>
#include <string>

namespace eng {

// Reads a whole file of outside data (settings, scripts, scenes, tables). A file bigger than
// maxBytes, a folder, a device that never ends or a failed allocation gives no text and a
// reason in `error`, never an exception: nothing a file holds may stop the game.
std::optional<std::string> readFileText(const std::string& path, size_t maxBytes, std::string& error);

// "16 MB", "64 KB": a size limit as a log line shows it.
std::string byteSize(size_t bytes);

}  // namespace eng
