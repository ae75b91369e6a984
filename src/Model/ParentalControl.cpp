// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "Model/ParentalControl.h"

#include <cmath>
#include <algorithm>
#include <exception>

#include "Helpers/Tools.h"
#include "Model/MultilanguageStrings.h"
#include "engine/tween/Tweens.h"
#include "motion/ModalAnimation.h"

using eng::Color;

TOYSHOP_REGISTER_AS(Model::ParentalControl, ParentalControl)

namespace Model {

namespace {
constexpr const char* WORD_COLOR = "#FFFFFF";
constexpr const char* ANSWERED_COLOR = "#FFD83A";
// Reshuffles allowed at an opening to avoid a question a code's keys answer (one in 504 for one
// code, so a few are plenty).
constexpr int MAX_RESHUFFLES = 64;
}  // namespace

void ParentalControl::describe(eng::Fields<ParentalControl>& f) {
    f("modalLockPassTexts", &ParentalControl::modalLockPassTexts);
    f("words", &ParentalControl::words);
    f("closingMessage", &ParentalControl::closingMessage);
    f.op("openUnlockPanel", &ParentalControl::openUnlockPanel);
    f.op("pressKeyUnlockPanel", &ParentalControl::pressKeyUnlockPanel);
    f.op("closeUnlockPanel", &ParentalControl::closeUnlockPanel);
}

void ParentalControl::awake() {
    // passBlockPanel holds 0..8 from construction: the first opening may shuffle it before this.
    audioSource = getComponent<eng::AudioSource>();
}

void ParentalControl::openUnlockPanel() {
    Helpers::Tools::ShuffleNumbers(passBlockPanel);
    for (int i = 0; i < MAX_RESHUFFLES && !mayAsk(question()); ++i) Helpers::Tools::ShuffleNumbers(passBlockPanel);
    open();
}

bool ParentalControl::openUnlockPanelOn(const std::vector<int>& q) {
    if (q.size() != QUESTION_LENGTH || !mayAsk(q)) return false;
    for (size_t i = 0; i < QUESTION_LENGTH; ++i) {
        auto at = std::find(passBlockPanel.begin(), passBlockPanel.end(), q[i]);
        if (at == passBlockPanel.end()) return false;
        std::iter_swap(passBlockPanel.begin() + static_cast<std::ptrdiff_t>(i), at);
    }
    open();
    return true;
}

void ParentalControl::open() {
    if (modalLockPassTexts.size() < QUESTION_LENGTH)
        eng::Log::error(gameObject()->path() + ": ParentalControl.modalLockPassTexts: " +
                        std::to_string(modalLockPassTexts.size()) + " labels; the question needs 3");
    cancelInvoke("closeAfterMessage");
    closing_ = false;
    if (shake_) shake_->kill();
    if (words && wordsRestKnown_) words->transform()->setLocalPosition(wordsRest_);
    if (words) words->setActive(true);
    if (closingMessage) closingMessage->setActive(false);
    ModalAnimation::showPanel(gameObject());
    modalIsOpen = true;
    updateQuestionBlockModal(passBlockPanel);
    indexNumberPass = 0;
    blockPanelAttemps = ATTEMPTS;
    showSuccessPassBlockModal(0);
    pass.clear();
    waitToSecretKey = true;
}

bool ParentalControl::mayAsk(const std::vector<int>& q) const {
    if (q.size() < QUESTION_LENGTH) return false;
    // The code's last key runs its action and is never judged, so only the keys before it count.
    for (const SecretAction& action : secretActions) {
        size_t answered = 0;
        for (size_t i = 0; i + 1 < action.secretCode.size(); ++i) {
            answered = action.secretCode[i] - 1 == q[answered] ? answered + 1 : 0;
            if (answered == QUESTION_LENGTH) return false;
        }
    }
    return true;
}

void ParentalControl::pressKeyUnlockPanel(int key) {
    // Nothing to answer: never opened, solved, closed, or closing after its message.
    if (!modalIsOpen) return;
    pass.push_back(key + 1);
    bool ranCode = waitToSecretKey && runSecretActions(key);
    if (ranCode) {
        // The code's keys were no answer and no try: the gate is as it was opened.
        indexNumberPass = 0;
        blockPanelAttemps = ATTEMPTS;
        showSuccessPassBlockModal(0);
    } else {
        answer(key);
    }
    if (audioSource) audioSource->play();
}

bool ParentalControl::runSecretActions(int) {
    waitToSecretKey = false;
    size_t c = pass.size();
    const SecretAction* match = nullptr;
    for (const SecretAction& action : secretActions) {
        bool same = c <= action.secretCode.size();
        for (size_t j = 0; same && j < c; ++j) same = pass[j] == action.secretCode[j];
        if (same) {
            match = &action;
            waitToSecretKey = true;
            break;
        }
    }
    if (c == SecretAction::SECRET_CODE_LENGTH && waitToSecretKey) {
        waitToSecretKey = false;
        // A copy: the action may register or clear actions while it runs.
        SecretAction::SecretActionCallback run = match->secretActionCallback;
        if (run) run();
        return true;
    }
    return false;
}

void ParentalControl::answer(int key) {
    if (indexNumberPass < QUESTION_LENGTH && key == passBlockPanel[static_cast<size_t>(indexNumberPass)]) {
        ++indexNumberPass;
        showSuccessPassBlockModal(indexNumberPass);
        if (indexNumberPass == QUESTION_LENGTH) {
            if (onUnlockControlCallback) onUnlockControlCallback();
            hideNow();
            modalIsOpen = false;
            waitToSecretKey = false;
        }
        return;
    }
    indexNumberPass = 0;
    wrongAnswer();
    --blockPanelAttemps;
    if (blockPanelAttemps <= 0 && !waitToSecretKey) {
        if (onCloseControlCallback) onCloseControlCallback();
        modalIsOpen = false;
        closing_ = true;
        // The grown-up reads why before the gate goes; without a message it goes at once.
        if (closingMessage) {
            invoke("closeAfterMessage", SHAKE_SECONDS, [this] {
                if (words) words->setActive(false);
                closingMessage->setActive(true);
                invoke("closeAfterMessage", CLOSING_SECONDS, &ParentalControl::closeAfterMessage);
            });
        } else {
            hideNow();
        }
    }
}

// The words shake, the soft sound plays, and then they clear; without a row to shake they clear
// at once.
void ParentalControl::wrongAnswer() {
    if (!words) {
        showSuccessPassBlockModal(0);
        return;
    }
    if (auto* sound = words->getComponent<eng::AudioSource>()) sound->play();
    if (shake_) shake_->kill();
    if (!wordsRestKnown_) {
        wordsRest_ = words->transform()->localPosition();
        wordsRestKnown_ = true;
    }
    eng::Ref<ParentalControl> self(this);
    shake_ = eng::Tweens::of(*world())
                 .value(0, 1, SHAKE_SECONDS,
                        [self](float t) {
                            if (!self || !self->words) return;
                            float dx = SHAKE_PIXELS * std::sin(t * 6.2831853f * 3.5f) * (1 - t);
                            self->words->transform()->setLocalPosition(self->wordsRest_ + eng::Vec3{dx, 0, 0});
                        })
                 ->setTarget(words.get())
                 ->onComplete([self] {
                     if (!self) return;
                     if (self->words) self->words->transform()->setLocalPosition(self->wordsRest_);
                     self->showAnswered();
                 });
}

// Every word white, then the ones answered so far yellow: what the state says now.
void ParentalControl::showAnswered() {
    showSuccessPassBlockModal(0);
    for (int16_t i = 1; i <= indexNumberPass; ++i) showSuccessPassBlockModal(i);
}

void ParentalControl::closeAfterMessage() { hideNow(); }

void ParentalControl::hideNow() {
    closing_ = false;
    ModalAnimation::hidePanel(gameObject());
}

void ParentalControl::closeUnlockPanel() {
    cancelInvoke("closeAfterMessage");
    // Closing after its message, the gate has already said it closes.
    bool alreadyClosed = closing_;
    closing_ = false;
    if (!alreadyClosed && onCloseControlCallback) onCloseControlCallback();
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
