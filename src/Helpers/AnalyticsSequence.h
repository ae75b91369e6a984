// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Helpers {

// Reports a user's way through ordered steps, each step once and only after the one before it,
// across runs: the last reported step's index is kept in the settings under `key`. The events
// go to the platform's analytics sink, which keeps them on the machine.
class AnalyticsSequence {
public:
    AnalyticsSequence(std::string eventName, std::string key);

    void setEvents(std::vector<std::string> events) { this->events = std::move(events); }
    // Every step of that name, in order; a name not in the list does nothing.
    void saveNextEvent(const std::string& state);
    // Only the step right after the last reported one; anything else is ignored.
    void saveNextEvent(int16_t state);
    int16_t lastReported() const { return state; }

private:
    std::string eventName;
    std::string key;
    std::vector<std::string> events;
    int16_t state = -1;
};

}  // namespace Helpers
