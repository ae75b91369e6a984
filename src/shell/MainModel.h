#pragma once
#include <memory>
#include <string>

#include "GameCommon.h"
#include "Model/ParentalControl.h"
#include "engine/ui/UIText.h"

class DiagnosticsScreen;

// Design name: the main screen's application-wide component, not a data model.
// The application-wide model on the main screen. The first one that comes to life starts the
// services in their order, registers the gate's secret action and keeps the screen's gate and
// grown-up panels. Behind the gate: the parents' panel; behind the secret code: the diagnostics
// screen. The privacy text is fetched in the background, so the frames never wait on it.
class MainModel : public eng::Component {
public:
    TOYSHOP_COMPONENT(MainModel)
    // parentalControl, privatePolicy, privatePolicyModal, noNetworkModal, privatePolicyButton,
    // parentsPanel, diagnostics; operations openPrivatePolicy, openParentalGate
    static void describe(eng::Fields<MainModel>& f);

    eng::Ref<Model::ParentalControl> parentalControl;
    static inline eng::Ref<MainModel> instance;
    eng::Ref<eng::UIText> privatePolicy;
    eng::Ref<eng::GameObject> privatePolicyModal;
    eng::Ref<eng::GameObject> noNetworkModal;
    eng::Ref<eng::GameObject> privatePolicyButton;
    // What the gate opens, and the screen the secret code shows.
    eng::Ref<eng::GameObject> parentsPanel;
    eng::Ref<DiagnosticsScreen> diagnostics;

    static constexpr const char* SECRET_CODE_SETTING = "parental_secret_code";
    static constexpr const char* DEFAULT_SECRET_CODE = "3-9-6-10-2-8-4";
    static constexpr const char* DOWNLOAD_ERROR_TEXT = "Error";
    static constexpr size_t MAX_POLICY_BYTES = 256 * 1024;

    static void resetForTests() { instance.reset(); }

    void openPrivatePolicy();
    void openParentalGate();
    void ShowMediationTestSuite();
    void HandleMeditionTestSuiteDismissed();
    // The secret code in use: the setting, or the default when it is missing or malformed.
    std::vector<int> secretCode() const;

    void awake() override;
    bool wantsUpdate() const override { return false; }

private:
    static void Init();
    eng::Sequence getPrivatePolicy();
    void runOnUiThread();
    void showParentsPanel();
    void setPolicyText(const std::string& text);
};
