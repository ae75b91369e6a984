// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TestWorld.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/TextLabel.h"
#include "minigames/market/CashRegisterCalculator.h"
#include "minigames/market/GameControllerMarket.h"

using eng::GameObject;

using Operation = CashRegisterCalculator::Operation;

// Opens and moves the cash drawer, which only the payment does in the game.
struct GameControllerMarketProbe {
    // The two flags are set separately because the keypad looks at both: keys are ignored only
    // while the drawer is open and no longer moving.
    static void drawer(GameControllerMarket& m, bool open, bool moving) {
        m.boxIsOpen = open;
        m.boxIsOping = moving;
    }
};

namespace {

// Digits, "." and the operator keys = + - * / as the child presses them.
int keyOf(char k) {
    // The digits stand for themselves as 0 to 9 and the other keys follow as 10 to 15. Any other
    // character would end in the default branch and give a number that is no key, so key strings
    // must keep to these.
    switch (k) {
        case '.': return 10;
        case '=': return 11;
        case '+': return 12;
        case '-': return 13;
        case '*': return 14;
        case '/': return 15;
        default: return k - '0';
    }
}

// The calculator alone, as a value: no world, no checkout.
struct CashRegisterCalculatorTest : ::testing::Test {
    CashRegisterCalculator calc;

    void press(const std::string& keys) {
        for (char k : keys) calc.pressKey(keyOf(k));
    }
    // The first operator settles what was typed or still pending, the number becomes the next
    // operand, and the second operator adds it and shows the sum. With 12.5 on the display and a
    // price of 2.5 this gives 15, with an addition open for the next price.
    void addPrice(float p) {
        calc.pressOperation(Operation::Addition);
        calc.setNumber(p);
        calc.pressOperation(Operation::Addition);
    }
    // The same three steps with subtraction: 15.25 on the display and a bill of 10 leave 5.25 to
    // pay.
    void payBill(float v) {
        calc.pressOperation(Operation::Subtraction);
        calc.setNumber(v);
        calc.pressOperation(Operation::Subtraction);
    }
    const std::string& shown() const { return calc.display(); }
};

// The checkout's keypad: it clicks, locks while the drawer stands open and shows the calculator.
struct CheckoutKeypadTest : ::testing::Test {
    TestWorld tw;
    GameControllerMarket* market = nullptr;
    eng::TextLabel* display = nullptr;

    void SetUp() override {
        eng::AudioLog::clear();
        GameObject* checkout = tw.create("Checkout");
        market = checkout->addComponent<GameControllerMarket>();
        GameObject* screen = tw.create("Display", checkout);
        display = screen->addComponent<eng::TextLabel>();
        market->textDisplay = display;
        GameObject* keypad = tw.create("Keypad", checkout);
        auto* click = keypad->addComponent<eng::AudioSource>();
        auto clip = std::make_shared<eng::AudioClip>();
        // The clicks helper counts plays by this clip name, so the two must stay the same.
        clip->name = "sfx/key";
        clip->file = "key.wav";
        clip->length = 0.1f;
        click->setClip(clip);
        market->audioSourceKey = click;
        // Init comes last, when the display and the key sound are already attached.
        market->Init();
    }
    void press(const std::string& keys) {
        for (char k : keys) market->pressKey(keyOf(k));
    }
    const std::string& shown() const { return display->getText(); }
    static int clicks() {
        int n = 0;
        for (auto& p : eng::AudioLog::plays()) n += p.clip == "sfx/key" ? 1 : 0;
        return n;
    }
};

}  // namespace

