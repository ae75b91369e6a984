// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Helpers/AnalyticsSequence.h"
#include "TestWorld.h"
#include "engine/platform/Analytics.h"

namespace fs = std::filesystem;

// Plays one step sequence through two runs that share a data folder and checks that each step goes
// out once, in list order. The first TestWorld is gone before the second starts, so the progress
// and the event file must come back from disk. Steps asked for out of turn, twice or under an
// unknown name must leave no event.
TEST(AnalyticsSequenceTest, StepsAreSentOnceInOrderAcrossRestarts) {
    // The process id keeps test programs running at the same time out of each other's folder.
    // Leftovers are removed first, because stored progress would make the first run skip steps.
    fs::path dir = fs::temp_directory_path() / ("toyshop-analytics-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    auto options = TestWorld::screen(1920, 1080);
    options.dataDir = dir.string();
    std::vector<std::string> sent;
    {
        TestWorld tw(options);
        Helpers::AnalyticsSequence steps("tutorial", "tutorial_step");
        steps.setEvents({"A", "B", "C"});
        // B comes before its turn and is dropped, A goes out, the second A is a repeat, and then B
        // goes out.
        steps.saveNextEvent("B");
        steps.saveNextEvent("A");
        steps.saveNextEvent("A");
        steps.saveNextEvent("B");
        steps.saveNextEvent("nothing");
        steps.saveNextEvent(int16_t{7});
        for (auto& e : static_cast<eng::LocalAnalytics&>(tw.platform.analytics()).events()) {
            EXPECT_EQ(e.name, "tutorial");
            EXPECT_EQ(e.parameter, "tutorial_step");
            sent.push_back(e.value);
        }
        // The stored value is the zero-based index of the last step sent: A is 0, B is 1.
        EXPECT_EQ(tw.platform.settings().get("tutorial_step"), 1);
    }
    EXPECT_EQ(sent, (std::vector<std::string>{"A", "B"}));
    {
        TestWorld tw(options);
        Helpers::AnalyticsSequence steps("tutorial", "tutorial_step");
        steps.setEvents({"A", "B", "C"});
        EXPECT_EQ(steps.lastReported(), 1);
        steps.saveNextEvent("A");
        steps.saveNextEvent("B");
        steps.saveNextEvent("C");
        steps.saveNextEvent("C");
        auto& events = static_cast<eng::LocalAnalytics&>(tw.platform.analytics()).events();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].value, "C");
    }
    // One JSON line per event, kept in the data folder.
    std::ifstream in(dir / "analytics.jsonl");
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    // Two lines from the first run and one from the second: a restart appends to the file and does
    // not replace it.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], R"({"event":"tutorial","parameter":"tutorial_step","value":"C"})");
    fs::remove_all(dir);
}
