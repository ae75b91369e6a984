// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "Model/JsonShape.h"

#include <algorithm>

namespace Model::JsonShape {

// Checks JSON values while reading them and builds the path, such as "a.b[1]", that its exceptions
// name; callers extend the path with at() as they descend, and an empty path stands for the
// document itself.
std::string at(const std::string& where, const char* key) { return where.empty() ? key : where + "." + key; }

std::string at(const std::string& where, size_t index) { return where + "[" + std::to_string(index) + "]"; }

const nlohmann::json& member(const nlohmann::json& object, const char* key, const std::string& where) {
    if (!object.is_object()) throw JsonShapeError((where.empty() ? "the document" : where) + ": expected an object");
    auto it = object.find(key);
    if (it == object.end()) throw JsonShapeError(at(where, key) + ": missing");
    return *it;
}

std::string string(const nlohmann::json& value, const std::string& where) {
    if (!value.is_string()) throw JsonShapeError(where + ": expected a string");
    return value.get<std::string>();
}

std::string label(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) return {};
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string place(const std::string& text, size_t byteOffset) {
    size_t end = std::min(byteOffset, text.size());
    size_t line = 1 + static_cast<size_t>(std::count(text.begin(), text.begin() + static_cast<ptrdiff_t>(end), '\n'));
    // At offset 0, end - 1 would wrap around and rfind would search the whole text.
    size_t lineStart = end == 0 ? std::string::npos : text.rfind('\n', end - 1);
    size_t column = lineStart == std::string::npos ? end : end - lineStart - 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column + 1);
}

}  // namespace Model::JsonShape
