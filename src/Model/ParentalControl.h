// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <functional>
#include <vector>

#include "GameCommon.h"
#include "Helpers/Tools.h"
#include "Model/SecretAction.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIText.h"

namespace Model {

// Design name: the parental gate, a UI component, though it lives in Model/.
// The gate a grown-up passes and a small child does not: it shows three number words in the
// current language ("two, seven, four") and wants their digits on its keypad, in order, with
// three tries. A wrong digit shakes the words with a soft sound and starts the answer again. The
// same keypad takes the seven-key secret codes of the registered actions; while the keys pressed
// can still begin a code, the gate does not close for lack of tries, and a code keyed in whole
// leaves the gate as it was opened (its keys count neither as an answer nor as a try; a question
// the code's own keys would answer is never asked). Solving it runs the completion callback and
// hides the panel; running out of tries runs the close callback, says why and then hides it. A
// closed gate takes no key.
class ParentalControl : public eng::Component {
public:
    TOYSHOP_COMPONENT(ParentalControl)
    // modalLockPassTexts; operations openUnlockPanel, pressKeyUnlockPanel, closeUnlockPanel
    static void describe(eng::Fields<ParentalControl>& f);
    using ParentalControlCallback = std::function<void()>;

protected:
    ParentalControlCallback onUnlockControlCallback;
    ParentalControlCallback onCloseControlCallback;

private:
    std::vector<int> pass;
    std::vector<SecretAction> secretActions;
    // Filled at construction, so a key pressed before any opening never reads an empty list.
    std::vector<int> passBlockPanel = Helpers::Tools::GenerateConsecutiveNumbers(0, 9);
    int16_t indexNumberPass = 0;
    int16_t blockPanelAttemps = 0;

public:
    std::vector<eng::Ref<eng::UIText>> modalLockPassTexts;
    // The row of words that shakes at a wrong digit, with the soft sound on its audio source;
    // unset, the words clear at once and silently.
    eng::Ref<eng::GameObject> words;
    // Shown in place of the words once the third wrong answer closes the gate.
    eng::Ref<eng::GameObject> closingMessage;

private:
    eng::Ref<eng::AudioSource> audioSource;
    bool modalIsOpen = false;
    bool waitToSecretKey = false;

public:
    static constexpr int ATTEMPTS = 3;
    static constexpr int QUESTION_LENGTH = 3;
    static constexpr float SHAKE_SECONDS = 0.4f;
    static constexpr float SHAKE_PIXELS = 22.0f;
    // How long the closing message stands before the gate slides away.
    static constexpr float CLOSING_SECONDS = 1.8f;

    void openUnlockPanel();
    void pressKeyUnlockPanel(int key);
    void closeUnlockPanel();
    void addCompleteCallback(ParentalControlCallback callback) { onUnlockControlCallback = std::move(callback); }
    void addCloseCallback(ParentalControlCallback callback) { onCloseControlCallback = std::move(callback); }
    void addSecretAction(SecretAction action) { secretActions.push_back(std::move(action)); }
    bool isOpen() const { return modalIsOpen; }
    size_t secretActionCount() const { return secretActions.size(); }
    // The digits asked for, in order (for tests and the chance benchmark).
    std::vector<int> question() const;
    // Whether the gate may ask this question: not when a registered code's own keys answer it.
    bool mayAsk(const std::vector<int>& question) const;
    // Opens the gate on this question (tests); false, and nothing opened, when it may not be asked.
    bool openUnlockPanelOn(const std::vector<int>& question);
    bool isClosing() const { return closing_; }
    int attemptsLeft() const { return blockPanelAttemps; }

    void updateQuestionBlockModal(const std::vector<int>& pass);
    void showSuccessPassBlockModal(int16_t index);

    void awake() override;
    bool wantsUpdate() const override { return false; }

private:
    void open();
    // True when the key completed a code and its action ran.
    bool runSecretActions(int key);
    void answer(int key);
    void wrongAnswer();
    void closeAfterMessage();
    void hideNow();
    void showAnswered();
    void setLabel(size_t i, const std::string& text);

    eng::TweenPtr shake_;
    eng::Vec3 wordsRest_{0, 0, 0};
    bool wordsRestKnown_ = false;
    bool closing_ = false;
};

}  // namespace Model