TEST_F(CashRegisterCalculatorTest, KeySequencesShowWhatTheRegisterComputes) {
    struct Case {
        const char* keys;
        const char* display;
    };
    // Typing stops at three digits before the point and two after it. Results are kept between 0
    // and 999, so 5-8 shows 0 and 500*3 shows 999, and a division by 0 shows 0. A second operator
    // replaces the first, which makes 5+-2 a subtraction. With 0 on the left nothing is computed
    // and the new number stands, so 0-5 shows 5.
    const Case cases[] = {
        {"", "$0"},          {"12.", "$12."},       {"12.5", "$12.5"},    {"12.0", "$12.0"},
        {"12.05", "$12.05"}, {"12.00", "$12"},      {"12.573", "$12.57"}, {"9999", "$999"},
        {"100.5", "$100."},  {"99.99", "$99.9"},  // 99.9 is above 99: the second decimal is ignored
        {"7+", "$7"},        {"7+5=", "$12"},       {"2+3+", "$5"},       {"2+3+4=", "$9"},
        {"10/3=", "$3.33"},  {"10/3=*3=", "$9.99"}, {"1/8=", "$0.13"},    {"0.7+0.1=", "$0.80"},
        {"5-8=", "$0"},      {"6/0=", "$0"},        {"500*3=", "$999"},   {"0.01*0.5=", "$0"},
        {"0-5=", "$5"},      {"5+-2=", "$3"},       {"3=4+", "$0"},       {"..5", "$0.5"},
        {"7+.5=", "$7.50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        // One calculator serves all cases, so an operation left open, as after 7+, must not reach
        // the next one.
        calc.reset();
        press(c.keys);
        EXPECT_EQ(shown(), c.display);
    }
}

TEST_F(CashRegisterCalculatorTest, ResultsWithCentsAreRoundedIntoTheNextOperand) {
    press("10/3=");
    EXPECT_FLOAT_EQ(calc.displayValue(), 3.33f);
    // The next step works with the rounded 3.33 that the display shows, so the result is 9.99 and
    // not 10.
    press("*3=");
    EXPECT_FLOAT_EQ(calc.displayValue(), 9.99f);
}

TEST_F(CashRegisterCalculatorTest, ScannedPricesAddUpAndBillsCountDown) {
    addPrice(12.5f);
    EXPECT_EQ(shown(), "$12.5");  // a set number is shown plain
    addPrice(2.5f);
    EXPECT_EQ(shown(), "$15");
    addPrice(0.25f);
    EXPECT_EQ(shown(), "$15.25");
    payBill(10);
    EXPECT_EQ(shown(), "$5.25");
    payBill(20);
    EXPECT_EQ(shown(), "$0");  // never below 0
    payBill(5);
    EXPECT_EQ(shown(), "$5");  // from 0 nothing is computed

    calc.reset();
    // Starting from 0 the first price simply stands, and the second is added to it: 0.25 + 0.5 =
    // 0.75.
    addPrice(0.25f);
    addPrice(0.5f);
    EXPECT_EQ(shown(), "$0.75");
}

TEST_F(CashRegisterCalculatorTest, WhatTheChildTypedCombinesWithScannedPrices) {
    press("7");
    // The typed 7 becomes the left operand of the first addition. In the second half that same key
    // press first finishes 7+2, so the price is added to 9.
    addPrice(3);
    EXPECT_EQ(shown(), "$10");
    calc.reset();
    press("7+2");
    addPrice(3);
    EXPECT_EQ(shown(), "$12");
}

TEST_F(CashRegisterCalculatorTest, ResetForgetsThePendingOperation) {
    press("7+");
    calc.reset();
    EXPECT_EQ(shown(), "$0");
    // If the addition had survived the reset, this would show 12.
    press("5=");
    EXPECT_EQ(shown(), "$5");
}

TEST_F(CheckoutKeypadTest, TheDisplayShowsTheCalculatorAndInitForgetsThePendingOperation) {
    press("10/3=");
    EXPECT_EQ(shown(), "$3.33");
    EXPECT_FLOAT_EQ(market->getDisplayValue(), 3.33f);
    market->resetCashRegister();
    EXPECT_EQ(shown(), "$0");
    press("5+");
    // Init must drop the open addition just as a reset does; otherwise the 4 would give 9.
    market->Init();
    press("4=");
    EXPECT_EQ(shown(), "$4");
}

TEST_F(CheckoutKeypadTest, EveryKeyClicksButAnOpenDrawerIgnoresThem) {
    press("12+");
    EXPECT_EQ(clicks(), 3);
    GameControllerMarketProbe::drawer(*market, true, false);
    // Both keys still click, which brings the count from 3 to 5, but the calculator does not get
    // them.
    press("5=");
    EXPECT_EQ(shown(), "$12");
    EXPECT_EQ(clicks(), 5);
    GameControllerMarketProbe::drawer(*market, true, true);  // moving: keys work
    // The addition opened by 12+ is still waiting, so 12 + 5 = 17. The keys ignored before have
    // left no trace in it.
    press("5=");
    EXPECT_EQ(shown(), "$17");
    // Number 16 belongs to no key: it changes nothing on the display but still clicks, the eighth
    // after 3 + 2 + 2.
    market->pressKey(16);
    EXPECT_EQ(shown(), "$17");
    EXPECT_EQ(clicks(), 8);
}

TEST(CashRegisterDisplayForms, PlainFormUsesSevenSignificantDigits) {
    struct Case {
        float value;
        const char* text;
    };
    // Seven digits hide the error of single precision: 1.1 + 2.2 is slightly more than 3.3 but
    // shows as 3.3. A number with eight digits before the point, or one as small as 0.00001,
    // switches to an exponent. Negative zero loses its sign.
    const Case cases[] = {
        {0, "$0"},
        {-0.0f, "$0"},
        {12, "$12"},
        {12.5f, "$12.5"},
        {12.05f, "$12.05"},
        {0.3f, "$0.3"},
        {1.1f + 2.2f, "$3.3"},
        {999, "$999"},
        {0.0001f, "$0.0001"},
        {1234567, "$1234567"},
        {12345678, "$1.234568E+07"},
        {0.00001f, "$1E-05"},
    };
    for (const auto& c : cases) EXPECT_EQ(CashRegisterCalculator::plainForm(c.value), c.text) << c.value;
}

TEST(CashRegisterDisplayForms, TwoDecimalFormRoundsHalfAwayFromZero) {
    struct Case {
        float value;
        const char* text;
    };
    // In single precision 2.675 and 1.005 are stored slightly below the half, yet they must round
    // up as the written decimals would. Rounding the stored value directly would give 2.67 and
    // 1.00. A negative number that rounds to zero shows no minus sign.
    const Case cases[] = {
        {3.333f, "3.33"},   {0.5f, "0.50"},   {0.125f, "0.13"},  {2.675f, "2.68"},   {1.005f, "1.01"},
        {0.994f, "0.99"},   {0.995f, "1.00"}, {9.999f, "10.00"}, {999, "999.00"},    {0, "0.00"},
        {12.345f, "12.35"}, {0.001f, "0.00"}, {0.005f, "0.01"},  {-0.125f, "-0.13"}, {-0.001f, "0.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(CashRegisterCalculator::twoDecimals(c.value), c.text) << c.value;
}
