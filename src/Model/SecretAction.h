// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <functional>
#include <string>
#include <vector>

namespace Model {

// A seven-key code of the parental gate's keypad and what it runs. Each value is a key's digit
// plus one (1 to 10).
class SecretAction {
public:
    static constexpr int SECRET_CODE_LENGTH = 7;
    using SecretActionCallback = std::function<void()>;

    std::vector<int> secretCode = std::vector<int>(SECRET_CODE_LENGTH, 0);
    SecretActionCallback secretActionCallback;

    // "3-9-6-10-2-8-4": seven values 1..10 joined by '-'. False (and out untouched) otherwise.
    static bool parseCode(const std::string& text, std::vector<int>& out);
};

}  // namespace Model
