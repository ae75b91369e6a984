// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "shell/MainModel.h"

#include <atomic>

#include "Helpers/TextPager.h"
#include "Model/MultilanguageManager.h"
#include "Model/MultilanguageText.h"
#include "Helpers/Tools.h"
#include "engine/assets/Assets.h"
#include "engine/core/BackgroundTasks.h"
#include "engine/platform/Http.h"
#include "engine/platform/Platform.h"
#include "motion/ModalAnimation.h"
#include "scenes/AppStart.h"
#include "shell/DiagnosticsScreen.h"
#include "camera/GameData.h"

using eng::Sequence;

// Wires the main screen's parental gate to what lies behind it and runs the privacy policy panel.
// The first model to awake becomes the shared instance, and Init then starts the services and
// registers the gate's two callbacks, which find the model through that instance.
// openPrivatePolicy starts a coroutine that shows the shipped text, checks the network and
// downloads a newer text, each request as a background task whose result comes back through shared
// pointers. When a step fails, the text already on show stays and only the status line changes.
TOYSHOP_REGISTER(MainModel)

void MainModel::describe(eng::Fields<MainModel>& f) {
    f("parentalControl", &MainModel::parentalControl);
    f("privatePolicy", &MainModel::privatePolicy);
    f("privatePolicyModal", &MainModel::privatePolicyModal);
    f("privacyStatus", &MainModel::privacyStatus);
    f("privatePolicyButton", &MainModel::privatePolicyButton);
    f("parentsPanel", &MainModel::parentsPanel);
    f("diagnostics", &MainModel::diagnostics);
    f.op("openPrivatePolicy", &MainModel::openPrivatePolicy);
    f.op("openParentalGate", &MainModel::openParentalGate);
}

void MainModel::awake() {
    // A further model stays inert while the first one exists.
    if (instance) return;
    // Init and its callbacks reach the model through instance, so this must be set before Init
    // runs.
    instance = this;
    Init();
}

void MainModel::Init() {
    MainModel& self = *instance;
    AppStart::startServices();
    GameData::bottomLimit();
    // The diagnostics screen stands where a phone build shows its ad network's test suite.
    if (self.diagnostics) self.diagnostics->onDismissed = [] {
        // The callback holds no pointer of its own: it looks instance up when it runs and does
        // nothing once that is empty.
        if (instance) instance->HandleMeditionTestSuiteDismissed();
    };
    if (!self.parentalControl) {
        eng::Log::error(self.gameObject()->path() + ": MainModel.parentalControl: no gate set; the hidden keys open nothing");
        return;
    }
    Model::SecretAction action;
    action.secretCode = self.secretCode();
    action.secretActionCallback = [] {
        if (instance) instance->ShowMediationTestSuite();
    };
    self.parentalControl->addSecretAction(std::move(action));
    self.parentalControl->addCompleteCallback([] {
        if (instance) instance->showParentsPanel();
    });
}

std::vector<int> MainModel::secretCode() const {
    std::string text = DEFAULT_SECRET_CODE;
    if (eng::Platform* p = world()->platform()) text = p->config().get(SECRET_CODE_SETTING, DEFAULT_SECRET_CODE);
    std::vector<int> code;
    if (!Model::SecretAction::parseCode(text, code)) {
        eng::Log::warning(std::string("config: ") + SECRET_CODE_SETTING + "=" + eng::Config::forLog(text) +
                          ": expected seven values 1..10 joined by '-'; using the default code");
        // This second result is not checked, so DEFAULT_SECRET_CODE itself must keep the accepted
        // form: seven values from 1 to 10.
        Model::SecretAction::parseCode(DEFAULT_SECRET_CODE, code);
    }
    return code;
}

void MainModel::openParentalGate() {
    if (parentalControl) parentalControl->openUnlockPanel();
}

void MainModel::showParentsPanel() {
    ModalAnimation::showPanel(parentsPanel.get());
}

