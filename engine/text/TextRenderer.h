// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace eng {

// Text drawn by SDL_ttf into textures, kept per (text, font, pixel size, colour) while they are
// being drawn; alpha is applied at draw time so fades reuse the same texture.
class TextRenderer {
public:
    struct Texture {
        std::shared_ptr<SDL_Texture> texture;
        int width = 0;
        int height = 0;
        long lastUsed = 0;
    };
    // Frames a text texture may go undrawn before it is dropped.
    static constexpr long KEEP_FRAMES = 120;
    static constexpr const char* DEFAULT_FONT = "Model/fonts/Andika-Regular";

    TextRenderer() = default;
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // The lines of `text` centred under each other, cap height capPixels; null when there is
    // nothing to draw or the font cannot be read (logged once per font file).
    const Texture* text(SDL_Renderer* renderer, const std::string& fontFile, const std::string& text, float capPixels,
                        Color color, long frame);
    // Where the lines of `text` drawn at cap height `cap` put ink, in the unit of `cap`, measured
    // from the middle of the drawn picture (y up). No renderer is needed.
    struct Extent {
        float width = 0;      // the widest line
        float inkTop = 0;     // the highest ink of the first line
        float inkBottom = 0;  // the lowest ink of the last line
        float capTop = 0;     // the top of a capital on the first line
        float baseline = 0;   // the baseline of the last line
    };
    // None when the font cannot be read or there is nothing to draw.
    std::optional<Extent> measure(const std::string& fontFile, const std::string& text, float cap);
    // Drops the textures not drawn for KEEP_FRAMES frames, except those of the frame on the screen
    // (drawn at shownFrame), which may have to be drawn again at any time.
    void dropStale(long frame, long shownFrame);
    size_t cachedTexts() const { return texts_.size(); }

    // The font every label without one uses.
    static std::string defaultFontFile();

private:
    using Key = std::tuple<std::string, std::string, int, uint32_t>;  // text, font file, point size, RGB
    using KeyView = std::tuple<std::string_view, std::string_view, int, uint32_t>;
    // Orders keys and their views alike, so that a lookup need not copy the text (tuples of
    // different element types do not compare with every compiler).
    struct KeyLess {
        using is_transparent = void;
        static KeyView view(const Key& k) { return {std::get<0>(k), std::get<1>(k), std::get<2>(k), std::get<3>(k)}; }
        static const KeyView& view(const KeyView& k) { return k; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return view(a) < view(b);
        }
    };
    TTF_Font* font(const std::string& file, int pointSize);
    float capRatio(const std::string& file);
    void forgetRenderer(SDL_Renderer* renderer);

    std::map<Key, Texture, KeyLess> texts_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::map<std::string, float> capRatios_;
    std::map<std::string, bool> unreadable_;
    uint64_t rendererId_ = 0;
};

}  // namespace eng
