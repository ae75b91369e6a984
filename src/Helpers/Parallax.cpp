// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "Helpers/Parallax.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderable.h"
#include "engine/scene/SceneReader.h"

using eng::Vec2;
using eng::Vec3;

namespace eng {
// Scrolls one object or a chain of tiles along one axis and wraps them round, with codecs that
// load both enums by name. awake measures the object and the screen and derives the entry and exit
// positions; start builds the chain for complete and, with autoplay, begins the motion. update
// then moves things while the state is MOVE and awake has set ready. moveObject tests the limit
// before it steps, and wrap can end the motion by changing the state that the whole chain shares.
template <>
struct FieldCodec<Helpers::Parallax::ParallaxOrientation> {
    using E = Helpers::Parallax::ParallaxOrientation;
    static void load(E& dst, const FieldValue& j, LoadContext& ctx, const std::string& field) {
        loadNamedEnum(dst, j, ctx, field, {"X", "Y"});
    }
    static void copy(E& dst, const E& src, CopyContext&) { dst = src; }
};
template <>
struct FieldCodec<Helpers::Parallax::ParallaxType> {
    using E = Helpers::Parallax::ParallaxType;
    static void load(E& dst, const FieldValue& j, LoadContext& ctx, const std::string& field) {
        loadNamedEnum(dst, j, ctx, field, {"simple", "complete"});
    }
    static void copy(E& dst, const E& src, CopyContext&) { dst = src; }
};
}  // namespace eng

