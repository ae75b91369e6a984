// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "GameTestSetup.h"
#include "Helpers/Tools.h"
#include "Model/ParentalControl.h"
#include "TestWorld.h"
#include "scenes/AppStart.h"

using eng::Color;
using eng::GameObject;

using Model::ParentalControl;
using Model::SecretAction;

namespace {

// Code numbers run from 1 to 10 and keys from 0 to 9, so the 10 in the code is key 9.
const std::vector<int> CODE_KEYS = {2, 8, 5, 9, 1, 7, 3};  // "3-9-6-10-2-8-4", each less one

struct ParentalControlTest : ::testing::Test {
    TestWorld tw;
    ParentalControl* gate = nullptr;
    std::vector<eng::UIText*> words;
    int solved = 0, closed = 0, secret = 0;

    void SetUp() override {
        startGameWorld(tw.world());
        AppStart::startServices();
        GameObject* o = tw.create("Gate");
        for (int i = 0; i < 3; ++i) words.push_back(tw.create("Word" + std::to_string(i), o)->addComponent<eng::UIText>());
        // The panel starts hidden, so a test that finds it active knows that opening the gate
        // showed it.
        o->setActive(false);
        gate = o->addComponent<ParentalControl>();
        for (auto* w : words) gate->modalLockPassTexts.emplace_back(w);
        gate->addCompleteCallback([this] { ++solved; });
        gate->addCloseCallback([this] { ++closed; });
    }
    // Registered only by the tests that need it, because a code changes when wrong answers close
    // the gate.
    void addCode() {
        SecretAction a;
        SecretAction::parseCode("3-9-6-10-2-8-4", a.secretCode);
        a.secretActionCallback = [this] { ++secret; };
        gate->addSecretAction(a);
    }
    // A digit that is neither the awaited one nor (when asked) the next key of the code.
    int wrong(int notThis, int norThis = -1) const {
        // At most two of the ten digits are ruled out, so the search ends at 2 at the latest:
        // wrong(0, 1) gives 2.
        for (int d = 0; d <= 9; ++d)
            if (d != notThis && d != norThis) return d;
        return 0;
    }
    void keys(const std::vector<int>& ks) {
        for (int k : ks) gate->pressKeyUnlockPanel(k);
    }
};

}  // namespace