// There is no second thread to post to on the desktop: the screen opens once the key press that
// asked for it has finished.
void MainModel::ShowMediationTestSuite() { invoke("runOnUiThread", 0, &MainModel::runOnUiThread); }

void MainModel::runOnUiThread() {
    if (diagnostics) diagnostics->show();
}

void MainModel::HandleMeditionTestSuiteDismissed() { eng::Log::info("HandleMeditionTestSuiteDismissed event"); }

void MainModel::openPrivatePolicy() {
    // One fetch at a time: while one runs, the panel it shows is all a tap needs.
    if (isSequenceRunning("getPrivatePolicy")) {
        if (privatePolicyModal) privatePolicyModal->setActive(true);
        return;
    }
    startSequence("getPrivatePolicy", &MainModel::getPrivatePolicy);
}

std::string MainModel::languageCode(int lang) {
    switch (lang) {
        case Model::MultilanguageManager::SPA: return "es";
        case Model::MultilanguageManager::POR: return "pt";
        // English, and also an index that has no case of its own.
        default: return "en";
    }
}

std::string MainModel::shippedPolicy() {
    auto* languages = Model::MultilanguageManager::instance.get();
    int lang = languages ? languages->language() : Model::MultilanguageManager::ENG;
    // For Spanish this tries Game/privacy/policy-es, then Model/privacy/policy-es, then the same
    // two with en, and returns the first text found. If none exists the result is empty, and the
    // panel opens without a text.
    for (const std::string& code : {languageCode(lang), std::string("en")}) {
        for (const char* root : {"Game/", "Model/"})
            if (auto text = eng::Assets::instance().text(root + std::string(SHIPPED_POLICY) + code)) return *text;
        eng::Log::warning(std::string("privacy policy: no ") + SHIPPED_POLICY + code + ".txt under Game/ or Model/");
    }
    return "";
}

namespace {

// The background work is made outside the coroutine: its frame keeps only the operations and
// the shared results. Each has its purpose, so only one of each runs at a time.
eng::Operation checkNetwork(eng::World& world, eng::HttpClient& http, const Helpers::Tools::NetworkSettings& settings,
                            std::shared_ptr<std::atomic<bool>> online, std::shared_ptr<std::string> why) {
    // The task copies settings and the shared pointers, so the results stay valid even if the
    // waiting coroutine goes away first. http is held by reference and must outlive the task.
    // online is atomic but why is a plain string: read it only after the operation has finished.
    return eng::BackgroundTasks::of(world).run(MainModel::NETWORK_CHECK,
                                               [&http, settings, online, why](const std::atomic<bool>& cancel) {
                                                   online->store(
                                                       Helpers::Tools::networkAvailable(http, settings, &cancel, why.get()));
                                               });
}

eng::Operation download(eng::World& world, eng::HttpClient& http, eng::HttpRequest request,
                        std::shared_ptr<eng::HttpResponse> answer) {
    return eng::BackgroundTasks::of(world).run(MainModel::POLICY_DOWNLOAD,
                                               [&http, request, answer](const std::atomic<bool>& cancel) {
                                                   // The captured request is const inside the lambda,
                                                   // and the cancel flag is known only once the task
                                                   // runs, so a copy takes the pointer.
                                                   eng::HttpRequest r = request;
                                                   r.cancel = &cancel;
                                                   *answer = http.get(r);
                                               });
}

std::string withLanguage(std::string url, const std::string& code) {
    // The search goes on behind the inserted code, so inserted text is not scanned again. With
    // "es", "x/{lang}/y" matches at 2, the six characters of the mark are replaced, and the search
    // resumes at 4 in "x/es/y".
    for (size_t at = url.find("{lang}"); at != std::string::npos; at = url.find("{lang}", at + code.size()))
        url.replace(at, 6, code);
    return url;
}

}  // namespace

