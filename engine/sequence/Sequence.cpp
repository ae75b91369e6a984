// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/sequence/Sequence.h"

namespace eng {

namespace {
// Suspends and resumes sequences: an awaiter records in the promise what is waited for, and
// stepSequence later checks that record against the time and frame it is given. A nested sequence
// hangs off its parent's promise, so stepping the outermost handle reaches the innermost one
// first. Waits are stamped from the clock held here, so it has to be set before a coroutine
// reaches one.
const SequenceClock* activeClock = nullptr;

double clockNow() { return activeClock ? activeClock->now() : 0.0; }
long clockFrame() { return activeClock ? activeClock->frame() : 0; }

void clearWait(Sequence::promise_type& p) {
    p.resumeAt = -1;
    p.waitFrame = false;
    p.operation.reset();
}

void rethrow(Sequence::Handle h) {
    if (h.promise().error) std::rethrow_exception(h.promise().error);
}
}  // namespace

bool Sequence::await_suspend(Handle parent) {
    // The handle moves into the parent's promise, whose destructor ends a child that is still
    // suspended.
    Handle child = release();
    parent.promise().child = child;
    child.resume();
    if (child.done()) {
        // Copied before destroy, which frees the promise that holds it.
        auto err = child.promise().error;
        child.destroy();
        parent.promise().child = {};
        if (err) std::rethrow_exception(err);
        return false;  // carry on at once
    }
    return true;
}

void WaitSeconds::await_suspend(Sequence::Handle h) const {
    auto& p = h.promise();
    p.resumeAt = clockNow() + seconds;
    p.startedFrame = clockFrame();
}

void WaitNextFrame::await_suspend(Sequence::Handle h) const {
    auto& p = h.promise();
    p.waitFrame = true;
    p.startedFrame = clockFrame();
}

void WaitOperation::await_suspend(Sequence::Handle h) const {
    auto& p = h.promise();
    p.operation = op;
    p.startedFrame = clockFrame();
}

void setSequenceClock(const SequenceClock* c) { activeClock = c; }

bool startSequenceHandle(Sequence::Handle h) {
    h.resume();
    rethrow(h);
    return h.done();
}

bool stepSequence(Sequence::Handle h, double now, long frame) {
    auto& p = h.promise();
    if (p.child) {
        bool childDone = false;
        try {
            childDone = stepSequence(p.child, now, frame);
        } catch (...) {
            p.child.destroy();
            p.child = {};
            throw;
        }
        if (!childDone) return false;
        p.child.destroy();
        p.child = {};
    } else {
        // A wait begun in frame 7 is first looked at in frame 8, even if its time is already up.
        if (frame <= p.startedFrame) return false;
        bool due = false;
        if (p.waitFrame) due = true;
        else if (p.operation) due = p.operation->done;
        else if (p.resumeAt >= 0) due = now + 1e-6 >= p.resumeAt;
        else due = true;
        if (!due) return false;
    }
    // Cleared before resuming, because the coroutine may record its next wait during resume.
    clearWait(p);
    h.resume();
    rethrow(h);
    return h.done();
}

}  // namespace eng
