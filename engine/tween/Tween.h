// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Registry.h"
#include "engine/sequence/Sequence.h"
#include "engine/tween/Ease.h"

namespace eng {

// How a tween repeats: from the start again, there and back (each leg is one loop), or moving
// on from where the previous loop ended.
enum class LoopType { Restart, Yoyo, Incremental };

// How a rotation tween reaches its angle: the shortest way round, the exact angle given (more
// than a full turn if asked), or by adding the angle to the current one about the world's z axis
// or the object's own. A flat world turns only about z, so the two adds turn alike.
enum class RotateMode { Shortest, Beyond360, WorldAxisAdd, LocalAxisAdd };

// Which kinds of animation start playing as soon as they are made. Every tween of this engine
// plays when made (paused only by asking), so a component's setting of this kind is kept for the
// scene designer and read by nothing.
enum class AutoPlay { None, AutoPlaySequences, AutoPlayTweeners, All };

// Up to four floats: a position, a scale, an angle, a colour or a plain float.
struct TweenValue {
    std::array<float, 4> v{};
    TweenValue() = default;
    TweenValue(float a, float b = 0, float c = 0, float d = 0) : v{a, b, c, d} {}
    TweenValue(Vec3 p) : v{p.x, p.y, p.z, 0} {}
    TweenValue(Color c) : v{c.r, c.g, c.b, c.a} {}
    Vec3 vec3() const { return {v[0], v[1], v[2]}; }
    Color color() const { return {v[0], v[1], v[2], v[3]}; }
};

class Tween;
using TweenPtr = std::shared_ptr<Tween>;

// One animated value, shared between the service that advances it and whoever keeps the handle.
// The start value is read when the tween starts (after its delay); a tween whose target object
// is destroyed dies quietly. Setters return the handle so they chain:
//   tweens.move(obj, to, 1)->setEase(Ease::InOutSine)->setDelay(2)->setLoops(3)->onComplete(fn);
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Getter = std::function<TweenValue()>;
    using Setter = std::function<void(const TweenValue&)>;
    using Callback = std::function<void()>;

    // `components` is how many floats of the value are animated (1 to 4).
    Tween(int components, Getter get, Setter set, TweenValue end, float duration);

    TweenPtr setEase(Ease e);
    TweenPtr setEase(const std::string& easeName);
    TweenPtr setDelay(float seconds);
    // Loop count (-1 for ever; 0 counts as 1) and how the loops follow each other.
    TweenPtr setLoops(int loops, LoopType type = LoopType::Restart);
    TweenPtr setId(const std::string& id);
    TweenPtr setId(int id);
    // Off: a completed tween stays, can be restarted, and is only removed by a kill.
    TweenPtr setAutoKill(bool on);
    // The object the tween belongs to: killed with it and by Tweens::kill(object).
    TweenPtr setTarget(GameObject* obj);
    // The end value is added to the start value when the tween starts.
    TweenPtr setRelative(bool on);
    // The first animated float is an angle in degrees, turned according to `mode`.
    TweenPtr setRotateMode(RotateMode mode);
    // Adds numJumps arcs of height `power` to the second float (y), over the whole tween.
    TweenPtr setJump(float power, int numJumps);

    // Single callbacks: setting one replaces the previous one, an empty function clears it.
    TweenPtr onStart(Callback fn);         // each time it starts playing from the beginning
    TweenPtr onComplete(Callback fn);      // once the last loop has ended
    TweenPtr onLoopComplete(Callback fn);  // after every loop, the last one included
    TweenPtr onUpdate(Callback fn);        // after every step that changed the value

    void pause();
    void play();
    // Back to the start value and played again from the beginning, its delay included.
    void restart(bool includeDelay = true);
    // Stops where it is, without the completion callback.
    void kill();
    // Jumps to the end value and completes, with its callbacks; endless tweens ignore it.
    void complete();

    bool isPlaying() const { return !killed_ && !paused_ && !complete_; }
    bool isComplete() const { return complete_; }
    bool isActive() const { return !killed_; }
    bool isPaused() const { return paused_; }
    bool hasStarted() const { return captured_; }
    bool hasId(const std::string& id) const { return stringId_ && *stringId_ == id; }
    bool hasId(int id) const { return intId_ && *intId_ == id; }
    GameObject* target() const { return target_.get(); }
    bool belongsTo(const GameObject* obj) const { return hasTarget_ && target_.get() == obj; }

    float duration() const { return duration_; }
    float delay() const { return delay_; }
    Ease ease() const { return ease_; }
    int loops() const { return loops_; }
    LoopType loopType() const { return loopType_; }
    int completedLoops() const { return completedLoops_; }
    // Seconds played in the current loop.
    float elapsed() const { return static_cast<float>(position_); }

    // Done once the tween completes; also done (and marked failed) when it is killed, so a
    // sequence awaiting it never hangs:  co_await eng::waitFor(tween->completion());
    Operation completion();

    // Moves the tween on by dt seconds of game time; the Tweens service calls it every frame.
    void advance(float dt);

private:
    void begin();
    void finish();
    void apply(double position, int loop);
    TweenValue valueAt(double position, int loop) const;
    void resolveCompletion(bool failed);
    void warnIfEndlessAndInstant();

    int components_;
    Getter get_;
    Setter set_;
    TweenValue start_;
    TweenValue end_;
    TweenValue configuredEnd_;
    float duration_;
    float delay_ = 0;
    Ease ease_ = Ease::OutQuad;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    std::optional<std::string> stringId_;
    std::optional<int> intId_;
    bool autoKill_ = true;
    bool relative_ = false;
    bool angle_ = false;
    RotateMode rotateMode_ = RotateMode::Shortest;
    float jumpPower_ = 0;
    int numJumps_ = 0;
    Ref<GameObject> target_;
    bool hasTarget_ = false;
    Callback onStart_, onComplete_, onLoopComplete_, onUpdate_;
    Operation completion_;

    double delayLeft_ = 0;
    double position_ = 0;
    int completedLoops_ = 0;
    bool captured_ = false;
    bool startNotified_ = false;
    bool paused_ = false;
    bool complete_ = false;
    bool killed_ = false;
};

// Scene files name a loop type ("Yoyo") or rotate mode ("Beyond360"), or give its number.
template <>
struct FieldCodec<LoopType> {
    static void load(LoopType& dst, const FieldValue& j, LoadContext& ctx, const std::string& field);
    static void copy(LoopType& dst, const LoopType& src, CopyContext&) { dst = src; }
};
template <>
struct FieldCodec<RotateMode> {
    static void load(RotateMode& dst, const FieldValue& j, LoadContext& ctx, const std::string& field);
    static void copy(RotateMode& dst, const RotateMode& src, CopyContext&) { dst = src; }
};

template <>
struct FieldCodec<AutoPlay> {
    static void load(AutoPlay& dst, const FieldValue& j, LoadContext& ctx, const std::string& field);
    static void copy(AutoPlay& dst, const AutoPlay& src, CopyContext&) { dst = src; }
};

}  // namespace eng
