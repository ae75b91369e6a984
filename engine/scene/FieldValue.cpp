// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/scene/FieldValue.h"

#include <nlohmann/json.hpp>

namespace eng {

namespace {
// Answers every FieldValue query from the nlohmann::json node it points at. Each method goes
// through json(), which swaps a null pointer for one shared null node, so a missing value behaves
// as a JSON null. Children come back as pointers into the same document, so chained lookups copy
// no JSON and a failed step just gives null again.
const nlohmann::json& nullNode() {
    static const nlohmann::json null;
    return null;
}
// The cast is unchecked, so a non-null node must really point at an nlohmann::json.
const nlohmann::json& json(const void* node) {
    return node ? *static_cast<const nlohmann::json*>(node) : nullNode();
}
}  // namespace

bool FieldValue::is_null() const { return json(node_).is_null(); }
bool FieldValue::is_boolean() const { return json(node_).is_boolean(); }
bool FieldValue::is_number() const { return json(node_).is_number(); }
bool FieldValue::is_number_integer() const { return json(node_).is_number_integer(); }
bool FieldValue::is_string() const { return json(node_).is_string(); }
bool FieldValue::is_array() const { return json(node_).is_array(); }
bool FieldValue::is_object() const { return json(node_).is_object(); }

size_t FieldValue::size() const {
    const auto& j = json(node_);
    // The library gives a string or a number size 1, so the kind is tested first.
    return j.is_array() || j.is_object() ? j.size() : 0;
}

bool FieldValue::contains(const std::string& key) const {
    const auto& j = json(node_);
    return j.is_object() && j.contains(key);
}

FieldValue FieldValue::at(size_t index) const {
    const auto& j = json(node_);
    // The bound is tested here because the library's const index operator does not check it.
    return j.is_array() && index < j.size() ? FieldValue(&j[index]) : FieldValue();
}

FieldValue FieldValue::operator[](const std::string& key) const {
    const auto& j = json(node_);
    if (!j.is_object()) return {};
    auto it = j.find(key);
    return it == j.end() ? FieldValue() : FieldValue(&*it);
}

template <class T>
T FieldValue::get() const {
    return json(node_).get<T>();
}

// The template's body is only in this file, so a T missing from this list compiles elsewhere but
// fails to link.
template bool FieldValue::get<bool>() const;
template signed char FieldValue::get<signed char>() const;
template unsigned char FieldValue::get<unsigned char>() const;
template short FieldValue::get<short>() const;
template unsigned short FieldValue::get<unsigned short>() const;
template int FieldValue::get<int>() const;
template unsigned FieldValue::get<unsigned>() const;
template long FieldValue::get<long>() const;
template unsigned long FieldValue::get<unsigned long>() const;
template long long FieldValue::get<long long>() const;
template unsigned long long FieldValue::get<unsigned long long>() const;
template float FieldValue::get<float>() const;
template double FieldValue::get<double>() const;
template std::string FieldValue::get<std::string>() const;

}  // namespace eng
