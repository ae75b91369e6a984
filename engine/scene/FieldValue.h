// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <cstddef>
#include <string>
#include <type_traits>

namespace eng {

// One value of a scene file, as field codecs read it: null, a boolean, a number, a string, a
// list or an object. It only looks at the loader's document (which must outlive it), so the file
// format stays inside the loader; the names follow the usual JSON reader's, get<T>() included
// (bool, arithmetic types and std::string, converted as that reader converts them).
class FieldValue {
public:
    // Reads as null.
    FieldValue() = default;
    // The loader wraps its own document node.
    explicit FieldValue(const void* node) : node_(node) {}

    bool is_null() const;
    bool is_boolean() const;
    bool is_number() const;
    bool is_number_integer() const;
    bool is_string() const;
    bool is_array() const;
    bool is_object() const;
    // Elements of a list, members of an object; 0 for anything else.
    size_t size() const;
    bool contains(const std::string& key) const;
    // The element or member; null when there is none.
    FieldValue at(size_t index) const;
    template <class I, std::enable_if_t<std::is_integral_v<I>, int> = 0>
    FieldValue operator[](I index) const {
        if constexpr (std::is_signed_v<I>)
            if (index < 0) return {};
        return at(static_cast<size_t>(index));
    }
    FieldValue operator[](const std::string& key) const;
    FieldValue operator[](const char* key) const { return (*this)[std::string(key)]; }
    // The value as T; throws (a std::exception) when it is of another kind.
    template <class T>
    T get() const;

    const void* node() const { return node_; }

private:
    const void* node_ = nullptr;
};

}  // namespace eng
