#include "minigames/market/GameControllerMarket.h"

#include <algorithm>
#include <charconv>
#include <cmath>

TOYSHOP_REGISTER(GameControllerMarket)

namespace {

constexpr float MAX_RESULT = 999;
constexpr float MIN_RESULT = 0.01f;
// A typed integer part above this takes no more digits: 999 is the largest number to type.
constexpr float MAX_TYPED_BEFORE_DIGIT = 99;
constexpr float CENTS_THRESHOLD = 0.001f;
constexpr int KEY_DECIMAL_POINT = 10;
constexpr int KEY_EQUALS = 11;
constexpr int KEY_LAST = 15;

// Adds one to a string of decimal digits.
void incrementDigits(std::string& digits) {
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

void GameControllerMarket::describe(eng::Fields<GameControllerMarket>& f) {
    MinigameBaseController::describe(f);
    f("audioSourceKey", &GameControllerMarket::audioSourceKey);
    f("textDisplay", &GameControllerMarket::textDisplay);
    f("gameObjectCashBox", &GameControllerMarket::gameObjectCashBox);
    f("gameObjectCreditCard", &GameControllerMarket::gameObjectCreditCard);
    f("scanner", &GameControllerMarket::scanner);
    f("clothes", &GameControllerMarket::clothes);
    f("pricesClothes", &GameControllerMarket::pricesClothes);
    f("itemsParent", &GameControllerMarket::itemsParent);
    f("handTuto", &GameControllerMarket::handTuto);
    f("wallet", &GameControllerMarket::wallet);
    f("shoppingBag", &GameControllerMarket::shoppingBag);
    f("spriteRendererBill", &GameControllerMarket::spriteRendererBill);
    f("spriteRendererCoin", &GameControllerMarket::spriteRendererCoin);
    f("camera", &GameControllerMarket::camera);
    f("spritesBills", &GameControllerMarket::spritesBills);
    f("fadeTransition", &GameControllerMarket::fadeTransition);
    f("audioClipOpenCashRegister", &GameControllerMarket::audioClipOpenCashRegister);
    f("audioClipCloseCashRegister", &GameControllerMarket::audioClipCloseCashRegister);
    f("audioClipTransition", &GameControllerMarket::audioClipTransition);
    f("audioClipPickScanner", &GameControllerMarket::audioClipPickScanner);
    f("audioClipBackScanner", &GameControllerMarket::audioClipBackScanner);
    f("audioClipSlide", &GameControllerMarket::audioClipSlide);
    f("audioClipTakeBill", &GameControllerMarket::audioClipTakeBill);
    f("audioClipDepositBill", &GameControllerMarket::audioClipDepositBill);
    f("audioClipDropBill", &GameControllerMarket::audioClipDropBill);
    f("clothesPriceSound", &GameControllerMarket::clothesPriceSound);
    f("audioSourceMotorBand", &GameControllerMarket::audioSourceMotorBand);
    f("audioSourceSecond", &GameControllerMarket::audioSourceSecond);
    f("audioSourceThird", &GameControllerMarket::audioSourceThird);
    f("audioSourceVoice", &GameControllerMarket::audioSourceVoice);
    f.op("pressKey", &GameControllerMarket::pressKey);
    f.op("resetCashRegister", &GameControllerMarket::resetCashRegister);
}

void GameControllerMarket::Init() {
    setActive(true);
    originalValue = 0;
    resetCashRegister();
}

void GameControllerMarket::Exit() { setActive(false); }

void GameControllerMarket::show(const std::string& text) {
    if (textDisplay) textDisplay->setText(text);
}

void GameControllerMarket::startNewOperand() {
    lastValue = displayValue;
    displayValue = 0;
    decimalCounter = 0;
    isOperation = false;
}

void GameControllerMarket::pressKey(int i) {
    if (audioSourceKey) audioSourceKey->play();
    // The child cannot type while the drawer stands open; it can while the drawer moves.
    if (boxIsOpen && !boxIsOping) return;
    if (i < 0 || i > KEY_LAST) {
        eng::Log::warning(gameObject()->path() + ": GameControllerMarket.pressKey(" + std::to_string(i) +
                          "): no such key");
        return;
    }
    if (i <= 9) {
        if (isOperation) startNewOperand();
        pressNumber(i);
    } else if (i == KEY_DECIMAL_POINT) {
        if (isOperation)
            startNewOperand();
        else if (decimalCounter != 0)
            return;
        decimalCounter = 1;
        show(plainForm(displayValue) + ".");
    } else {
        pressOperation(static_cast<Operation>(i - KEY_EQUALS));
    }
}

void GameControllerMarket::pressNumber(int n) {
    if (displayValue > MAX_TYPED_BEFORE_DIGIT) return;
    if (decimalCounter == 0) {
        displayValue = displayValue * 10 + static_cast<float>(n);
        show(plainForm(displayValue));
        return;
    }
    if (decimalCounter > 2) return;
    displayValue += static_cast<float>(n) * (decimalCounter == 1 ? 0.1f : 0.01f);
    ++decimalCounter;
    // A first decimal 0 stays visible ($12.0) until the second decimal is typed.
    show(plainForm(displayValue) + (n == 0 && decimalCounter == 2 ? ".0" : ""));
}

void GameControllerMarket::setNumber(float n) {
    decimalCounter = 0;
    isOperation = false;
    lastValue = displayValue;
    displayValue = n;
    show(plainForm(displayValue));
}

void GameControllerMarket::pressOperation(Operation operation) {
    // A first operand of 0 computes nothing: the pending operation vanishes.
    if (lastValue > 0) {
        float result = doOperation(actualOperation);
        displayValue = result;
        if (result - std::floor(result) > CENTS_THRESHOLD) {
            std::string cents = twoDecimals(result);
            show("$" + cents);
            std::from_chars(cents.data(), cents.data() + cents.size(), displayValue);
        } else {
            show(plainForm(result));
        }
        lastValue = 0;
    }
    actualOperation = operation;
    isOperation = true;
}

float GameControllerMarket::doOperation(Operation operation) const {
    float result = 0;
    switch (operation) {
        case Operation::Addition: result = lastValue + displayValue; break;
        case Operation::Subtraction: result = std::max(0.0f, lastValue - displayValue); break;
        case Operation::Multiplication: result = lastValue * displayValue; break;
        case Operation::Division: result = lastValue == 0 || displayValue == 0 ? 0 : lastValue / displayValue; break;
        default: result = 0; break;
    }
    if (result > MAX_RESULT) result = MAX_RESULT;
    if (result < MIN_RESULT) result = 0;
    return result;
}

void GameControllerMarket::resetCashRegister() {
    actualOperation = Operation::None;
    decimalCounter = 0;
    displayValue = 0;
    lastValue = 0;
    isOperation = false;
    show("$0");
}

std::string GameControllerMarket::plainForm(float value) {
    if (value == 0 || !std::isfinite(value)) return "$0";
    char buf[32];
    auto end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 7).ptr;
    std::string out = "$";
    for (char* c = buf; c != end; ++c) out += *c == 'e' ? 'E' : *c;
    return out;
}

std::string GameControllerMarket::twoDecimals(float value) {
    if (!std::isfinite(value)) return "0.00";
    // Rounds the number as written with 7 significant digits, so 2.675 gives 2.68 although its
    // nearest float lies a hair below.
    char buf[32];
    auto end = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 6).ptr;
    std::string sci(buf, end);  // d.dddddde+XX
    size_t e = sci.find('e');
    std::string digits = sci.substr(0, 1) + sci.substr(2, e - 2);
    int exponent = 0;
    const char* expBegin = sci.data() + e + 1 + (sci[e + 1] == '+' ? 1 : 0);
    std::from_chars(expBegin, sci.data() + sci.size(), exponent);
    int point = exponent + 1;  // digits before the decimal point
    std::string integer, fraction;
    if (point <= 0) {
        integer = "0";
        fraction = std::string(static_cast<size_t>(-point), '0') + digits;
    } else if (static_cast<size_t>(point) >= digits.size()) {
        integer = digits + std::string(static_cast<size_t>(point) - digits.size(), '0');
    } else {
        integer = digits.substr(0, static_cast<size_t>(point));
        fraction = digits.substr(static_cast<size_t>(point));
    }
    if (fraction.size() < 3) fraction.resize(3, '0');
    std::string cents = integer + fraction.substr(0, 2);
    if (fraction[2] >= '5') incrementDigits(cents);
    std::string out = cents.substr(0, cents.size() - 2) + "." + cents.substr(cents.size() - 2);
    bool zero = cents.find_first_not_of('0') == std::string::npos;
    return value < 0 && !zero ? "-" + out : out;
}
