// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "Model/SecretAction.h"

#include <sstream>

namespace Model {

// Splits the text at each '-' and collects the values in a local list, so a failure at any part
// leaves out as it was.
bool SecretAction::parseCode(const std::string& text, std::vector<int>& out) {
    std::vector<int> code;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, '-');) {
        if (part.empty() || part.size() > 2 || part.find_first_not_of("0123456789") != std::string::npos) return false;
        int v = std::stoi(part);
        if (v < 1 || v > 10) return false;
        code.push_back(v);
    }
    // getline yields no empty part after a final '-', so "1-2-3-4-5-6-7-" also counts seven values
    // and needs its own test.
    if (static_cast<int>(code.size()) != SECRET_CODE_LENGTH || text.empty() || text.back() == '-') return false;
    out = code;
    return true;
}

}  // namespace Model
