// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace Model {

// A JSON table that does not have the expected shape; `what()` names the place, e.g.
// "laguages[1].stringsGroups[0].strings: expected a list".
class JsonShapeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Small readers that check the shape of a table as they go and say where it is wrong.
namespace JsonShape {

const nlohmann::json& member(const nlohmann::json& object, const char* key, const std::string& where);
std::string string(const nlohmann::json& value, const std::string& where);
// An optional free label: read when it is a string, empty otherwise.
std::string label(const nlohmann::json& object, const char* key);
std::string at(const std::string& where, const char* key);
std::string at(const std::string& where, size_t index);
// Line and column of a byte offset, for parse errors.
std::string place(const std::string& text, size_t byteOffset);

template <class T, class ReadElement>
std::vector<T> list(const nlohmann::json& value, const std::string& where, ReadElement readElement) {
    if (!value.is_array()) throw JsonShapeError(where + ": expected a list");
    std::vector<T> out;
    out.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) out.push_back(readElement(value[i], at(where, i)));
    return out;
}

// The reader of a group of the localized tables: its "nameID" and the strings under `listKey`,
// into `Group` (a group of strings, or of sounds' paths).
template <class Group>
auto group(const char* listKey, std::vector<std::string> Group::*strings) {
    return [listKey, strings](const nlohmann::json& j, const std::string& where) {
        Group g;
        g.nameID = string(member(j, "nameID", where), at(where, "nameID"));
        g.*strings = list<std::string>(member(j, listKey, where), at(where, listKey), string);
        return g;
    };
}

}  // namespace JsonShape
}  // namespace Model