namespace Helpers {

TOYSHOP_REGISTER(Parallax)

void Parallax::describe(eng::Fields<Parallax>& f) {
    f("parallaxOrientation", &Parallax::parallaxOrientation);
    f("parallaxType", &Parallax::parallaxType);
    f("velocity", &Parallax::velocity);
    f("reverse", &Parallax::reverse);
    f("autoplay", &Parallax::autoplay);
    f("autorestart", &Parallax::autorestart);
    f.op("play", &Parallax::play);
    f.op("stop", &Parallax::stop);
    f.op("setVelocity", &Parallax::setVelocity);
    f.op("setInitPosition", &Parallax::setInitPosition);
}

void Parallax::awake() {
    // Without a renderable or bounds the size stays 0, which later gives a quantity of 0 and no
    // chain.
    if (auto* r = getComponent<eng::Renderable>()) {
        if (auto bounds = r->worldBounds()) {
            width = bounds->w;
            height = bounds->h;
        }
    }
    eng::Camera* cam = eng::Camera::main();
    if (cam) {
        eng::Platform* platform = world()->platform();
        float w = platform ? static_cast<float>(platform->screenWidth()) : 1920.0f;
        float h = platform ? static_cast<float>(platform->screenHeight()) : 1080.0f;
        pointA = cam->screenToWorldPoint({0, 0, 0}).xy();
        pointB = cam->screenToWorldPoint({w, h, 0}).xy();
    } else {
        eng::Log::warning("object " + gameObject()->path() + ": Parallax: no main camera; the screen is taken as empty");
    }
    direction = reverse ? 1 : -1;
    screenWidth = pointB.x - pointA.x;
    screenHeight = pointB.y - pointA.y;
    if (parallaxOrientation == ParallaxOrientation::X) {
        // One tile more than covers the screen, so that no gap opens while another is leaving: a
        // screen 20 wide with tiles 6 wide needs ceil(3.33) + 1 = 5. The test for a positive width
        // also keeps the division from a zero divisor.
        quantity = width > 0 ? static_cast<int>(std::ceil(screenWidth / width)) + 1 : 0;
        // Both ends lie half a size outside the screen, so an object positioned by its centre
        // enters and leaves unseen. For a screen from -10 to 10 and a width of 6, moving left, it
        // enters at 13 and wraps at -13.
        originPosition = reverse ? pointA.x - width / 2 : pointB.x + width / 2;
        limitPosition = reverse ? pointB.x + width / 2 : pointA.x - width / 2;
    } else if (parallaxOrientation == ParallaxOrientation::Y) {
        quantity = height > 0 ? static_cast<int>(std::ceil(screenHeight / height)) + 1 : 0;
        originPosition = reverse ? pointA.y - height / 2 : pointB.y + height / 2;
        limitPosition = reverse ? pointB.y + height / 2 : pointA.y - height / 2;
    } else {
        eng::Log::error("Select orientation");
        return;
    }
    ready = true;
}

void Parallax::start() {
    if (parallaxType == ParallaxType::complete && ready) {
        if (quantity <= 0) {
            // Nothing drawn to measure: a chain of zero-size copies would all sit on one spot.
            eng::Log::warning("object " + gameObject()->path() + ": Parallax: nothing drawn to measure, no chain made");
        }
        Vec3 here = transform()->position();
        Vec3 angles = transform()->eulerAngles();
        eng::GameObject* parent = gameObject()->parent();
        for (int i = 0; i < quantity; ++i) {
            // Tile 0 stands at the entry and higher indices lie further along the motion: with
            // origin 13, size 6 and direction -1 the places are 13, 7, 1, -5 and -11. The last
            // tile therefore reaches the limit first, and wrap relies on this order.
            float along = originPosition + size() * static_cast<float>(direction) * static_cast<float>(i);
            Vec3 at = parallaxOrientation == ParallaxOrientation::X ? Vec3{along, here.y, here.z} : Vec3{here.x, along, here.z};
            eng::GameObject* copy = eng::instantiate(gameObject(), parent, at);
            if (!copy) continue;
            copy->setName(gameObject()->name() + " " + std::to_string(i));
            copy->transform()->setEulerAngles(angles);
            // The copies are plain tiles: no parallax of theirs ever runs (an object given two
            // would otherwise have each copy make copies of its own, frame after frame).
            for (auto* p : copy->getComponents<Parallax>()) {
                p->setEnabled(false);
                world()->destroy(p);
            }
            tiles.emplace_back(copy);
        }
        // The tiles take over the drawing, so the original is hidden, but its component stays
        // enabled to move them. With no chain the original remains visible.
        if (quantity > 0)
            if (auto* r = getComponent<eng::Renderable>()) r->setEnabled(false);
    }
    if (autoplay) state = MOVE;
}

void Parallax::update() {
    if (state != MOVE || !ready) return;
    float dt = world()->deltaTime();
    if (parallaxType == ParallaxType::simple) {
        moveObject(gameObject(), 0, dt);
        return;
    }
    for (size_t i = 0; i < tiles.size(); ++i)
        if (tiles[i]) moveObject(tiles[i].get(), static_cast<int>(i), dt);
}

bool Parallax::reachedLimit(float c) const {
    // On x an object exactly at the limit has reached it; on y it must have gone past.
    if (parallaxOrientation == ParallaxOrientation::X) return reverse ? c >= limitPosition : c <= limitPosition;
    return reverse ? c > limitPosition : c < limitPosition;
}

void Parallax::setAxis(eng::GameObject* o, float value) {
    Vec3 p = o->transform()->position();
    if (parallaxOrientation == ParallaxOrientation::X) p.x = value;
    else p.y = value;
    o->transform()->setPosition(p);
}

void Parallax::moveObject(eng::GameObject* o, int index, float dt) {
    float step = velocity * dt * static_cast<float>(direction);
    // The test comes before the step, so an object may overshoot the limit by up to one step and
    // is brought back on the next frame, where it also makes that frame's step.
    if (reachedLimit(axisOf(o->transform()->position())))
        wrap(o, index, parallaxType == ParallaxType::complete && index + 1 == static_cast<int>(tiles.size()), step);
    setAxis(o, axisOf(o->transform()->position()) + step);
}

void Parallax::wrap(eng::GameObject* o, int index, bool successorMoved, float stepOfFrame) {
    if (parallaxType == ParallaxType::simple || tiles.empty()) {
        setAxis(o, originPosition);
    } else {
        // The successor is the tile ahead in the motion, and the last tile's is tile 0. With size
        // 6 and direction -1, a successor at 11 puts this tile at 17. If the successor is tile 0
        // and has already stepped by -1 to 10, the sum gives 16 and the correction restores 17;
        // this tile's own step then leaves it at 16, again 6 behind.
        size_t next = static_cast<size_t>(index + 1) % tiles.size();
        // A destroyed successor leaves the chain's origin as the place to come back in.
        float behind = tiles[next] ? axisOf(tiles[next]->transform()->position()) - size() * static_cast<float>(direction)
                                   : originPosition;
        // Tiles move in index order, so the last tile's successor (tile 0) has already made this
        // frame's step: join it where it stood, or the chain would close up by a step every round.
        if (successorMoved) behind -= stepOfFrame;
        setAxis(o, behind);
    }
    // The first tile to wrap stops the chain, but the loop in update still finishes this frame for
    // the tiles after it, so the spacing is kept.
    if (!autorestart) state = STOP;
}

void Parallax::setInitPosition() {
    if (ready) wrap(gameObject(), 0);
}

}  // namespace Helpers
