// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FrameDamage.h"
#include "engine/core/FrameHash.h"
#include "engine/render/UiPainter.h"

namespace eng {

class SdlUiPainter;

// The UI of a frame as the calls its graphics made on a painter: hashed to see whether the frame
// differs from the one on the screen, and replayed on the real painter when it does, all of it or
// the part in a rectangle. Once measured, each drawing call carries where it puts pixels (cut to
// the clip it is drawn under) and a key of everything that decides them.
class UiDisplayList : public UiPainter {
public:
    void clear() {
        calls_.clear();
        drawn_.clear();
    }
    bool empty() const { return calls_.empty(); }
    void hash(FrameHash& h) const;
    void replay(UiPainter& painter) const;
    // Only the drawing calls that put pixels in `area`; the clips as recorded.
    void replay(UiPainter& painter, const PixelRect& area) const;
    // Works out every call's footprint with the painter that will draw them.
    void measure(SdlUiPainter& painter);
    // The key and box of each drawing call, in drawing order (after measure).
    const std::vector<DrawnBox>& drawn() const { return drawn_; }
    void keepWhole(FrameDamage& d) const;
    // Whether every picture still has the texture it was measured with.
    bool texturesCurrent() const;

    void fillRect(const Affine2& toScreen, const Rect& rect, Color color) override;
    void drawSprite(const std::shared_ptr<Sprite>& sprite, const Affine2& toScreen, const Rect& rect,
                    Color tint) override;
    void drawText(const std::string& text, const TextStyle& style, const Affine2& toScreen, const Rect& rect) override;
    void setClipRect(const std::optional<Rect>& screen) override;

private:
    struct Call {
        enum class Kind { Fill, Sprite, Text, Clip, NoClip } kind;
        Affine2 toScreen;
        Rect rect;
        Color color;
        std::shared_ptr<Sprite> sprite;
        std::string text;
        TextStyle style;
        PixelRect box;
        bool whole = false;
        const void* texture = nullptr;
    };
    std::vector<Call> calls_;
    std::vector<DrawnBox> drawn_;
};

}  // namespace eng
