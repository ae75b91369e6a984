#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FrameHash.h"
#include "engine/render/UiPainter.h"

namespace eng {

// The UI of a frame as the calls its graphics made on a painter: hashed to see whether the frame
// differs from the one on the screen, and replayed on the real painter when it does.
class UiDisplayList : public UiPainter {
public:
    void clear() { calls_.clear(); }
    bool empty() const { return calls_.empty(); }
    void hash(FrameHash& h) const;
    void replay(UiPainter& painter) const;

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
    };
    std::vector<Call> calls_;
};

}  // namespace eng