TEST_F(ParentalControlTest, OpeningAsksThreeDifferentNumberWordsInWhite) {
    gate->openUnlockPanel();
    EXPECT_TRUE(gate->isOpen());
    EXPECT_TRUE(gate->gameObject()->activeSelf());
    std::vector<int> q = gate->question();
    const char* english[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
    // The first two words carry a comma and the last none, so the three read as one list.
    EXPECT_EQ(words[0]->text, std::string(english[q[0]]) + ",");
    EXPECT_EQ(words[1]->text, std::string(english[q[1]]) + ",");
    EXPECT_EQ(words[2]->text, english[q[2]]);
    EXPECT_NE(q[0], q[1]);
    EXPECT_NE(q[1], q[2]);
    EXPECT_NE(q[0], q[2]);
    for (int d : q) EXPECT_LT(d, 9);  // the candidates are 0 to 8
    for (auto* w : words) EXPECT_EQ(w->color, Color::white());
    EXPECT_EQ(gate->attemptsLeft(), 3);
}

TEST_F(ParentalControlTest, TheRightDigitsSolveItAndAWrongOneStartsAgain) {
    gate->openUnlockPanel();
    std::vector<int> q = gate->question();
    // One right key, then a wrong one: a try is lost and the progress with it, so the next round
    // has to begin with q[0] again.
    keys({q[0], wrong(q[1])});
    EXPECT_EQ(gate->attemptsLeft(), 2);
    for (auto* w : words) EXPECT_EQ(w->color, Color::white());
    keys({q[0], q[1]});
    EXPECT_EQ(words[0]->color, Helpers::Tools::hexToColor("#FFD83A"));
    EXPECT_EQ(words[1]->color, Helpers::Tools::hexToColor("#FFD83A"));
    EXPECT_EQ(words[2]->color, Color::white());
    EXPECT_EQ(solved, 0);
    keys({q[2]});
    EXPECT_EQ(solved, 1);
    // Solving hides the panel without running the close callback; an owner hears of exactly one
    // outcome.
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(gate->isOpen());
    EXPECT_FALSE(gate->gameObject()->activeSelf());
    EXPECT_TRUE(eng::AudioLog::plays().empty());  // no audio source on this gate: silent, no fault
}

TEST_F(ParentalControlTest, ThreeWrongKeysCloseItWithoutACode) {
    gate->openUnlockPanel();
    std::vector<int> q = gate->question();
    // Two wrong keys leave one of the three tries.
    keys({wrong(q[0]), wrong(q[0])});
    EXPECT_TRUE(gate->isOpen());
    keys({wrong(q[0])});
    EXPECT_FALSE(gate->isOpen());
    EXPECT_FALSE(gate->gameObject()->activeSelf());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(solved, 0);
}

// For every question the gate can draw (9 x 8 x 7), the code runs once at its seventh key and
// leaves the gate as it was opened: open, three tries, no word answered, and the answer still
// solves it. The one question the code's own first keys answer (2, 8, 5) is never asked.
TEST_F(ParentalControlTest, TheSecretCodeRunsOnceAtItsSeventhKeyAndLeavesTheGateAsItWasForEveryQuestion) {
    addCode();
    int questions = 0;
    std::vector<std::vector<int>> neverAsked;
    for (int a = 0; a < 9; ++a)
        for (int b = 0; b < 9; ++b)
            for (int c = 0; c < 9; ++c) {
                if (a == b || b == c || a == c) continue;
                ++questions;
                std::vector<int> q{a, b, c};
                if (!gate->openUnlockPanelOn(q)) {
                    neverAsked.push_back(q);
                    continue;
                }
                ASSERT_EQ(gate->question(), q);
                secret = solved = closed = 0;
                keys(std::vector<int>(CODE_KEYS.begin(), CODE_KEYS.end() - 1));
                ASSERT_EQ(secret, 0) << a << b << c;
                keys({CODE_KEYS.back()});
                ASSERT_EQ(secret, 1) << a << b << c;
                ASSERT_TRUE(gate->isOpen()) << a << b << c;
                ASSERT_EQ(solved + closed, 0) << a << b << c;
                ASSERT_EQ(gate->attemptsLeft(), ParentalControl::ATTEMPTS) << a << b << c;
                for (auto* w : words) ASSERT_EQ(w->color, Color::white()) << a << b << c;
                keys(q);
                ASSERT_EQ(solved, 1) << a << b << c;
                ASSERT_EQ(secret, 1);
            }
    EXPECT_EQ(questions, 504);
    EXPECT_EQ(neverAsked, (std::vector<std::vector<int>>{{2, 8, 5}}));
    // Drawn at random, that question never comes up either.
    eng::Random::seed(5);
    for (int i = 0; i < 20000; ++i) {
        gate->openUnlockPanel();
        ASSERT_NE(gate->question(), (std::vector<int>{2, 8, 5}));
    }
}

// Before the gate was ever opened (its object never active), its list of numbers is there and
// its keys do nothing: no answer, no try, no callback.
TEST_F(ParentalControlTest, AKeyBeforeTheGateWasEverOpenedDoesNothing) {
    addCode();
    for (int round = 0; round < 2; ++round) {
        for (int k : CODE_KEYS) gate->pressKeyUnlockPanel(k);
        for (int k = 0; k <= 9; ++k) gate->pressKeyUnlockPanel(k);
        EXPECT_EQ(solved + closed + secret, 0);
        EXPECT_FALSE(gate->isOpen());
        EXPECT_EQ(gate->question().size(), 3u);
        // Once solved and closed, the same holds until it opens again.
        gate->openUnlockPanel();
        keys(gate->question());
        ASSERT_EQ(solved, 1);
        solved = 0;
    }
}

TEST_F(ParentalControlTest, WrongAnswersThatBeginTheCodeKeepItOpenUntilTheCodeIsLeft) {
    addCode();
    // A fixed seed makes the sequence of questions, and so the search below, repeatable.
    eng::Random::seed(11);
    // Find an opening whose first number is not a key of the code's beginning.
    for (int tries = 0; tries < 50; ++tries) {
        gate->openUnlockPanel();
        std::vector<int> q = gate->question();
        if (q[0] != CODE_KEYS[0] && q[0] != CODE_KEYS[1] && q[0] != CODE_KEYS[2] && q[0] != CODE_KEYS[3]) break;
    }
    std::vector<int> q = gate->question();
    // None of these keys is the first answer, so all three are wrong and the tries go from 3 to 0.
    // The gate stays open only because the keys so far are the beginning of the code.
    keys({CODE_KEYS[0], CODE_KEYS[1], CODE_KEYS[2]});
    EXPECT_TRUE(gate->isOpen());
    EXPECT_LE(gate->attemptsLeft(), 0);
    keys({wrong(q[0], CODE_KEYS[3])});  // leaves every code and is a wrong answer
    EXPECT_FALSE(gate->isOpen());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(secret, 0);
}

TEST_F(ParentalControlTest, AskingToCloseRunsTheCloseCallbackAndLeavesThePanelToItsOwner) {
    gate->openUnlockPanel();
    gate->closeUnlockPanel();
    EXPECT_FALSE(gate->isOpen());
    EXPECT_EQ(closed, 1);
    // Unlike a solved gate or a third wrong key, a requested close does not hide the panel.
    EXPECT_TRUE(gate->gameObject()->activeSelf());
}

TEST(SecretActionTest, CodesAreSevenValuesFromOneToTen) {
    std::vector<int> code;
    EXPECT_TRUE(SecretAction::parseCode("3-9-6-10-2-8-4", code));
    EXPECT_EQ(code, (std::vector<int>{3, 9, 6, 10, 2, 8, 4}));
    // Each entry breaks the format in its own way: a wrong number of values, a value of 11 or 0, a
    // missing value, a letter, or a trailing blank.
    for (const char* bad : {"", "3-9-6-10-2-8", "3-9-6-10-2-8-4-1", "3-9-6-11-2-8-4", "0-9-6-10-2-8-4", "3-9-6-10-2-8-",
                            "3--6-10-2-8-4", "a-9-6-10-2-8-4", "3-9-6-10-2-8-4 "}) {
        // The vector starts with a value of its own to show that a failed parse writes nothing,
        // not even a cleared list.
        std::vector<int> untouched{1};
        EXPECT_FALSE(SecretAction::parseCode(bad, untouched)) << bad;
        EXPECT_EQ(untouched, std::vector<int>{1});
    }
}

// A toddler mashing the keypad: random keys at every opening until the gate opens or closes.
// It must open by chance at most once in 200 openings.
TEST_F(ParentalControlTest, AToddlerMashingTheKeysRarelyGetsThrough) {
    addCode();
    eng::Random::seed(2024);
    const int openings = 200000;
    int opened = 0;
    gate->addCompleteCallback([&] { ++opened; });
    for (int i = 0; i < openings; ++i) {
        gate->openUnlockPanel();
        // The limit of 1000 presses keeps a gate that never settles from hanging the test; the
        // assertion after the loop reports it instead.
        for (int presses = 0; gate->isOpen() && presses < 1000; ++presses)
            gate->pressKeyUnlockPanel(eng::Random::range(0, 10));
        ASSERT_FALSE(gate->isOpen());
    }
    double rate = 100.0 * opened / openings;
    std::printf("toddler mashing: the gate opened %d times in %d openings (%.3f %%); the secret code ran %d times\n",
                opened, openings, rate, secret);
    // Half a percent is one opening in 200, here at most 1000 of the 200000.
    EXPECT_LE(rate, 0.5);
    // A gate that could not be opened at all would meet the limit above, so at least one success
    // is required.
    EXPECT_GT(opened, 0);
}
