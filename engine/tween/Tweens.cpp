// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace eng {

namespace {

// Creates tweens for objects, colours and plain numbers, holds them and moves them on once per
// call of onTweens. The factory methods wrap a getter and a setter and pass the tween through
// add(), which puts it in tweens_ or, during a pass, in pending_. Object tweens capture a Ref and
// use its transform without a null check, relying on Tween to skip both functions once the target
// is gone, so they must be given that target. Kills only mark tweens; sweep() removes them, and
// never in the middle of a pass.
Transform* transformOf(const Ref<GameObject>& obj) { return obj ? obj->transform() : nullptr; }

TweenPtr makeTween(int components, Tween::Getter get, Tween::Setter set, TweenValue end, float duration) {
    return std::make_shared<Tween>(components, std::move(get), std::move(set), end, duration);
}

}  // namespace

Tweens::Tweens(World&) {}

// Gives callers a real handle instead of null, so chained setters still work. The tween is killed
// before it is returned and joins neither list, so it never advances, and its completion() is
// already done and marked failed.
TweenPtr Tweens::inert(const char* what) {
    Log::warning(std::string("tween ") + what + ": no object given; nothing is animated");
    auto t = makeTween(1, nullptr, nullptr, {}, 0);
    t->kill();
    return t;
}

// During a pass new tweens wait in pending_, because growing tweens_ would upset the loop in
// onTweens. They first advance in the next pass.
TweenPtr Tweens::add(TweenPtr tween) {
    if (!tween) return inert("add");
    (advancing_ ? pending_ : tweens_).push_back(tween);
    return tween;
}

// The getter runs when the tween starts, not here, so after a delay the movement begins from
// wherever the object is by then.
TweenPtr Tweens::move(GameObject* obj, Vec3 to, float duration) {
    if (!obj) return inert("move");
    Ref<GameObject> ref(obj);
    auto get = [ref] { return TweenValue(transformOf(ref)->position()); };
    auto set = [ref](const TweenValue& v) { transformOf(ref)->setPosition(v.vec3()); };
    return add(makeTween(3, get, set, to, duration)->setTarget(obj));
}

TweenPtr Tweens::moveLocal(GameObject* obj, Vec3 to, float duration) {
    if (!obj) return inert("moveLocal");
    Ref<GameObject> ref(obj);
    auto get = [ref] { return TweenValue(transformOf(ref)->localPosition()); };
    auto set = [ref](const TweenValue& v) { transformOf(ref)->setLocalPosition(v.vec3()); };
    return add(makeTween(3, get, set, to, duration)->setTarget(obj));
}

TweenPtr Tweens::moveAxis(GameObject* obj, int axis, float to, float duration, bool local) {
    if (!obj) return inert("move axis");
    if (axis < 0 || axis > 2) {
        Log::warning("tween move axis on " + obj->path() + ": axis " + std::to_string(axis) +
                     " is not 0, 1 or 2; using x");
        // The tween is still made, on x, so the caller gets a working handle.
        axis = 0;
    }
    Ref<GameObject> ref(obj);
    // Shared by the getter and the setter, so both use the same space, local or world.
    auto read = [ref, local] {
        Transform* t = transformOf(ref);
        return local ? t->localPosition() : t->position();
    };
    auto get = [read, axis] {
        Vec3 p = read();
        return TweenValue(axis == 0 ? p.x : (axis == 1 ? p.y : p.z));
    };
    auto set = [ref, read, axis, local](const TweenValue& v) {
        // Reads the position afresh on each step and replaces one axis only. Tweens on x and y can
        // thus run on one object at the same time without undoing each other.
        Vec3 p = read();
        (axis == 0 ? p.x : (axis == 1 ? p.y : p.z)) = v.v[0];
        if (local)
            transformOf(ref)->setLocalPosition(p);
        else
            transformOf(ref)->setPosition(p);
    };
    return add(makeTween(1, get, set, TweenValue(to), duration)->setTarget(obj));
}

TweenPtr Tweens::scale(GameObject* obj, Vec3 to, float duration) {
    if (!obj) return inert("scale");
    Ref<GameObject> ref(obj);
    auto get = [ref] { return TweenValue(transformOf(ref)->localScale()); };
    auto set = [ref](const TweenValue& v) { transformOf(ref)->setLocalScale(v.vec3()); };
    return add(makeTween(3, get, set, to, duration)->setTarget(obj));
}

TweenPtr Tweens::rotate(GameObject* obj, float zDegrees, float duration, RotateMode mode) {
    if (!obj) return inert("rotate");
    Ref<GameObject> ref(obj);
    auto get = [ref] { return TweenValue(transformOf(ref)->eulerAngles().z); };
    auto set = [ref](const TweenValue& v) {
        // x and y are taken from the current angles, so only z is changed.
        Vec3 e = transformOf(ref)->eulerAngles();
        transformOf(ref)->setEulerAngles({e.x, e.y, v.v[0]});
    };
    // The mode decides what zDegrees means when the tween starts. At 350 degrees, a target of 10
    // runs up to 370 with Shortest and down to 10 with Beyond360.
    return add(makeTween(1, get, set, TweenValue(zDegrees), duration)->setTarget(obj)->setRotateMode(mode));
}

