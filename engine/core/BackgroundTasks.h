// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/World.h"
#include "engine/sequence/Sequence.h"

namespace eng {

// Whether work can run on threads of its own: a browser page built without threads has none.
inline constexpr bool WORKER_THREADS =
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    false;
#else
    true;
#endif

// Work that must not hold up the frame (a download): it runs on a thread of its own and its
// operation completes on the main thread, in the input phase of the first frame after it
// finished, so a timed sequence waiting on it resumes there. The work must not touch the
// world or the log; it gets a flag that is set when the world goes away, and should give up
// soon after. A browser page without threads runs the work at once, and its operation still
// completes in the next frame.
//
// The world's end never waits long on work: it sets the flag and waits at most END_WAIT for
// the work to give up; work still running then (a read that blocks, a request that does not
// look at the flag) is left to end on its own thread, and abandoned() counts it. The process
// must then end without running its static destructors, which such work may still be using
// (the app does, with _Exit).
class BackgroundTasks : public WorldService {
public:
    using Work = std::function<void(const std::atomic<bool>& cancel)>;
    static constexpr std::chrono::milliseconds END_WAIT{600};

    explicit BackgroundTasks(World& w) : world_(w) {}
    ~BackgroundTasks() override;
    static BackgroundTasks& of(World& w) { return w.service<BackgroundTasks>(); }

    // Starts the work; its results go wherever the work writes them (read them once the
    // operation is done). A work that throws completes its operation as failed. What the work
    // captures must stay valid while it runs even past the world's end: shared results, not
    // references into the caller.
    Operation run(Work work);
    // The same for work with a purpose ("privacy policy"): while one of that purpose runs, no
    // second starts and its operation is what the caller gets, so repeated asking makes one
    // request at a time.
    Operation run(const std::string& purpose, Work work);
    size_t running() const { return tasks_.size(); }
    size_t running(const std::string& purpose) const;

    // For runs that must repeat exactly (the monkey): each task started from now on completes in
    // the input phase of the `frames`-th frame after the one that started it, that frame waiting
    // for the work when it has not finished, so it completes at the same frame every run. 0 (the
    // default): in the first frame after it finished.
    void setCompletionFrames(int frames) { completionFrames_ = frames; }

    // Work left running by a world's end in this process.
    static int abandoned();

    void onInput(float dt) override;

private:
    struct Task {
        Operation op;
        std::shared_ptr<std::atomic<bool>> finished;
        std::shared_ptr<std::atomic<bool>> failed;
        std::thread thread;
        long completeAt = 0;  // the frame it completes in; 0: once finished
        std::string purpose;
    };
    World& world_;
    std::shared_ptr<std::atomic<bool>> cancel_ = std::make_shared<std::atomic<bool>>(false);
    std::vector<Task> tasks_;
    int completionFrames_ = 0;
};

}  // namespace eng
