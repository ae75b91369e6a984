/*
 * Describes a font with two strings, its name and its file.
 */
#pragma once
#include <string>

namespace eng {

struct Font {
    std::string name;
    std::string file;
};

}  // namespace eng
