// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <string>

namespace eng {

struct Font {
    std::string name;
    std::string file;
};

}  // namespace eng
