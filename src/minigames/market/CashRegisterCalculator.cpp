// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "minigames/market/CashRegisterCalculator.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/core/NumberText.h"

namespace {

constexpr float MAX_RESULT = 999;
constexpr float MIN_RESULT = 0.01f;
// A typed integer part above this takes no more digits: 999 is the largest number to type.
constexpr float MAX_TYPED_BEFORE_DIGIT = 99;
// A result with a larger fraction than this is shown with two decimals: 10 / 4 reads $2.50, while
// 10 / 5 reads $2.
constexpr float CENTS_THRESHOLD = 0.001f;

// Adds one to a string of decimal digits.
void incrementDigits(std::string& digits) {
    // The carry runs from the right: 1299 becomes 1300, and 999 turns into 000 and gets a 1 in
    // front.
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

}  // namespace

void CashRegisterCalculator::show(std::string text) {
    display_ = std::move(text);
    ++displayWrites_;
}

// What the display holds becomes the first operand. In 12 + 5 this runs when 5 is pressed, leaving
// 12 in lastValue_ and 0 to type into.
void CashRegisterCalculator::startNewOperand() {
    lastValue_ = displayValue_;
    displayValue_ = 0;
    decimalCounter_ = 0;
    isOperation_ = false;
}

bool CashRegisterCalculator::pressKey(int i) {
    if (i < 0 || i > KEY_LAST) return false;
    if (i <= 9) {
        if (isOperation_) startNewOperand();
        pressNumber(i);
    } else if (i == KEY_DECIMAL_POINT) {
        // After an operation the point opens a new number as "$0."; a second point in the same
        // number is ignored but is still a valid key.
        if (isOperation_)
            startNewOperand();
        else if (decimalCounter_ != 0)
            return true;
        decimalCounter_ = 1;
        show(plainForm(displayValue_) + ".");
    } else {
        // Keys 11 to 15 become operations 0 to 4, so equals is None: it completes what is pending
        // and leaves nothing pending.
        pressOperation(static_cast<Operation>(i - KEY_EQUALS));
    }
    return true;
}

void CashRegisterCalculator::pressNumber(int n) {
    // 99 still takes a digit and becomes at most 999; 100 takes none.
    if (displayValue_ > MAX_TYPED_BEFORE_DIGIT) return;
    if (decimalCounter_ == 0) {
        displayValue_ = displayValue_ * 10 + static_cast<float>(n);
        show(plainForm(displayValue_));
        return;
    }
    if (decimalCounter_ > 2) return;
    // Typing 1 . 2 5 adds 0.2 and then 0.05, and the counter goes from 1 to 3, where further
    // digits are refused.
    displayValue_ += static_cast<float>(n) * (decimalCounter_ == 1 ? 0.1f : 0.01f);
    ++decimalCounter_;
    // A first decimal 0 stays visible ($12.0) until the second decimal is typed.
    show(plainForm(displayValue_) + (n == 0 && decimalCounter_ == 2 ? ".0" : ""));
}

void CashRegisterCalculator::setNumber(float n) {
    decimalCounter_ = 0;
    isOperation_ = false;
    // The old display value becomes the first operand, so the next pressOperation combines the
    // two.
    lastValue_ = displayValue_;
    displayValue_ = n;
    show(plainForm(displayValue_));
}

void CashRegisterCalculator::pressOperation(Operation operation) {
    // A first operand of 0 computes nothing: the pending operation vanishes.
    if (lastValue_ > 0) {
        // The operation computed is the one pressed earlier; the new one is stored afterwards. In
        // 12 + 5 - the minus key yields 17 and then waits for its own second operand.
        float result = doOperation(actualOperation_);
        displayValue_ = result;
        if (result - std::floor(result) > CENTS_THRESHOLD) {
            std::string cents = twoDecimals(result);
            show("$" + cents);
            // The rounded text is read back, so later sums use what the display shows: 10 / 3 goes
            // on as 3.33.
            eng::parseFloat(cents, displayValue_);
        } else {
            show(plainForm(result));
        }
        // Zero marks the first operand as used up, so pressing an operation key again computes
        // nothing.
        lastValue_ = 0;
    }
    actualOperation_ = operation;
    isOperation_ = true;
}

float CashRegisterCalculator::doOperation(Operation operation) const {
    float result = 0;
    switch (operation) {
        case Operation::Addition: result = lastValue_ + displayValue_; break;
        case Operation::Subtraction: result = std::max(0.0f, lastValue_ - displayValue_); break;
        case Operation::Multiplication: result = lastValue_ * displayValue_; break;
        case Operation::Division: result = lastValue_ == 0 || displayValue_ == 0 ? 0 : lastValue_ / displayValue_; break;
        default: result = 0; break;
    }
    // 500 * 2 is cut to 999, and 0.01 / 4 becomes 0.
    if (result > MAX_RESULT) result = MAX_RESULT;
    if (result < MIN_RESULT) result = 0;
    return result;
}

void CashRegisterCalculator::reset() {
    actualOperation_ = Operation::None;
    decimalCounter_ = 0;
    displayValue_ = 0;
    lastValue_ = 0;
    isOperation_ = false;
    show("$0");
}

std::string CashRegisterCalculator::plainForm(float value) {
    if (value == 0 || !std::isfinite(value)) return "$0";
    std::string out = "$";
    for (char c : eng::formatFloat(value, eng::FloatStyle::General, 7)) out += c == 'e' ? 'E' : c;
    return out;
}

std::string CashRegisterCalculator::twoDecimals(float value) {
    if (!std::isfinite(value)) return "0.00";
    // Rounds the number as written with 7 significant digits, so 2.675 gives 2.68 although its
    // nearest float lies a hair below.
    std::string sci = eng::formatFloat(std::fabs(value), eng::FloatStyle::Scientific, 6);  // d.dddddde+XX
    size_t e = sci.find('e');
    // The digits without their point: 12.5 is written 1.250000e+01 and gives 1250000 with exponent
    // 1.
    std::string digits = sci.substr(0, 1) + sci.substr(2, e - 2);
    int exponent = 0;
    const char* expBegin = sci.data() + e + 1 + (sci[e + 1] == '+' ? 1 : 0);
    std::from_chars(expBegin, sci.data() + sci.size(), exponent);
    int point = exponent + 1;  // digits before the decimal point
    std::string integer, fraction;
    // Small numbers need zeros in front: 0.05 has exponent -2, so point is -1 and the fraction
    // starts with 05.
    if (point <= 0) {
        integer = "0";
        fraction = std::string(static_cast<size_t>(-point), '0') + digits;
    } else if (static_cast<size_t>(point) >= digits.size()) {
        integer = digits + std::string(static_cast<size_t>(point) - digits.size(), '0');
    } else {
        integer = digits.substr(0, static_cast<size_t>(point));
        fraction = digits.substr(static_cast<size_t>(point));
    }
    // Two digits are kept and the third decides the rounding, so there must be three.
    if (fraction.size() < 3) fraction.resize(3, '0');
    std::string cents = integer + fraction.substr(0, 2);
    // For 2.675 the cents are 267 and the third decimal 5 makes them 268. With 9.999 the carry
    // lengthens 999 to 1000, which reads 10.00.
    if (fraction[2] >= '5') incrementDigits(cents);
    std::string out = cents.substr(0, cents.size() - 2) + "." + cents.substr(cents.size() - 2);
    // A negative value that rounds to nothing gets no minus sign.
    bool zero = cents.find_first_not_of('0') == std::string::npos;
    return value < 0 && !zero ? "-" + out : out;
}
