// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/TrackEntry.h"

namespace eng {

class Skeleton;

// Which animations play on which tracks. Tracks are applied in order, so a higher track
// overrides what a lower one keys. A finished non-looping entry holds its last pose.
class AnimationState {
public:
    using Listener = std::function<void(TrackEntry&)>;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    // Replaces what plays on `track` at once; the replaced entry does not complete. An unknown
    // name logs a warning, leaves the track as it was and gives null.
    TrackEntryPtr setAnimation(int track, const std::string& name, bool loop);
    // Queues after the track's last entry, `delay` seconds after that one's end (after one play
    // when it loops); on an empty track it starts `delay` seconds from now.
    TrackEntryPtr addAnimation(int track, const std::string& name, bool loop, float delay = 0);
    void clearTrack(int track);
    void clearTracks();
    TrackEntryPtr current(int track) const;
    int trackCount() const { return static_cast<int>(tracks_.size()); }

    // Called for every completion on any track with the entry that finished. Returns an id for
    // removeCompleteListener.
    int addCompleteListener(Listener fn);
    void removeCompleteListener(int id);

    // Moves every track on by dt seconds and raises the completions that fall in that time.
    void update(float dt);
    // Poses the skeleton from its setup pose with every playing track.
    void apply(Skeleton& skeleton) const;

private:
    struct Track {
        TrackEntryPtr current;
        std::deque<TrackEntryPtr> queue;
    };

    TrackEntryPtr makeEntry(int track, const std::string& name, bool loop, const char* operation);
    Track& trackAt(int track);
    void updateTrack(int index, float dt);
    // False when a listener replaced or cleared the entry.
    bool raiseCompletions(int index, const TrackEntryPtr& entry);
    void startQueued(int index);
    bool stillCurrent(int index, const TrackEntryPtr& entry) const;

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Track> tracks_;
    std::vector<std::pair<int, Listener>> listeners_;
    int nextListenerId_ = 1;
};

}  // namespace eng
