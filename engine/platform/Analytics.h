// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <string>
#include <vector>

namespace eng {

// Where usage-analytics events go. A children's game sends nothing anywhere: the shipped sink
// keeps the events on the machine.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void customEvent(const std::string& name, const std::string& parameter, const std::string& value) = 0;
};

// Appends one JSON line per event to a file ({"event":..., "parameter":..., "value":...});
// with no file, only remembers them. Never touches the network. A file that cannot be added to
// (a named pipe planted there, a full disk) is said once and the game goes on.
class LocalAnalytics : public AnalyticsSink {
public:
    struct Event {
        std::string name, parameter, value;
    };
    explicit LocalAnalytics(std::string filePath = {}) : path_(std::move(filePath)) {}
    void customEvent(const std::string& name, const std::string& parameter, const std::string& value) override;
    const std::vector<Event>& events() const { return events_; }
    const std::string& filePath() const { return path_; }

private:
    std::string path_;
    std::vector<Event> events_;
    bool warned_ = false;
};

}  // namespace eng
