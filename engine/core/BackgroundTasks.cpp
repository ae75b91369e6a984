// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/core/BackgroundTasks.h"

namespace eng {

namespace {
// Runs work on threads and reports its end to the main thread through an Operation. run() wraps
// the work so that it sets shared flags; onInput() polls them, joins the thread and marks the
// operation done. The destructor raises the shared cancel flag, then joins what finishes in time
// and detaches the rest.
std::atomic<int> abandonedCount{0};
}  // namespace

int BackgroundTasks::abandoned() { return abandonedCount.load(); }

BackgroundTasks::~BackgroundTasks() {
    cancel_->store(true);
    // One deadline is shared by all tasks, so several stuck ones together cost about 600 ms, not
    // 600 ms each.
    auto until = std::chrono::steady_clock::now() + END_WAIT;
    for (Task& t : tasks_) {
        if (!t.thread.joinable()) continue;
        while (!t.finished->load() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (t.finished->load()) {
            t.thread.join();
        } else {
            // Its work keeps only shared state: it may end whenever it can.
            t.thread.detach();
            ++abandonedCount;
        }
    }
}

Operation BackgroundTasks::run(Work work) {
    Task t;
    t.op = std::make_shared<OperationState>();
    t.finished = std::make_shared<std::atomic<bool>>(false);
    t.failed = std::make_shared<std::atomic<bool>>(false);
    if (completionFrames_ > 0) t.completeAt = world_.frameCount() + completionFrames_;
    // Captures copies of the shared pointers and not `this`, so a detached thread can outlive this
    // object.
    auto body = [work = std::move(work), cancel = cancel_, finished = t.finished, failed = t.failed] {
        try {
            work(*cancel);
        } catch (...) {
            failed->store(true);
        }
        // Stored last, after failed, so whoever sees finished set also reads the right outcome.
        finished->store(true);
    };
    // A browser page without threads does the work at once; it still completes next frame.
    if constexpr (WORKER_THREADS) t.thread = std::thread(std::move(body));
    else body();
    Operation op = t.op;
    tasks_.push_back(std::move(t));
    return op;
}

Operation BackgroundTasks::run(const std::string& purpose, Work work) {
    for (const Task& t : tasks_)
        if (t.purpose == purpose) return t.op;
    Operation op = run(std::move(work));
    tasks_.back().purpose = purpose;
    return op;
}

size_t BackgroundTasks::running(const std::string& purpose) const {
    size_t n = 0;
    for (const Task& t : tasks_) n += t.purpose == purpose;
    return n;
}

void BackgroundTasks::onInput(float) {
    const long frame = world_.frameCount();
    for (auto it = tasks_.begin(); it != tasks_.end();) {
        // With completionFrames_ 3, a task started in frame 10 is due in frame 13, finished or
        // not; the join below then waits for it.
        bool due = it->completeAt > 0 ? frame >= it->completeAt : it->finished->load();
        if (!due) {
            ++it;
            continue;
        }
        // Must precede the erase: destroying or overwriting a joinable std::thread terminates the
        // process.
        if (it->thread.joinable()) it->thread.join();
        it->op->failed = it->failed->load();
        it->op->progress = 1;
        it->op->done = true;
        it = tasks_.erase(it);
    }
}

}  // namespace eng
