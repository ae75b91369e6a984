// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/tween/Tween.h"

#include <cmath>
#include <vector>

#include "engine/core/Log.h"

namespace eng {

namespace {

// Frame times are sums of float steps; a loop that is this close to its end has ended.
constexpr double EPSILON = 1e-5;

// Gives an end at most half a turn from `from`, not wrapped to 0..360, so plain interpolation goes
// the short way. From 350 to 10, d is -340, becomes 20, and the end is 370. A difference of
// exactly 180 either way keeps its sign.
float shortestEnd(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return from + d;
}

// Height of the jump arcs at eased progress p: numJumps parabolas of height `power`.
float jumpOffset(float p, float power, int numJumps) {
    // Splits the progress into numJumps equal parts and keeps the fraction within the current one.
    // With two jumps, p = 0.25 gives s = 0.5, the top of the first arc. At p = 1 the fraction is
    // 0, so the last arc lands without any offset.
    float s = p * static_cast<float>(numJumps);
    s -= std::floor(s);
    return power * 4 * s * (1 - s);
}

}  // namespace

Tween::Tween(int components, Getter get, Setter set, TweenValue end, float duration)
    : components_(components < 1 ? 1 : (components > 4 ? 4 : components)),
      get_(std::move(get)),
      set_(std::move(set)),
      end_(end),
      configuredEnd_(end),
      duration_(duration) {
    // Written as a negation so that NaN, which fails every comparison, is caught along with
    // negative durations.
    if (!(duration_ >= 0)) {
        Log::warning("tween: negative duration " + std::to_string(duration) + ", using 0");
        duration_ = 0;
    }
}

TweenPtr Tween::setEase(Ease e) {
    ease_ = e;
    return shared_from_this();
}

TweenPtr Tween::setEase(const std::string& easeName) { return setEase(parseEase(easeName, "tween")); }

TweenPtr Tween::setDelay(float seconds) {
    delay_ = seconds > 0 ? seconds : 0;
    // Once the start value has been read, a new delay no longer affects the current run and is
    // used by the next restart that includes it.
    if (!captured_) delayLeft_ = delay_;
    return shared_from_this();
}

TweenPtr Tween::setLoops(int loops, LoopType type) {
    // Any negative count is stored as -1, which the rest of the class tests as loops_ < 0.
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    loopType_ = type;
    warnIfEndlessAndInstant();
    return shared_from_this();
}

TweenPtr Tween::setId(const std::string& id) {
    stringId_ = id;
    return shared_from_this();
}

TweenPtr Tween::setId(int id) {
    intId_ = id;
    return shared_from_this();
}

TweenPtr Tween::setAutoKill(bool on) {
    autoKill_ = on;
    return shared_from_this();
}

TweenPtr Tween::setTarget(GameObject* obj) {
    target_ = obj;
    // target_ becomes null when the object is destroyed; this flag tells that case apart from a
    // tween that never had a target.
    hasTarget_ = obj != nullptr;
    return shared_from_this();
}

TweenPtr Tween::setRelative(bool on) {
    relative_ = on;
    return shared_from_this();
}

TweenPtr Tween::setRotateMode(RotateMode mode) {
    // Marks the first float as an angle. begin() reads the mode only when it captures the start
    // value, so changing it later does not move the end.
    angle_ = true;
    rotateMode_ = mode;
    return shared_from_this();
}

TweenPtr Tween::setJump(float power, int numJumps) {
    jumpPower_ = power;
    numJumps_ = numJumps < 1 ? 1 : numJumps;
    return shared_from_this();
}

TweenPtr Tween::onStart(Callback fn) {
    onStart_ = std::move(fn);
    return shared_from_this();
}

TweenPtr Tween::onComplete(Callback fn) {
    onComplete_ = std::move(fn);
    return shared_from_this();
}

TweenPtr Tween::onLoopComplete(Callback fn) {
    onLoopComplete_ = std::move(fn);
    return shared_from_this();
}

TweenPtr Tween::onUpdate(Callback fn) {
    onUpdate_ = std::move(fn);
    return shared_from_this();
}

void Tween::warnIfEndlessAndInstant() {
    // Without a duration the loop in advance() would never run out of loops to finish, so the
    // count is forced to 1.
    if (loops_ < 0 && duration_ <= 0) {
        Log::warning("tween: endless loops of a tween without duration would never end; playing it once");
        loops_ = 1;
    }
}

void Tween::pause() { paused_ = true; }

void Tween::play() { paused_ = false; }

// A killed tween cannot be brought back. The start and end already captured are kept, so the tween
// replays the same path even if the object has moved since.
void Tween::restart(bool includeDelay) {
    if (killed_) return;
    complete_ = false;
    paused_ = false;
    position_ = 0;
    completedLoops_ = 0;
    startNotified_ = false;
    delayLeft_ = includeDelay ? delay_ : 0;
    // A finished operation is dropped so that completion() makes a new one for this run; one still
    // open stays and is resolved when this run ends.
    if (completion_ && completion_->done) completion_.reset();
    // Puts the start value back at once, so it also shows while a delay is running.
    if (captured_) apply(0, 0);
}

void Tween::kill() {
    if (killed_) return;
    killed_ = true;
    // A tween that had completed resolved its operation in finish(), and that success must not
    // turn into a failure.
    if (!complete_) resolveCompletion(true);
}

void Tween::complete() {
    if (killed_ || complete_ || loops_ < 0) return;
    // The start has to be read first, as a relative or shortest-way end is worked out from it.
    if (!captured_) begin();
    // Checked again because the onStart callback may have killed or completed the tween.
    if (!killed_ && !complete_) finish();
}

Operation Tween::completion() {
    if (!completion_) {
        completion_ = std::make_shared<OperationState>();
        // Asking after the end gives an operation that is already done, so a late wait returns. It
        // counts as failed only if the tween was killed before completing; the automatic kill
        // after completion is not a failure.
        if (complete_ || killed_) {
            completion_->done = true;
            completion_->failed = killed_ && !complete_;
        }
    }
    return completion_;
}

void Tween::resolveCompletion(bool failed) {
    if (!completion_) return;
    completion_->done = true;
    completion_->failed = failed;
    completion_->progress = 1;
}

// Called on every step after the delay, so both parts are guarded to run once. Capturing happens
// once in the tween's life, while restart() clears startNotified_ to let onStart run again.
void Tween::begin() {
    if (hasTarget_ && !target_) return;
    if (!captured_) {
        captured_ = true;
        start_ = get_ ? get_() : TweenValue{};
        // Works from the end as it was asked for: with a start of 2 and a relative end of 3, end_
        // becomes 5.
        end_ = configuredEnd_;
        if (relative_ || (angle_ && (rotateMode_ == RotateMode::WorldAxisAdd || rotateMode_ == RotateMode::LocalAxisAdd)))
            for (int i = 0; i < components_; ++i) end_.v[i] += start_.v[i];
        else if (angle_ && rotateMode_ == RotateMode::Shortest)
            end_.v[0] = shortestEnd(start_.v[0], end_.v[0]);
    }
    if (!startNotified_) {
        // Set before the callback, so that a nested call to begin() does not notify twice.
        startNotified_ = true;
        if (onStart_) onStart_();
    }
}

TweenValue Tween::valueAt(double position, int loop) const {
    // A tween without duration is at its end from the first step, which also avoids dividing by
    // zero.
    float t = duration_ > 0 ? static_cast<float>(position / duration_) : 1.0f;
    bool backward = loopType_ == LoopType::Yoyo && loop % 2 == 1;
    // Odd yoyo loops run the same curve backwards in time, so the way back retraces the way out.
    float e = evaluateEase(ease_, backward ? 1 - t : t);
    // Whole loops already done are added to the eased progress: from 0 to 10, halfway through loop
    // index 2, the value is 0 + 10 * 2.5 = 25.
    float steps = loopType_ == LoopType::Incremental ? static_cast<float>(loop) : 0.0f;
    TweenValue out = start_;
    for (int i = 0; i < components_; ++i) {
        float delta = end_.v[i] - start_.v[i];
        out.v[i] = start_.v[i] + delta * (steps + e);
    }
    // Uses the eased progress, so the arcs speed up and slow down together with the movement.
    if (numJumps_ > 0 && components_ >= 2) out.v[1] += jumpOffset(e, jumpPower_, numJumps_);
    return out;
}

void Tween::apply(double position, int loop) {
    // The setters made by Tweens use the object's transform unchecked, so they must not run after
    // the object is gone.
    if (hasTarget_ && !target_) return;
    if (set_) set_(valueAt(position, loop));
}

void Tween::finish() {
    position_ = duration_;
    // The end value depends on the last loop: a yoyo of two loops has last = 1, runs backwards and
    // therefore ends on the start value.
    int last = loops_ < 0 ? completedLoops_ : loops_ - 1;
    completedLoops_ = last + 1;
    apply(position_, last);
    // Set, and the operation resolved, before any callback runs. A callback that calls restart()
    // clears the flag again, which skips onComplete if it has not yet run and prevents the
    // automatic kill.
    complete_ = true;
    resolveCompletion(false);
    if (onUpdate_) onUpdate_();
    if (onLoopComplete_) onLoopComplete_();
    if (complete_ && !killed_ && onComplete_) onComplete_();
    // A completion callback may have restarted the tween; then it lives on.
    if (complete_ && autoKill_) killed_ = true;
}

void Tween::advance(float dt) {
    if (killed_ || paused_ || complete_) return;
    if (hasTarget_ && !target_) {
        killed_ = true;
        return;
    }
    double time = dt;
    if (delayLeft_ > 0) {
        delayLeft_ -= time;
        if (delayLeft_ > EPSILON) return;
        // Time left over from the delay goes into the tween: with 0.010 s of delay left, a step of
        // 0.016 s plays 0.006 s.
        time = delayLeft_ < 0 ? -delayLeft_ : 0;
        delayLeft_ = 0;
    }
    begin();
    // onStart may have paused, killed or completed the tween.
    if (!isPlaying()) return;
    position_ += time;
    // One long step may cross several loops. With a duration of 0.5, three loops and a step of
    // 1.2, two loops are counted and 0.2 s of the third is applied.
    while (position_ >= duration_ - EPSILON) {
        if (loops_ >= 0 && completedLoops_ + 1 >= loops_) {
            finish();
            return;
        }
        // A loop may end up to EPSILON early, which would leave a slightly negative position
        // without the max.
        position_ = std::max(0.0, position_ - duration_);
        ++completedLoops_;
        if (onLoopComplete_) onLoopComplete_();
        if (!isPlaying() || completedLoops_ == 0) return;  // the callback killed, paused or restarted it
    }
    apply(position_, completedLoops_);
    if (onUpdate_) onUpdate_();
}

// The names follow the order in which LoopType declares its values, so a new value has to take the
// same place in both.
void FieldCodec<LoopType>::load(LoopType& dst, const FieldValue& j, LoadContext& ctx, const std::string& field) {
    loadNamedEnum(dst, j, ctx, field, {"Restart", "Yoyo", "Incremental"});
}

void FieldCodec<RotateMode>::load(RotateMode& dst, const FieldValue& j, LoadContext& ctx,
                                  const std::string& field) {
    // Same order as the declaration of RotateMode.
    loadNamedEnum(dst, j, ctx, field, {"Shortest", "Beyond360", "WorldAxisAdd", "LocalAxisAdd"});
}

void FieldCodec<AutoPlay>::load(AutoPlay& dst, const FieldValue& j, LoadContext& ctx, const std::string& field) {
    loadNamedEnum(dst, j, ctx, field, {"None", "AutoPlaySequences", "AutoPlayTweeners", "All"});
}

}  // namespace eng
