// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/skeleton/Animation.h"

namespace eng {

// One animation played on a track. Shared, so code may keep it and read how far it is.
class TrackEntry {
public:
    std::string animationName;
    bool loop = false;
    int track = 0;
    // Seconds since it began playing; negative while a queued entry waits for its delay.
    float time = 0;
    float timeScale = 1;
    // Called when this entry finishes a play (every loop of a looping entry), before the state's
    // listeners.
    std::function<void(TrackEntry&)> onComplete;

    std::shared_ptr<const Animation> animation;
    float startAt = 0;    // a queued entry starts once the entry before it reaches this time
    int completions = 0;  // plays finished so far

    float duration() const { return animation ? animation->duration : 0; }
    // Where in the animation it is: wrapped when looping, held at the end otherwise.
    float animationTime() const;
    bool isComplete() const { return !loop && completions > 0; }
};

using TrackEntryPtr = std::shared_ptr<TrackEntry>;

}  // namespace eng
