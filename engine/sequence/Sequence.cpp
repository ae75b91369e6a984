#include "engine/sequence/Sequence.h"

#include "engine/core/World.h"

namespace eng {

namespace {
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
    Handle child = release();
    parent.promise().child = child;
    child.resume();
    if (child.done()) {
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
    World* w = World::currentOrNull();
    p.resumeAt = (w ? w->time() : 0.0) + seconds;
    p.startedFrame = w ? w->frameCount() : 0;
}

void WaitNextFrame::await_suspend(Sequence::Handle h) const {
    auto& p = h.promise();
    World* w = World::currentOrNull();
    p.waitFrame = true;
    p.startedFrame = w ? w->frameCount() : 0;
}

void WaitOperation::await_suspend(Sequence::Handle h) const {
    auto& p = h.promise();
    World* w = World::currentOrNull();
    p.operation = op;
    p.startedFrame = w ? w->frameCount() : 0;
}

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
        if (frame <= p.startedFrame) return false;
        bool due = false;
        if (p.waitFrame) due = true;
        else if (p.operation) due = p.operation->done;
        else if (p.resumeAt >= 0) due = now + 1e-6 >= p.resumeAt;
        else due = true;
        if (!due) return false;
    }
    clearWait(p);
    h.resume();
    rethrow(h);
    return h.done();
}

}  // namespace eng
