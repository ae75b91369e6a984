// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Helpers/TextPager.h"

TEST(TextPagerTest, WrapsAtSpacesKeepsParagraphsAndCountsCharactersNotBytes) {
    using Helpers::TextPager;
    EXPECT_EQ(TextPager::wrap("one two three four", 9), (std::vector<std::string>{"one two", "three", "four"}));
    EXPECT_EQ(TextPager::wrap("first\n\nsecond", 20), (std::vector<std::string>{"first", "", "second"}));
    EXPECT_EQ(TextPager::wrap("abcdefghij", 4), (std::vector<std::string>{"abcd", "efgh", "ij"}));  // no space: cut
    EXPECT_EQ(TextPager::wrap("canción ñandú", 7), (std::vector<std::string>{"canción", "ñandú"}));
    EXPECT_EQ(TextPager::wrap("tab\there\r\n", 20), (std::vector<std::string>{"tab here"}));  // controls dropped
    EXPECT_TRUE(TextPager::wrap("", 10).empty());
}

// Lines as wide as a measure allows (here 10 units a character, 1 a space), broken at spaces, a
// word wider than the line cut, and paragraphs kept; a long paragraph costs what its lines cost.
TEST(TextPagerTest, WrapsToAWidthAsMeasured) {
    using Helpers::TextPager;
    int measured = 0;
    auto measure = [&](const std::string& s) {
        ++measured;
        float w = 0;
        for (char c : s) w += c == ' ' ? 1.0f : ((c & 0xC0) != 0x80 ? 10.0f : 0.0f);
        return w;
    };
    EXPECT_EQ(TextPager::wrapToWidth("one two three four", 71, measure),
              (std::vector<std::string>{"one two", "three", "four"}));
    EXPECT_EQ(TextPager::wrapToWidth("one two three four", 91, measure),
              (std::vector<std::string>{"one two", "three four"}));
    EXPECT_EQ(TextPager::wrapToWidth("first\n\nsecond", 100, measure), (std::vector<std::string>{"first", "", "second"}));
    EXPECT_EQ(TextPager::wrapToWidth("abcdefghij", 40, measure), (std::vector<std::string>{"abcd", "efgh", "ij"}));
    EXPECT_EQ(TextPager::wrapToWidth("ñandú ñandú", 50, measure), (std::vector<std::string>{"ñandú", "ñandú"}));
    std::string longParagraph;
    for (int i = 0; i < 5000; ++i) longParagraph += "word ";
    measured = 0;
    auto lines = TextPager::wrapToWidth(longParagraph, 500, measure);
    EXPECT_EQ(lines.size(), 417u);  // twelve words (491 units) a line
    EXPECT_EQ(lines.front(), longParagraph.substr(0, 12 * 5 - 1));
    EXPECT_LT(measured, 40 * static_cast<int>(lines.size()));
}
