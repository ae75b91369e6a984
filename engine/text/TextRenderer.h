#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace eng {

struct Color;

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
    // Drops the textures not drawn for KEEP_FRAMES frames, except those of the frame on the screen
    // (drawn at shownFrame), which may have to be drawn again at any time.
    void dropStale(long frame, long shownFrame);
    size_t cachedTexts() const { return texts_.size(); }

    // The font every label without one uses.
    static std::string defaultFontFile();

private:
    using Key = std::tuple<std::string, std::string, int, uint32_t>;  // text, font file, point size, RGB
    TTF_Font* font(const std::string& file, int pointSize);
    float capRatio(const std::string& file);
    void forgetRenderer(SDL_Renderer* renderer);

    std::map<Key, Texture> texts_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::map<std::string, float> capRatios_;
    std::map<std::string, bool> unreadable_;
    uint64_t rendererId_ = 0;
};

}  // namespace eng
