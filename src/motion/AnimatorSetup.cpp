// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "motion/AnimatorSetup.h"

#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"

namespace motion {

// Applies the designer's settings to a newly made tween, and works out where a motion across the
// screen's edge begins or ends. screenSizeFor supplies the distance that edgePosition adds to or
// takes from one coordinate.
void finishTween(const eng::TweenPtr& tween, const TweenSettings& s) {
    if (!tween) return;
    tween->setEase(s.ease);
    if (s.repeat) tween->setLoops(s.infinite ? -1 : s.loops, s.loopType);
    if (s.delay > 0) tween->setDelay(s.delay);
    tween->setId(s.id);
    if (!s.playInit) tween->pause();
}

// Tries the object's canvas first, then the platform's screen, and falls back to 1920 by 1080
// without a world or platform.
eng::Vec2 screenSizeFor(const eng::GameObject& obj) {
    if (eng::Canvas* canvas = eng::Canvas::of(&obj)) {
        eng::Rect r = canvas->rect();
        return {r.w, r.h};
    }
    if (eng::World* w = obj.world())
        if (eng::Platform* p = w->platform())
            return {static_cast<float>(p->screenWidth()), static_cast<float>(p->screenHeight())};
    return {1920, 1080};
}

// Up is positive y: from (100, 200) with a 1920 by 1080 screen, Bottom gives (100, -880, 0).
eng::Vec3 edgePosition(eng::Vec3 from, Edge edge, eng::Vec2 screen) {
    switch (edge) {
        case Edge::Top:
            return {from.x, from.y + screen.y, 0};
        case Edge::Right:
            return {from.x + screen.x, from.y, 0};
        case Edge::Bottom:
            return {from.x, from.y - screen.y, 0};
        case Edge::Left:
            return {from.x - screen.x, from.y, 0};
    }
    return {from.x, from.y, 0};
}

}  // namespace motion