TweenPtr Tweens::rotateLocal(GameObject* obj, float zDegrees, float duration, RotateMode mode) {
    if (!obj) return inert("rotateLocal");
    Ref<GameObject> ref(obj);
    auto get = [ref] { return TweenValue(transformOf(ref)->localEulerAngles().z); };
    // As in rotate(), but read and written through the local angles, so turning a parent meanwhile
    // does not disturb the tween.
    auto set = [ref](const TweenValue& v) {
        Vec3 e = transformOf(ref)->localEulerAngles();
        transformOf(ref)->setLocalEulerAngles({e.x, e.y, v.v[0]});
    };
    return add(makeTween(1, get, set, TweenValue(zDegrees), duration)->setTarget(obj)->setRotateMode(mode));
}

// No target is set, so kill(object) does not find this tween unless the caller adds one with
// setTarget. Whatever the two functions refer to has to outlive the tween, or the tween must be
// killed first.
TweenPtr Tweens::color(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration) {
    if (!get || !set) {
        Log::warning("tween color: no getter or setter given; nothing is animated");
        return inert("color");
    }
    auto g = [get] { return TweenValue(get()); };
    auto s = [set](const TweenValue& v) { set(v.color()); };
    return add(makeTween(4, g, s, to, duration));
}

TweenPtr Tweens::value(float from, float to, float duration, std::function<void(float)> set) {
    if (!set) return inert("value");
    // The start is the fixed number given, so nothing is read back from the caller. As with
    // color(), no target is set.
    auto g = [from] { return TweenValue(from); };
    auto s = [set](const TweenValue& v) { set(v.v[0]); };
    return add(makeTween(1, g, s, TweenValue(to), duration));
}

TweenPtr Tweens::jump(GameObject* obj, Vec3 endWorld, float jumpPower, int numJumps, float duration) {
    if (!obj) return inert("jump");
    if (numJumps < 1) {
        Log::warning("tween jump on " + obj->path() + ": " + std::to_string(numJumps) + " jumps; making one");
        numJumps = 1;
    }
    // setJump can follow add() because the tween is not advanced before a later pass. The arcs are
    // added to y on top of the straight path and end at zero height, so the object lands on
    // endWorld.
    return move(obj, endWorld, duration)->setJump(jumpPower, numJumps);
}

template <class Pred>
int Tweens::killWhere(Pred pred) {
    // Counts only tweens that were still active, so killing the same set twice gives 0 the second
    // time.
    int n = 0;
    // pending_ is searched too, so a tween added earlier in the same pass can already be killed.
    for (auto* list : {&tweens_, &pending_})
        for (auto& t : *list)
            if (t->isActive() && pred(*t)) {
                // kill() runs none of the tween's callbacks, so neither list changes size while it
                // is being walked.
                t->kill();
                ++n;
            }
    // During a pass the removal is left to onTweens, as erasing here would shift the entries its
    // index has yet to reach.
    if (!advancing_) sweep();
    return n;
}

int Tweens::kill(GameObject* obj) {
    // Without this, null would match tweens whose target has been destroyed, since their target()
    // is null as well.
    if (!obj) return 0;
    return killWhere([obj](const Tween& t) { return t.belongsTo(obj); });
}

int Tweens::killById(const std::string& id) {
    return killWhere([&id](const Tween& t) { return t.hasId(id); });
}

int Tweens::killById(int id) {
    // Number and text ids are stored apart: killById(7) does not touch a tween whose id is "7".
    return killWhere([id](const Tween& t) { return t.hasId(id); });
}

void Tweens::killAll() {
    killWhere([](const Tween&) { return true; });
}

// Includes paused tweens and completed ones kept by setAutoKill(false); only killed ones are left
// out.
std::vector<TweenPtr> Tweens::tweensOf(GameObject* obj) const {
    std::vector<TweenPtr> out;
    for (auto* list : {&tweens_, &pending_})
        for (auto& t : *list)
            if (t->isActive() && t->belongsTo(obj)) out.push_back(t);
    return out;
}

std::vector<TweenPtr> Tweens::tweensById(const std::string& id) const {
    std::vector<TweenPtr> out;
    for (auto* list : {&tweens_, &pending_})
        for (auto& t : *list)
            if (t->isActive() && t->hasId(id)) out.push_back(t);
    return out;
}

// Narrower than tweensOf(): paused and completed tweens do not count, but one still waiting for
// its delay does.
bool Tweens::isTweening(GameObject* obj) const {
    for (auto* list : {&tweens_, &pending_})
        for (auto& t : *list)
            if (t->isPlaying() && t->belongsTo(obj)) return true;
    return false;
}

void Tweens::sweep() {
    // Completed tweens with automatic kill off are still active, so they stay here until something
    // kills them.
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const TweenPtr& t) { return !t->isActive(); }),
                  tweens_.end());
}

void Tweens::onTweens(float dt) {
    advancing_ = true;
    // Callbacks may add tweens (they go to pending_) or kill some (swept afterwards), so tweens_
    // keeps its size and every handle alive during the pass.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        tweens_[i]->advance(dt);
    }
    // Cleared before the lists are tidied; from here on add() and killWhere() work on tweens_
    // directly again.
    advancing_ = false;
    sweep();
    // Joined after the sweep, so a pending tween killed during the pass still moves over. Its
    // advance() then does nothing and the next sweep drops it.
    tweens_.insert(tweens_.end(), pending_.begin(), pending_.end());
    pending_.clear();
}

}  // namespace eng
