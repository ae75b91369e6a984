#pragma once
#include <functional>
#include <vector>

#include "GameCommon.h"
#include "Model/SecretAction.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/UIText.h"

namespace Model {

// The gate a grown-up passes and a small child does not: it shows three number words in the
// current language ("two, seven, four") and wants their digits on its keypad, in order, with
// three tries. A wrong digit starts the answer again. The same keypad takes the seven-key
// secret codes of the registered actions; while the keys pressed can still begin a code, the
// gate does not close for lack of tries. Solving it runs the completion callback and hides the
// panel; running out of tries runs the close callback and hides it.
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
    std::vector<int> passBlockPanel;
    int16_t indexNumberPass = 0;
    int16_t blockPanelAttemps = 0;

public:
    std::vector<eng::Ref<eng::UIText>> modalLockPassTexts;

private:
    eng::Ref<eng::AudioSource> audioSource;
    bool modalIsOpen = false;
    bool waitToSecretKey = false;

public:
    static constexpr int ATTEMPTS = 3;
    static constexpr int QUESTION_LENGTH = 3;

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
    int attemptsLeft() const { return blockPanelAttemps; }

    void updateQuestionBlockModal(const std::vector<int>& pass);
    void showSuccessPassBlockModal(int16_t index);

    void awake() override;
    bool wantsUpdate() const override { return false; }

private:
    void runSecretActions(int key);
    void answer(int key);
    void setLabel(size_t i, const std::string& text);
};

}  // namespace Model
