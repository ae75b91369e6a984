// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/skeleton/Skeleton.h"

namespace eng {

// Plays animations on numbered tracks, each with a current entry and a queue of entries to follow.
// An update moves the current entry's time on, reports finished plays and then lets the first
// queued entry take over; apply turns the resulting times into a pose. Entries are shared with the
// caller, so a changed time scale counts from the next update. Callbacks can change the tracks in
// the middle of an update, so tracks are looked up again by index afterwards.
AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

TrackEntryPtr AnimationState::makeEntry(int track, const std::string& name, bool loop, const char* operation) {
    if (track < 0) {
        Log::warning("skeleton " + data_->name + ": " + operation + "(" + name + "): no track " + std::to_string(track));
        return nullptr;
    }
    auto animation = data_->findAnimation(name);
    if (!animation) {
        Log::warning("skeleton " + data_->name + ": " + operation + ": no animation named " + name);
        return nullptr;
    }
    auto entry = std::make_shared<TrackEntry>();
    entry->animationName = name;
    entry->loop = loop;
    entry->track = track;
    entry->animation = std::move(animation);
    return entry;
}

AnimationState::Track& AnimationState::trackAt(int track) {
    // Growing can move the tracks, so a reference from an earlier call must not be kept. Opening
    // track 3 first also creates empty tracks 0 to 2.
    if (track >= static_cast<int>(tracks_.size())) tracks_.resize(track + 1);
    return tracks_[track];
}

TrackEntryPtr AnimationState::setAnimation(int track, const std::string& name, bool loop) {
    // The entry is made before the track is touched, so a failure neither opens a track nor clears
    // a queue.
    auto entry = makeEntry(track, name, loop, "setAnimation");
    if (!entry) return nullptr;
    Track& t = trackAt(track);
    t.queue.clear();
    t.current = entry;
    return entry;
}

TrackEntryPtr AnimationState::addAnimation(int track, const std::string& name, bool loop, float delay) {
    auto entry = makeEntry(track, name, loop, "addAnimation");
    if (!entry) return nullptr;
    Track& t = trackAt(track);
    if (!t.current) {
        // A delay of 2 starts at -2 and counts up at the entry's time scale; below 0 the entry
        // neither completes nor poses.
        entry->time = -delay;
        t.current = entry;
        return entry;
    }
    const TrackEntry& previous = t.queue.empty() ? *t.current : *t.queue.back();
    float end = previous.duration();
    // A 2 second loop at time 5 ends at (floor(2.5) + 1) * 2 = 6; a non-looping one of that length
    // gives 5. A queued predecessor has not started, so its plain duration serves.
    if (t.queue.empty()) {
        // The current entry ends at the end of the loop under way, or now if it already holds
        // its last pose.
        if (previous.loop && end > 0) end = (std::floor(previous.time / end) + 1) * end;
        else end = std::max(end, previous.time);
    }
    // Measured on the predecessor's own time, so that entry's time scale also moves the handover.
    // A negative delay overlaps its end, but not past its start.
    entry->startAt = std::max(0.0f, end + delay);
    t.queue.push_back(entry);
    return entry;
}

void AnimationState::clearTrack(int track) {
    if (track >= 0 && track < static_cast<int>(tracks_.size())) tracks_[track] = Track{};
}

void AnimationState::clearTracks() { tracks_.clear(); }

TrackEntryPtr AnimationState::current(int track) const {
    if (track < 0 || track >= static_cast<int>(tracks_.size())) return nullptr;
    return tracks_[track].current;
}

int AnimationState::addCompleteListener(Listener fn) {
    // Ids count up and are not reused, so removing an old id cannot hit a newer listener.
    int id = nextListenerId_++;
    listeners_.emplace_back(id, std::move(fn));
    return id;
}

void AnimationState::removeCompleteListener(int id) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [id](auto& l) { return l.first == id; }),
                     listeners_.end());
}

void AnimationState::update(float dt) {
    // Tracks a listener opens during this update start moving next frame.
    int n = trackCount();
    // The count is read again on each turn because a listener may clear the tracks.
    for (int i = 0; i < n && i < trackCount(); ++i) updateTrack(i, dt);
}

void AnimationState::updateTrack(int index, float dt) {
    // This shared copy keeps the entry alive when a callback replaces it.
    TrackEntryPtr entry = tracks_[index].current;
    if (!entry) return;
    entry->time += dt * entry->timeScale;
    if (entry->time < 0) return;
    // Completions come before the handover, so an outgoing entry still reports its last play.
    if (raiseCompletions(index, entry)) startQueued(index);
}

bool AnimationState::raiseCompletions(int index, const TrackEntryPtr& entry) {
    float d = entry->duration();
    int due;
    // With no length to divide by, a looping entry completes once per update and a non-looping one
    // once in all.
    if (d <= 0) due = entry->loop ? entry->completions + 1 : 1;
    else if (entry->loop) due = static_cast<int>(std::floor(entry->time / d));
    else due = entry->time >= d ? 1 : 0;
    // A 1 second loop that moves from 0.9 to 3.2 has 3 plays due and reports them one at a time.
    while (entry->completions < due) {
        ++entry->completions;
        // Callbacks may change the tracks and the listener list; every listener still hears of
        // this completion, but later loops are dropped once the entry is replaced.
        if (auto fn = entry->onComplete) fn(*entry);
        // Iterates over a copy, since a callback that adds or removes listeners would invalidate
        // the iterators.
        auto listeners = listeners_;
        for (auto& l : listeners) l.second(*entry);
        if (!stillCurrent(index, entry)) return false;
    }
    return true;
}

void AnimationState::startQueued(int index) {
    Track& t = tracks_[index];
    if (!t.current || t.queue.empty()) return;
    TrackEntryPtr next = t.queue.front();
    if (t.current->time < next->startAt) return;
    t.queue.pop_front();
    // The time past the handover carries over: at 2.1 with startAt 2.0, the next entry begins at
    // 0.1 and no time is lost.
    next->time = t.current->time - next->startAt;
    t.current = next;
}

bool AnimationState::stillCurrent(int index, const TrackEntryPtr& entry) const {
    return index < trackCount() && tracks_[index].current == entry;
}

void AnimationState::apply(Skeleton& skeleton) const {
    // Without this reset, bones keyed by an earlier animation would keep their last pose.
    skeleton.setToSetupPose();
    for (const Track& t : tracks_)
        if (t.current && t.current->time >= 0 && t.current->animation)
            t.current->animation->apply(skeleton, t.current->animationTime());
}

}  // namespace eng
