// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/assets/AudioFileInfo.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

namespace eng {

namespace {
constexpr size_t OGG_HEAD = 512;        // the first page and its identification header
constexpr size_t OGG_TAIL = 64 * 1024;  // an Ogg page is at most 65307 bytes
constexpr size_t WAV_HEAD = 64 * 1024;  // room for the chunks before the samples

uint64_t le(const std::string& b, size_t at, int bytes) {
    uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[at + static_cast<size_t>(i)]);
    return v;
}

std::string readRange(std::ifstream& in, std::streamoff from, size_t bytes) {
    std::string out(bytes, '\0');
    in.clear();
    in.seekg(from);
    in.read(out.data(), static_cast<std::streamsize>(bytes));
    out.resize(static_cast<size_t>(in.gcount()));
    return out;
}

struct OggRate {
    uint64_t rate = 0;
    uint64_t preSkip = 0;
};

// The identification header is the first packet of the first page.
std::optional<OggRate> oggRate(const std::string& b, std::string& error) {
    if (b.size() < 27 || b.compare(0, 4, "OggS") != 0) {
        error = "not an Ogg file (no OggS page at byte 0)";
        return std::nullopt;
    }
    size_t packet = 27 + static_cast<uint8_t>(b[26]);
    if (b.size() >= packet + 16 && b[packet] == 1 && b.compare(packet + 1, 6, "vorbis") == 0)
        return OggRate{le(b, packet + 12, 4), 0};
    if (b.size() >= packet + 19 && b.compare(packet, 8, "OpusHead") == 0)
        return OggRate{48000, le(b, packet + 10, 2)};  // Opus granules always count 48 kHz samples
    error = "first Ogg page at byte 0 holds no Vorbis or Opus identification header";
    return std::nullopt;
}
}  // namespace

std::optional<float> AudioFileInfo::wavLength(const std::string& b, std::string& error, uint64_t fileSize) {
    if (fileSize == 0) fileSize = b.size();
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) {
        error = "not a WAV file (no RIFF/WAVE header at byte 0)";
        return std::nullopt;
    }
    uint64_t byteRate = 0;
    for (size_t at = 12; at + 8 <= b.size();) {
        std::string id = b.substr(at, 4);
        uint64_t size = le(b, at + 4, 4);
        size_t body = at + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > b.size()) {
                error = "fmt chunk at byte " + std::to_string(at) + " is cut short";
                return std::nullopt;
            }
            byteRate = le(b, body + 8, 4);
        } else if (id == "data") {
            if (byteRate == 0) {
                error = "data chunk at byte " + std::to_string(at) + " comes before a usable fmt chunk";
                return std::nullopt;
            }
            // Writers that stream leave the size open (0 or all ones); what the file holds is what
            // plays. Any other size beyond the end of the file is a header that lies or a file cut
            // short: it still plays what there is, and says so.
            uint64_t held = fileSize > body ? fileSize - body : 0;
            if (size != 0 && size != UINT32_MAX && size > held)
                error = "the data chunk at byte " + std::to_string(at) + " gives " + std::to_string(size) +
                        " bytes of sound but the file holds " + std::to_string(held) +
                        " after it (cut short, or a header that does not match the file)";
            held = std::min<uint64_t>(size == 0 ? held : size, held);
            return static_cast<float>(static_cast<double>(held) / static_cast<double>(byteRate));
        }
        at = body + static_cast<size_t>(size) + (size & 1);
    }
    error = byteRate ? "no data chunk" : "no fmt chunk";
    return std::nullopt;
}

namespace {
// Whether the stream ends where the file does: its last page is whole and marked as the end of
// the stream. Empty when it does, else what is wrong; `offset` is where `last` starts in the file.
std::string oggCutShort(const std::string& last, uint64_t offset) {
    for (size_t at = last.size() >= 4 ? last.size() - 4 : std::string::npos; at != std::string::npos; --at) {
        if (last.compare(at, 4, "OggS") == 0 && (at + 4 >= last.size() || last[at + 4] == 0)) {
            std::string where = "the last Ogg page, at byte " + std::to_string(offset + at) + ",";
            if (at + 27 > last.size()) return where + " is cut short in its header";
            size_t segments = static_cast<uint8_t>(last[at + 26]);
            size_t end = at + 27 + segments;
            if (end <= last.size())
                for (size_t i = 0; i < segments; ++i) end += static_cast<uint8_t>(last[at + 27 + i]);
            if (end > last.size()) return where + " is cut short by " + std::to_string(end - last.size()) + " bytes";
            if (!(static_cast<uint8_t>(last[at + 5]) & 4)) return where + " does not end the stream: the file is cut short";
            return "";
        }
        if (at == 0) break;
    }
    return "no Ogg page near the end of the file";
}
}  // namespace

std::optional<float> AudioFileInfo::oggLength(const std::string& first, const std::string& last, std::string& error,
                                              uint64_t lastOffset) {
    auto rate = oggRate(first, error);
    if (!rate) return std::nullopt;
    if (rate->rate == 0) {
        error = "the identification header gives a sample rate of 0";
        return std::nullopt;
    }
    // The last page whose granule position is set tells how many samples the stream holds; header
    // pages carry 0 and pages where no packet ends carry -1.
    for (size_t at = last.size() >= 27 ? last.size() - 27 : std::string::npos; at != std::string::npos; --at) {
        if (last.compare(at, 4, "OggS") == 0 && last[at + 4] == 0) {
            uint64_t granule = le(last, at + 6, 8);
            if (granule != UINT64_MAX && granule != 0) {
                uint64_t samples = granule > rate->preSkip ? granule - rate->preSkip : 0;
                error = oggCutShort(last, lastOffset);
                return static_cast<float>(static_cast<double>(samples) / static_cast<double>(rate->rate));
            }
        }
        if (at == 0) break;
    }
    error = "no Ogg page with a granule position near the end of the file";
    return std::nullopt;
}

std::optional<float> AudioFileInfo::length(const std::string& file, std::string& error) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) {
        error = "cannot be opened";
        return std::nullopt;
    }
    auto size = static_cast<std::streamoff>(in.tellg());
    std::string start = readRange(in, 0, OGG_HEAD);
    if (start.compare(0, 4, "OggS") == 0) {
        std::streamoff from = size > static_cast<std::streamoff>(OGG_TAIL) ? size - static_cast<std::streamoff>(OGG_TAIL) : 0;
        return oggLength(start, readRange(in, from, static_cast<size_t>(size - from)), error, static_cast<uint64_t>(from));
    }
    if (start.compare(0, 4, "RIFF") == 0)
        return wavLength(readRange(in, 0, WAV_HEAD), error, static_cast<uint64_t>(size));
    error = "neither an Ogg nor a WAV file";
    return std::nullopt;
}

}  // namespace eng
