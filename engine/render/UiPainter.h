// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Affine2.h"
#include "engine/render/TextAlignment.h"

namespace eng {

struct Sprite;
struct Font;

// What UI graphics draw with. Every shape is a rectangle in some space plus the map from that
// space to screen pixels (origin bottom-left), so scaled and rotated elements draw as they are.
class UiPainter {
public:
    struct TextStyle {
        std::shared_ptr<Font> font;  // null: the default font
        float size = 36;             // reference pixels; scaled by the map like everything else
        Color color;
        HorizontalAlignment horizontal = HorizontalAlignment::Center;
        VerticalAlignment vertical = VerticalAlignment::Middle;
    };

    virtual ~UiPainter() = default;
    virtual void fillRect(const Affine2& toScreen, const Rect& rect, Color color) = 0;
    virtual void drawSprite(const std::shared_ptr<Sprite>& sprite, const Affine2& toScreen, const Rect& rect,
                            Color tint) = 0;
    // Lines split on '\n', each aligned inside rect; the block aligned vertically.
    virtual void drawText(const std::string& text, const TextStyle& style, const Affine2& toScreen,
                          const Rect& rect) = 0;
    // What follows draws only inside `screen` (pixels, origin bottom-left); none draws everywhere.
    // A painter that cannot clip may ignore it.
    virtual void setClipRect(const std::optional<Rect>& screen) { (void)screen; }
};

}  // namespace eng
