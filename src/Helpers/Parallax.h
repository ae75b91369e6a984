// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <vector>

#include "GameCommon.h"

namespace Helpers {

// Scrolls an object across the screen and brings it back in at the far side once it has left.
// `simple` moves this object alone; `complete` lays a chain of copies of it that fills the
// screen's width (or height) and moves the whole chain, each copy rejoining it right behind the
// next one when it leaves.
class Parallax : public eng::Component {
public:
    TOYSHOP_COMPONENT(Parallax)
    static void describe(eng::Fields<Parallax>& f);

    enum class ParallaxOrientation { X = 0, Y = 1 };
    enum class ParallaxType { simple = 0, complete = 1 };
    static constexpr int INIT = 0, STOP = 1, MOVE = 2;

    ParallaxOrientation parallaxOrientation = ParallaxOrientation::X;
    ParallaxType parallaxType = ParallaxType::simple;
    float velocity = 1;  // world units per second
    bool reverse = false;
    bool autoplay = true;
    bool autorestart = true;

    void setInitPosition();
    void setVelocity(float v) { velocity = v; }
    void stop() { state = STOP; }
    void play() { state = MOVE; }
    int getState() const { return state; }

    // The chain of a `complete` parallax, in order; empty for `simple`.
    const std::vector<eng::Ref<eng::GameObject>>& chain() const { return tiles; }
    float wrapOrigin() const { return originPosition; }
    float wrapLimit() const { return limitPosition; }
    int tileCount() const { return quantity; }

    void awake() override;
    void start() override;
    void update() override;

private:
    float axisOf(const eng::Vec3& p) const { return parallaxOrientation == ParallaxOrientation::X ? p.x : p.y; }
    void setAxis(eng::GameObject* o, float value);
    float size() const { return parallaxOrientation == ParallaxOrientation::X ? width : height; }
    bool reachedLimit(float coordinate) const;
    void moveObject(eng::GameObject* o, int index, float dt);
    void wrap(eng::GameObject* o, int index, bool successorMoved = false, float stepOfFrame = 0);

    int state = INIT;
    bool ready = false;  // the limits are set
    float screenWidth = 0, screenHeight = 0;
    float width = 0, height = 0;
    eng::Vec2 pointA, pointB;
    int quantity = 0;
    float originPosition = 0;
    float limitPosition = 0;
    int direction = -1;
    std::vector<eng::Ref<eng::GameObject>> tiles;
};

}  // namespace Helpers
