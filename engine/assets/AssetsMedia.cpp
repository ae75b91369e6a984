// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <cmath>
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>

#include <pugixml.hpp>

#include "engine/assets/Assets.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/AudioFileInfo.h"
#include "engine/assets/Font.h"
#include "engine/assets/Sprite.h"
#include "engine/core/FileText.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

std::string head(const std::string& file, size_t bytes) {
    std::ifstream in(file, std::ios::binary);
    std::string h(bytes, '\0');
    in.read(h.data(), static_cast<std::streamsize>(h.size()));
    h.resize(static_cast<size_t>(in.gcount()));
    return h;
}

bool endsWith(const std::string& s, const char* suffix) {
    size_t n = std::strlen(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

// An SVG length in design pixels (CSS units at 96 per inch, as the rasteriser reads them); 0 for
// what has no fixed size ("100%").
float svgLength(const std::string& number, const std::string& unit) {
    float v = std::strtof(number.c_str(), nullptr);
    if (unit.empty() || unit == "px") return v;
    if (unit == "pt") return v * 96.0f / 72.0f;
    if (unit == "pc") return v * 16.0f;
    if (unit == "in") return v * 96.0f;
    if (unit == "cm") return v * 96.0f / 2.54f;
    if (unit == "mm") return v * 9.6f / 2.54f;
    return 0;
}

// Design size from the <svg> element's width and height, else from its viewBox; no rasterising.
bool readSvgSize(const std::string& text, Sprite& s) {
    static const std::regex tag(R"(<svg\b[^>]*>)");
    std::smatch m;
    if (!std::regex_search(text, m, tag)) return false;
    std::string svg = m.str();
    static const std::regex w(R"(\swidth\s*=\s*["']\s*([0-9.]+)\s*([a-z%]*)\s*["'])");
    static const std::regex h(R"(\sheight\s*=\s*["']\s*([0-9.]+)\s*([a-z%]*)\s*["'])");
    static const std::regex box(R"(\sviewBox\s*=\s*["']\s*[-0-9.eE]+[\s,]+[-0-9.eE]+[\s,]+([0-9.eE]+)[\s,]+([0-9.eE]+)\s*["'])");
    if (std::regex_search(svg, m, w)) s.width = svgLength(m[1], m[2]);
    if (std::regex_search(svg, m, h)) s.height = svgLength(m[1], m[2]);
    if ((s.width <= 0 || s.height <= 0) && std::regex_search(svg, m, box)) {
        float bw = std::strtof(m.str(1).c_str(), nullptr), bh = std::strtof(m.str(2).c_str(), nullptr);
        if (s.width > 0 && bw > 0) {
            s.height = s.width * bh / bw;
        } else if (s.height > 0 && bh > 0) {
            s.width = s.height * bw / bh;
        } else {
            s.width = bw;
            s.height = bh;
        }
    }
    // A length beyond any float (a long run of digits) gives no size rather than an endless one.
    if (!std::isfinite(s.width) || !std::isfinite(s.height)) s.width = s.height = 0;
    return s.width > 0 && s.height > 0;
}

// Empty when the text is one whole XML document, else what is wrong and where.
std::string svgWhole(const std::string& text) {
    pugi::xml_document doc;
    pugi::xml_parse_result r = doc.load_buffer(text.data(), text.size(), pugi::parse_default);
    if (r) return "";
    return std::string("the SVG document is not whole (") + r.description() + " at byte " + std::to_string(r.offset) + ")";
}

// A PNG's size is in its first chunk: 8 bytes of signature, then IHDR with width and height.
bool readPngSize(const std::string& bytes, Sprite& s) {
    static const char sig[] = "\x89PNG\r\n\x1a\n";
    if (bytes.size() < 24 || bytes.compare(0, 8, sig, 8) != 0 || bytes.compare(12, 4, "IHDR") != 0) return false;
    auto be32 = [&](size_t at) {
        return (uint32_t(uint8_t(bytes[at])) << 24) | (uint32_t(uint8_t(bytes[at + 1])) << 16) |
               (uint32_t(uint8_t(bytes[at + 2])) << 8) | uint32_t(uint8_t(bytes[at + 3]));
    };
    s.width = static_cast<float>(be32(16));
    s.height = static_cast<float>(be32(20));
    return s.width > 0 && s.height > 0;
}

}  // namespace

std::shared_ptr<Sprite> Assets::sprite(const std::string& path) {
    if (auto hit = cached(sprites_, path)) return *hit;
    std::string file = resolve(path, spriteExtensions());
    std::shared_ptr<Sprite> s;
    if (!file.empty()) {
        s = std::make_shared<Sprite>();
        s->name = path;
        s->file = file;
        bool png = endsWith(file, ".png");
        bool sized = false;
        if (png) {
            sized = readPngSize(head(file, 32), *s);
        } else {
            // The rasteriser draws what it understood of a document cut short (a backdrop without
            // its shelves) and says nothing, so the document is checked whole first.
            std::string error;
            auto text = readFileText(file, MAX_TEXT_BYTES, error);
            sized = text && readSvgSize(text->substr(0, 8192), *s);
            if (text) error = svgWhole(*text);
            if (!error.empty()) Log::error("sprite " + path + ": " + file + ": " + error + "; it may draw in part");
            s->damaged = !error.empty();
        }
        if (!sized)
            Log::warning("sprite " + path + ": " + file +
                         (png ? ": not a PNG image" : ": the <svg> element gives no width, height or viewBox") +
                         "; it has no size");
    }
    return keep(sprites_, path, std::move(s));
}

namespace {
ClipDecoder* activeDecoder = nullptr;
}  // namespace

ClipDecoder* ClipDecoder::active() { return activeDecoder; }
void ClipDecoder::setActive(ClipDecoder* decoder) { activeDecoder = decoder; }

std::shared_ptr<AudioClip> Assets::clip(const std::string& path) {
    if (auto hit = cached(clips_, path)) return *hit;
    std::string file = resolve(path, clipExtensions());
    std::shared_ptr<AudioClip> c;
    if (!file.empty()) {
        c = std::make_shared<AudioClip>();
        c->name = path;
        c->file = file;
        std::string error;
        if (auto length = AudioFileInfo::length(file, error)) c->length = *length;
        if (!error.empty()) Log::warning("clip " + path + ": " + file + ": " + error);
        if (ClipDecoder* decoder = ClipDecoder::active()) decoder->prepare(*c);
    }
    return keep(clips_, path, std::move(c));
}

std::shared_ptr<Font> Assets::font(const std::string& path) {
    if (auto hit = cached(fonts_, path)) return *hit;
    std::string file = resolve(path, fontExtensions());
    std::shared_ptr<Font> f;
    if (!file.empty()) {
        f = std::make_shared<Font>();
        f->name = path;
        f->file = file;
    }
    return keep(fonts_, path, std::move(f));
}

}  // namespace eng
