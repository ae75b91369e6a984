// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/scene/FieldValue.h"

// Codecs read scene values through FieldValue; what is not there reads as null, never as a crash.
TEST(FieldValueTest, ReadsTheDocumentAndMissingPartsReadAsNull) {
    auto doc = nlohmann::json::parse(R"({"time": 0.5, "count": 3, "name": "x", "list": [1, true, null], "big": 7})");
    eng::FieldValue v(&doc);
    EXPECT_TRUE(v.is_object());
    EXPECT_EQ(v.size(), 5u);
    EXPECT_FLOAT_EQ(v["time"].get<float>(), 0.5f);
    EXPECT_TRUE(v["count"].is_number_integer());
    EXPECT_EQ(v["count"].get<int>(), 3);
    // A whole number also reads as a float, so a scene may write 3 for 3.0.
    EXPECT_FLOAT_EQ(v["count"].get<float>(), 3.0f);
    EXPECT_EQ(v["name"].get<std::string>(), "x");
    EXPECT_TRUE(v["list"].is_array());
    EXPECT_TRUE(v["list"][1].get<bool>());
    EXPECT_TRUE(v["list"][2].is_null());
    // Index 2 holds a real null and 3 is past the end; both read alike.
    EXPECT_TRUE(v["list"][3].is_null());
    EXPECT_TRUE(v["list"][-1].is_null());
    EXPECT_TRUE(v["none"].is_null());
    EXPECT_FALSE(v.contains("none"));
    EXPECT_TRUE(v["name"][0].is_null());
    // A string has size 0 here, whatever its text.
    EXPECT_EQ(v["name"].size(), 0u);
    EXPECT_TRUE(eng::FieldValue().is_null());
    EXPECT_THROW(v["name"].get<int>(), std::exception);
}
