// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <string>

// The toy register's calculator: the keys, the two operands, the pending operation and what the
// display shows. A plain value: the checkout owns one and shows its display text, and tests use
// it on its own. Results stay within 0..999; below a cent they read 0.
class CashRegisterCalculator {
public:
    enum class Operation : int { None = 0, Addition = 1, Subtraction = 2, Multiplication = 3, Division = 4 };

    // Keys 0-9 digits, 10 decimal point, 11 equals, 12 plus, 13 minus, 14 times, 15 divide.
    static constexpr int KEY_DECIMAL_POINT = 10;
    static constexpr int KEY_EQUALS = 11;
    static constexpr int KEY_LAST = 15;

    // A key of the keypad; false (and nothing changes) for a number that is no key.
    bool pressKey(int i);
    void pressNumber(int n);
    // Puts a number on the display as the next operand, as a scan or a payment does.
    void setNumber(float n);
    // Completes the pending operation (when the first operand is above 0) and waits for the next.
    void pressOperation(Operation operation);
    float doOperation(Operation operation) const;
    void reset();

    float displayValue() const { return displayValue_; }
    float lastValue() const { return lastValue_; }
    Operation operation() const { return actualOperation_; }
    // The display's text, and a count that grows each time the display is written.
    const std::string& display() const { return display_; }
    int displayWrites() const { return displayWrites_; }

    // "$" and the value with at most 7 significant digits: $12, $12.5, $0.
    static std::string plainForm(float value);
    // At least one integer digit and exactly two decimals, half away from zero: 3.33, 0.50.
    static std::string twoDecimals(float value);

private:
    void startNewOperand();
    void show(std::string text);

    Operation actualOperation_ = Operation::None;
    float displayValue_ = 0;
    float lastValue_ = 0;
    // 0 integer part; 1 point pressed, no decimal yet; 2 one decimal; 3 two decimals (full).
    int decimalCounter_ = 0;
    bool isOperation_ = false;
    std::string display_ = "$0";
    int displayWrites_ = 0;
};
