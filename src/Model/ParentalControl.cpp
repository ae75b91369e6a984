/*
 * Runs a keypad gate in which every key press feeds two checks: the secret codes first, then the
 * three-digit question. Opening the panel shuffles the digits, shows the first three as words and
 * resets the progress, the tries and the keys pressed. The flag waitToSecretKey links the two
 * checks: while it is set, running out of tries does not close the panel. Owners learn the outcome
 * through the unlock and close callbacks.
 */
#include "Model/ParentalControl.h"

#include <exception>

#include "Helpers/Tools.h"
#include "Model/MultilanguageStrings.h"
#include "motion/ModalAnimation.h"

using eng::Color;

TOYSHOP_REGISTER_AS(Model::ParentalControl, ParentalControl)

namespace Model {

namespace {
constexpr const char* WORD_COLOR = "#FFFFFF";
constexpr const char* ANSWERED_COLOR = "#FFD83A";
}  // namespace

void ParentalControl::describe(eng::Fields<ParentalControl>& f) {
    f("modalLockPassTexts", &ParentalControl::modalLockPassTexts);
    f.op("openUnlockPanel", &ParentalControl::openUnlockPanel);
    f.op("pressKeyUnlockPanel", &ParentalControl::pressKeyUnlockPanel);
    f.op("closeUnlockPanel", &ParentalControl::closeUnlockPanel);
}

void ParentalControl::awake() {
    // The pool must exist before the panel opens, because the question is its first three entries
    // after a shuffle. Taking them from one shuffled list also means that no digit is asked twice.
    passBlockPanel = Helpers::Tools::GenerateConsecutiveNumbers(0, 9);
    audioSource = getComponent<eng::AudioSource>();
}

void ParentalControl::openUnlockPanel() {
    // Too few labels are only logged: the panel still opens and setLabel skips the missing ones.
    if (modalLockPassTexts.size() < QUESTION_LENGTH)
        eng::Log::error(gameObject()->path() + ": ParentalControl.modalLockPassTexts: " +
                        std::to_string(modalLockPassTexts.size()) + " labels; the question needs 3");
    ModalAnimation::showPanel(gameObject());
    modalIsOpen = true;
    Helpers::Tools::ShuffleNumbers(passBlockPanel);
    updateQuestionBlockModal(passBlockPanel);
    indexNumberPass = 0;
    blockPanelAttemps = ATTEMPTS;
    showSuccessPassBlockModal(0);
    pass.clear();
    waitToSecretKey = true;
}

void ParentalControl::pressKeyUnlockPanel(int key) {
    // Codes hold the key plus one, so key 2 is recorded as 3.
    pass.push_back(key + 1);
    // This must come before answer, which reads the flag updated here to decide whether the panel
    // may close.
    if (waitToSecretKey) runSecretActions(key);
    answer(key);
    if (audioSource) audioSource->play();
}

void ParentalControl::runSecretActions(int) {
    // The flag is cleared first and set again only by a match. Once a key fits no code, the codes
    // are not tried again until the panel is reopened.
    waitToSecretKey = false;
    size_t c = pass.size();
    const SecretAction* match = nullptr;
    for (const SecretAction& action : secretActions) {
        bool same = c <= action.secretCode.size();
        // Only the keys pressed so far are compared: 3, 9 still fits a code starting 3-9-6, while
        // 3, 8 does not.
        for (size_t j = 0; same && j < c; ++j) same = pass[j] == action.secretCode[j];
        if (same) {
            match = &action;
            waitToSecretKey = true;
            break;
        }
    }
    // At full length a matching prefix is the whole code. The flag being set also guarantees that
    // match is not null.
    if (c == SecretAction::SECRET_CODE_LENGTH && waitToSecretKey) {
        waitToSecretKey = false;
        // A copy: the action may register or clear actions while it runs.
        SecretAction::SecretActionCallback run = match->secretActionCallback;
        if (run) run();
    }
}

void ParentalControl::answer(int key) {
    if (indexNumberPass < QUESTION_LENGTH && key == passBlockPanel[static_cast<size_t>(indexNumberPass)]) {
        ++indexNumberPass;
        showSuccessPassBlockModal(indexNumberPass);
        if (indexNumberPass == QUESTION_LENGTH) {
            // The callback runs while isOpen still returns true and before the panel is hidden.
            if (onUnlockControlCallback) onUnlockControlCallback();
            ModalAnimation::hidePanel(gameObject());
            modalIsOpen = false;
            waitToSecretKey = false;
        }
        return;
    }
    // The wrong key is not tried as a new first digit: for 2, 7, 4 the keys 2, 2 leave the
    // progress at zero, and 2 is expected next.
    indexNumberPass = 0;
    showSuccessPassBlockModal(0);
    --blockPanelAttemps;
    // The count can pass below zero while a code is still possible. If three wrong keys begin a
    // code, the panel stays at 0 tries; a fourth that is wrong and fits no code closes it at -1.
    if (blockPanelAttemps <= 0 && !waitToSecretKey) {
        ModalAnimation::hidePanel(gameObject());
        if (onCloseControlCallback) onCloseControlCallback();
        modalIsOpen = false;
    }
}

void ParentalControl::closeUnlockPanel() {
    if (onCloseControlCallback) onCloseControlCallback();
    modalIsOpen = false;
}

std::vector<int> ParentalControl::question() const {
    return {passBlockPanel.begin(), passBlockPanel.begin() + QUESTION_LENGTH};
}

void ParentalControl::setLabel(size_t i, const std::string& text) {
    if (i < modalLockPassTexts.size() && modalLockPassTexts[i]) modalLockPassTexts[i]->setText(text);
}

void ParentalControl::updateQuestionBlockModal(const std::vector<int>& digits) {
    for (size_t i = 0; i < QUESTION_LENGTH && i < digits.size(); ++i) {
        std::string word;
        try {
            auto* strings = MultilanguageStrings::instance.get();
            word = strings ? strings->getText("numbers", digits[i]) : std::to_string(digits[i]);
        } catch (const std::exception& e) {
            // Without its word the digit itself still asks the question.
            eng::Log::error(gameObject()->path() + ": ParentalControl: no word for " + std::to_string(digits[i]) +
                            " in the \"numbers\" group: " + e.what());
            word = std::to_string(digits[i]);
        }
        // The comma follows all but the last word, giving "two," "seven," "four".
        setLabel(i, word + (i < QUESTION_LENGTH - 1 ? "," : ""));
    }
}

// The index counts the digits answered, so 1 colours label 0, while 0 turns all labels back to
// white.
void ParentalControl::showSuccessPassBlockModal(int16_t index) {
    if (index == 0) {
        Color white = Helpers::Tools::hexToColor(WORD_COLOR);
        for (auto& label : modalLockPassTexts)
            if (label) label->setColor(white);
    } else if (static_cast<size_t>(index - 1) < modalLockPassTexts.size() && modalLockPassTexts[index - 1]) {
        modalLockPassTexts[static_cast<size_t>(index - 1)]->setColor(Helpers::Tools::hexToColor(ANSWERED_COLOR));
    }
}

}  // namespace Model
