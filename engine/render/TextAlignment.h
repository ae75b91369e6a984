// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <string>


#include "engine/scene/Registry.h"

namespace eng {

// Reads text alignments from scene files, given by name or by number, through one loader shared by
// both enums. Each FieldCodec passes its three names and one alias, and the loader casts the index
// of the matching name to the enum. The enumerators must therefore stay in the same order as the
// names, with the middle one at 1.
enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

// Scene files may name an alignment ("center", "bottom") or give its number.
template <class E>
struct NamedEnumCodec {
    static void load(E& dst, const FieldValue& j, LoadContext& ctx, const std::string& field,
                     const char* const (&names)[3], const char* alias) {
        // Accepts 0 to 2 only; 3 or -1 falls through to the error below.
        if (j.is_number_integer() && j.get<int>() >= 0 && j.get<int>() < 3) {
            dst = static_cast<E>(j.get<int>());
            return;
        }
        if (j.is_string()) {
            std::string s = j.get<std::string>();
            for (int i = 0; i < 3; ++i)
                if (s == names[i]) {
                    dst = static_cast<E>(i);
                    return;
                }
            // The alias is a second spelling of the middle value, so "centre" loads as Center, and
            // "center" as Middle for the vertical enum.
            if (s == alias) {
                dst = static_cast<E>(1);
                return;
            }
        }
        // Reached with dst untouched, so a bad value leaves the field as it was.
        ctx.error(field, std::string("expected \"") + names[0] + "\", \"" + names[1] + "\" or \"" + names[2] + "\"");
    }
};

template <>
struct FieldCodec<HorizontalAlignment> {
    static void load(HorizontalAlignment& d, const FieldValue& j, LoadContext& c, const std::string& f) {
        static const char* const names[3] = {"left", "center", "right"};
        NamedEnumCodec<HorizontalAlignment>::load(d, j, c, f, names, "centre");
    }
    static void copy(HorizontalAlignment& d, const HorizontalAlignment& s, CopyContext&) { d = s; }
};

template <>
struct FieldCodec<VerticalAlignment> {
    static void load(VerticalAlignment& d, const FieldValue& j, LoadContext& c, const std::string& f) {
        static const char* const names[3] = {"top", "middle", "bottom"};
        NamedEnumCodec<VerticalAlignment>::load(d, j, c, f, names, "center");
    }
    static void copy(VerticalAlignment& d, const VerticalAlignment& s, CopyContext&) { d = s; }
};

}  // namespace eng
