// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include "engine/sequence/Coroutine.h"
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace eng {

// The state of something a sequence can wait for: an asynchronous scene load, a download.
struct OperationState {
    bool done = false;
    bool failed = false;
    float progress = 0;
};
using Operation = std::shared_ptr<OperationState>;

// A timed sequence: a coroutine of a component that resumes after a delay, on the next frame,
// when an operation completes, or when a nested sequence ends.
class Sequence {
public:
    struct promise_type {
        double resumeAt = -1;     // seconds of game time; -1 when not waiting on time
        long startedFrame = -1;   // a wait never resumes in the frame it began
        bool waitFrame = false;
        Operation operation;
        coro::coroutine_handle<promise_type> child;
        std::exception_ptr error;

        Sequence get_return_object() { return Sequence(coro::coroutine_handle<promise_type>::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        // A sequence stopped while it awaits another ends that one too.
        ~promise_type() {
            if (child) child.destroy();
        }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : h_(h) {}
    Sequence(Sequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Sequence() { destroy(); }

    Handle release() { return std::exchange(h_, {}); }
    bool valid() const { return static_cast<bool>(h_); }

    // Awaiting a sequence runs it in place; the awaiting one resumes when it ends.
    bool await_ready() const noexcept { return !h_; }
    bool await_suspend(Handle parent);
    void await_resume() {}

private:
    void destroy() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitOperation {
    Operation op;
    bool await_ready() const noexcept { return !op || op->done; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

inline WaitSeconds wait(float seconds) { return {seconds}; }
inline WaitNextFrame nextFrame() { return {}; }
inline WaitOperation waitFor(Operation op) { return {std::move(op)}; }

// The game clock that waits are measured on. The world running the frame provides it, so this
// layer needs nothing above it.
class SequenceClock {
public:
    virtual double now() const = 0;
    virtual long frame() const = 0;

protected:
    ~SequenceClock() = default;
};
// The clock new waits read; null reads as time 0, frame 0.
void setSequenceClock(const SequenceClock* clock);

// Drives a coroutine one step if what it waits for is due. Returns true when it has ended.
// Rethrows an exception the coroutine raised.
bool stepSequence(Sequence::Handle h, double now, long frame);
// Runs a fresh coroutine up to its first suspension.
bool startSequenceHandle(Sequence::Handle h);

}  // namespace eng
