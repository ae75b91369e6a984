// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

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
// screen. The privacy policy that ships with the game shows at once, in the language spoken;
// when the maker set `privacy_policy_url`, a newer one is fetched in the background (the frames
// never wait on it) and replaces it only when it arrived whole, while a quiet line under it says
// what happens. One fetch at a time: asking again while one runs starts nothing.
class MainModel : public eng::Component {
public:
    TOYSHOP_COMPONENT(MainModel)
    // parentalControl, privatePolicy, privatePolicyModal, privacyStatus, privatePolicyButton,
    // parentsPanel, diagnostics; operations openPrivatePolicy, openParentalGate
    static void describe(eng::Fields<MainModel>& f);

    eng::Ref<Model::ParentalControl> parentalControl;
    static inline eng::Ref<MainModel> instance;
    eng::Ref<eng::UIText> privatePolicy;
    eng::Ref<eng::GameObject> privatePolicyModal;
    // The quiet line under the policy: checking, fetched, or why the shipped text stands.
    eng::Ref<eng::UIText> privacyStatus;
    eng::Ref<eng::GameObject> privatePolicyButton;
    // What the gate opens, and the screen the secret code shows.
    eng::Ref<eng::GameObject> parentsPanel;
    eng::Ref<DiagnosticsScreen> diagnostics;

    static constexpr const char* SECRET_CODE_SETTING = "parental_secret_code";
    static constexpr const char* DEFAULT_SECRET_CODE = "3-9-6-10-2-8-4";
    static constexpr size_t MAX_POLICY_BYTES = 256 * 1024;
    // The shipped policy per language, "Game/" before "Model/"; "{lang}" in privacy_policy_url
    // becomes the same code.
    static constexpr const char* SHIPPED_POLICY = "privacy/policy-";
    static constexpr const char* NETWORK_CHECK = "network check";
    static constexpr const char* POLICY_DOWNLOAD = "privacy policy";
    // The shipped policy in the language spoken (English when that one is missing).
    static std::string shippedPolicy();
    // The two-letter code of a language index.
    static std::string languageCode(int lang);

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
    void setPolicyStatus(const std::string& id, const std::string& english);
};
