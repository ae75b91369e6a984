// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"

namespace eng {

// Every running tween of a world, advanced once a frame in the tween phase (after the per-frame
// calls, timed sequences and delayed calls, before the late per-frame calls). A tween made during
// the frame moves in that frame's tween phase already; one made by a tween callback moves from
// the next frame. Creators given no object log a warning and return a tween that does nothing,
// so chained calls stay safe.
class Tweens : public WorldService {
public:
    explicit Tweens(World& world);
    static Tweens& of(World& world) { return world.service<Tweens>(); }

    // World position, local position and one axis of either (0 x, 1 y, 2 z).
    TweenPtr move(GameObject* obj, Vec3 to, float duration);
    TweenPtr moveLocal(GameObject* obj, Vec3 to, float duration);
    TweenPtr moveX(GameObject* obj, float to, float duration) { return moveAxis(obj, 0, to, duration, false); }
    TweenPtr moveY(GameObject* obj, float to, float duration) { return moveAxis(obj, 1, to, duration, false); }
    TweenPtr moveZ(GameObject* obj, float to, float duration) { return moveAxis(obj, 2, to, duration, false); }
    TweenPtr moveLocalX(GameObject* obj, float to, float duration) { return moveAxis(obj, 0, to, duration, true); }
    TweenPtr moveLocalY(GameObject* obj, float to, float duration) { return moveAxis(obj, 1, to, duration, true); }
    TweenPtr moveLocalZ(GameObject* obj, float to, float duration) { return moveAxis(obj, 2, to, duration, true); }
    TweenPtr moveAxis(GameObject* obj, int axis, float to, float duration, bool local);
    // Local scale; the float form scales all three axes alike.
    TweenPtr scale(GameObject* obj, Vec3 to, float duration);
    TweenPtr scale(GameObject* obj, float uniform, float duration) {
        return scale(obj, Vec3{uniform, uniform, uniform}, duration);
    }
    // Rotation about z in degrees, of the world or the local rotation.
    TweenPtr rotate(GameObject* obj, float zDegrees, float duration, RotateMode mode = RotateMode::Shortest);
    TweenPtr rotateLocal(GameObject* obj, float zDegrees, float duration, RotateMode mode = RotateMode::Shortest);
    // A colour read and written through callbacks (a sprite's tint, a label's colour).
    TweenPtr color(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration);
    // The colour of anything with a `color` member and a game object (SpriteRenderer, TextLabel).
    template <class R>
    TweenPtr color(R* renderer, Color to, float duration) {
        if (!renderer) return inert("color");
        Ref<R> ref(renderer);
        auto t = color([ref] { return ref ? ref->color : Color{}; },
                       [ref](Color c) {
                           if (ref) ref->color = c;
                       },
                       to, duration);
        return t->setTarget(renderer->gameObject());
    }
    // A float from `from` to `to`, handed to `set` at every step.
    TweenPtr value(float from, float to, float duration, std::function<void(float)> set);
    // numJumps arcs of height jumpPower from the world position to endWorld: x and z move
    // straight, y moves straight plus the arcs; the ease shapes the whole path.
    TweenPtr jump(GameObject* obj, Vec3 endWorld, float jumpPower, int numJumps, float duration);
    // Takes over a tween built by hand.
    TweenPtr add(TweenPtr tween);

    // Stop where they are, without completion callbacks. Return how many were killed.
    int kill(GameObject* obj);
    int killById(const std::string& id);
    int killById(int id);
    void killAll();

    std::vector<TweenPtr> tweensOf(GameObject* obj) const;
    std::vector<TweenPtr> tweensById(const std::string& id) const;
    bool isTweening(GameObject* obj) const;
    size_t count() const { return tweens_.size() + pending_.size(); }

    void onTweens(float dt) override;

private:
    TweenPtr inert(const char* what);
    template <class Pred>
    int killWhere(Pred pred);
    void sweep();

    std::vector<TweenPtr> tweens_;
    std::vector<TweenPtr> pending_;  // made while the tweens were advancing
    bool advancing_ = false;
};

}  // namespace eng
