// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/core/NumberText.h"

using namespace eng;

// The browser build formats and parses floats with printf and strtof; the desktop build with
// to_chars and from_chars. Both must write and read exactly the same text.

TEST(NumberText, PrintfFormsMatchTheStandardOnesDigitForDigit) {
    std::vector<float> values = {0.0f, -0.0f, 1.0f, 0.1f, 0.3f, 1.1f + 2.2f, 2.675f, 1.005f, 12.05f, 999.0f, 0.0001f,
                                 0.00001f, 1234567.0f, 12345678.0f, 1e30f, 3.4028235e38f, 1.17549435e-38f,
                                 1e-45f, 0.995f, 9.999f, -0.125f};
    // Every cent from $0 to $1000 and a sweep over the exponents, as the register may show them.
    for (int cents = 0; cents <= 100000; cents += 7) values.push_back(static_cast<float>(cents) / 100.0f);
    for (float v = 1e-20f; v < 1e20f; v *= 1.37f) values.push_back(v);
    for (float v : values)
        for (auto [style, precision] : {std::pair{FloatStyle::General, 7}, std::pair{FloatStyle::Scientific, 6},
                                        std::pair{FloatStyle::General, 3}}) {
            std::string expected = formatFloat(v, style, precision);
            ASSERT_EQ(numbertext::formatWithPrintf(v, style, precision), expected) << v;
            float back = -1, backPrintf = -1;
            ASSERT_TRUE(parseFloat(expected, back)) << expected;
            ASSERT_TRUE(numbertext::parseWithStrtof(expected, backPrintf)) << expected;
            EXPECT_EQ(std::memcmp(&back, &backPrintf, sizeof back), 0) << expected;
        }
}

TEST(NumberText, BothParsersRefuseTheSameText) {
    for (const char* text : {"", "+1", " 1", "1 ", "1e", "12.3x", "0x10", "--1", "1..2", "1e99", "1e-50"}) {
        float a = 7, b = 7;
        EXPECT_FALSE(parseFloat(text, a)) << text;
        EXPECT_FALSE(numbertext::parseWithStrtof(text, b)) << text;
        EXPECT_EQ(a, 7);
        EXPECT_EQ(b, 7);
    }
    for (const char* text : {"12.34", "-0.5", "1E5", "1e-3", ".5", "5.", "1e-40", "0"}) {
        float a = 0, b = 0;
        EXPECT_TRUE(parseFloat(text, a)) << text;
        EXPECT_TRUE(numbertext::parseWithStrtof(text, b)) << text;
        EXPECT_EQ(a, b) << text;
    }
}