// Each co_return before the last two lines leaves the shipped policy on show, so a new step that
// can fail must come before the final setPolicyText. Values shared with the background tasks live
// in shared pointers, not in the coroutine's own frame.
Sequence MainModel::getPrivatePolicy() {
    // The copy that came with the game, at once: it needs no network.
    setPolicyText(shippedPolicy());
    // Clears the line an earlier opening may have left; an empty id skips the text lookup.
    setPolicyStatus("", "");
    if (privatePolicyModal) privatePolicyModal->setActive(true);
    eng::Platform* platform = world()->platform();
    if (!platform) co_return;
    auto settings = std::make_shared<Helpers::Tools::NetworkSettings>(
        Helpers::Tools::NetworkSettings::from(platform->config()));
    // With no address set, the shipped copy is all there is and the status line stays blank.
    if (settings->privacyPolicyUrl.empty()) co_return;
    auto* languages = Model::MultilanguageManager::instance.get();
    // The language is read once, here: changing it while the requests wait does not change which
    // policy is fetched.
    std::string url = withLanguage(settings->privacyPolicyUrl,
                                   languageCode(languages ? languages->language() : Model::MultilanguageManager::ENG));
    setPolicyStatus("privacy_checking", "Checking for a newer version...");
    // Both requests run in the background: the frames go on while they wait.
    auto online = std::make_shared<std::atomic<bool>>(false);
    auto why = std::make_shared<std::string>();
    eng::Operation check = checkNetwork(*world(), platform->http(), *settings, online, why);
    co_await eng::waitFor(check);
    // online starts as false, so a check that never ran counts as offline too, and the log then
    // finds why empty.
    if (!online->load()) {
        eng::Log::warning("privacy policy: showing the copy that came with the game: network check: " +
                          (why->empty() ? std::string("it did not run") : *why));
        setPolicyStatus("privacy_offline", "No internet connection: this is the copy that came with the game.");
        co_return;
    }
    auto answer = std::make_shared<eng::HttpResponse>();
    eng::HttpRequest request = settings->request(url);
    request.maxBodyBytes = MAX_POLICY_BYTES;
    eng::Operation fetched = download(*world(), platform->http(), request, answer);
    co_await eng::waitFor(fetched);
    // Only a text that arrived whole replaces the shipped one: a cut-off transfer is an error of
    // the client, and an empty one says nothing.
    bool whole = !fetched->failed && answer->answered() && answer->status >= 200 && answer->status <= 299 &&
                 !answer->body.empty();
    // A 200 with a body passes. A 204 without one, a 304 or a failed request ends here.
    if (!whole) {
        eng::Log::warning("privacy policy: showing the copy that came with the game: " + url + ": " +
                          (fetched->failed      ? std::string("the request failed")
                           : answer->answered() ? "status " + std::to_string(answer->status) +
                                                      (answer->body.empty() ? ", empty" : "")
                                                : answer->error));
        setPolicyStatus("privacy_failed", "No newer version could be fetched: this is the copy that came with the game.");
        co_return;
    }
    setPolicyText(answer->body);
    setPolicyStatus("privacy_updated", "This is the newest version, fetched just now.");
}

void MainModel::setPolicyText(const std::string& text) {
    if (!privatePolicy) return;
    // A pager on the same object takes the whole text in place of the plain text component.
    if (auto* pager = privatePolicy->getComponent<Helpers::TextPager>()) pager->setText(text);
    else privatePolicy->setText(text);
}

void MainModel::setPolicyStatus(const std::string& id, const std::string& english) {
    if (!privacyStatus) return;
    std::string text = english;
    // The English text stands when there is no language manager, when the id is empty, or when
    // getText throws for an id it does not have. The status line therefore gets a readable text in
    // each case, and a missing translation does not end the fetch.
    if (auto* languages = Model::MultilanguageManager::instance.get(); languages && !id.empty()) {
        try {
            text = Model::MultilanguageText::withLineBreaks(languages->getText(id));
        } catch (const std::exception&) {
            eng::Log::warning(gameObject()->path() + ": MainModel: no text " + id + "; showing the English one");
        }
    }
    privacyStatus->setText(text);
}
