/*
 * Runs the main screen's model, with the static instance as the way in for callbacks. The first
 * model to awake claims instance, and Init then starts the services and hangs its callbacks on the
 * diagnostics screen and the gate. Those callbacks capture nothing and check instance when they
 * run, because it can be empty by then. The privacy text takes its own path: openPrivatePolicy
 * starts a coroutine that checks the network, downloads the page and ends by showing either a text
 * or the no-network panel.
 */
#include "shell/MainModel.h"

#include <atomic>

#include "Helpers/TextPager.h"
#include "Helpers/Tools.h"
#include "engine/core/BackgroundTasks.h"
#include "engine/platform/Http.h"
#include "engine/platform/Platform.h"
#include "motion/ModalAnimation.h"
#include "scenes/AppStart.h"
#include "shell/DiagnosticsScreen.h"
#include "shell/GameData.h"

using eng::Sequence;

TOYSHOP_REGISTER(MainModel)

void MainModel::describe(eng::Fields<MainModel>& f) {
    f("parentalControl", &MainModel::parentalControl);
    f("privatePolicy", &MainModel::privatePolicy);
    f("privatePolicyModal", &MainModel::privatePolicyModal);
    f("noNetworkModal", &MainModel::noNetworkModal);
    f("privatePolicyButton", &MainModel::privatePolicyButton);
    f("parentsPanel", &MainModel::parentsPanel);
    f("diagnostics", &MainModel::diagnostics);
    f.op("openPrivatePolicy", &MainModel::openPrivatePolicy);
    f.op("openParentalGate", &MainModel::openParentalGate);
}

void MainModel::awake() {
    // A further model stays inert while the first one exists.
    if (instance) return;
    // Set before Init, which is static and reaches the model only through instance.
    instance = this;
    Init();
}

void MainModel::Init() {
    MainModel& self = *instance;
    // Runs ahead of the gate check below, so a screen without a parentalControl still gets its
    // services and loses only the gate's callbacks.
    AppStart::startServices();
    GameData::bottomLimit();
    // The diagnostics screen stands where a phone build shows its ad network's test suite.
    if (self.diagnostics) self.diagnostics->onDismissed = [] {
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
    // Without a platform there is no config to ask, and the default code stays in place.
    if (eng::Platform* p = world()->platform()) text = p->config().get(SECRET_CODE_SETTING, DEFAULT_SECRET_CODE);
    std::vector<int> code;
    if (!Model::SecretAction::parseCode(text, code)) {
        eng::Log::warning(std::string("config: ") + SECRET_CODE_SETTING + "=" + text +
                          ": expected seven values 1..10 joined by '-'; using the default code");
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

// Only starts the sequence; the caller does not wait for the network check or the download.
void MainModel::openPrivatePolicy() { startSequence("getPrivatePolicy", &MainModel::getPrivatePolicy); }

namespace {

// The background work is made outside the coroutine: its frame keeps only the operations and
// the shared results.
eng::Operation checkNetwork(eng::World& world, eng::HttpClient& http, const Helpers::Tools::NetworkSettings& settings,
                            std::shared_ptr<std::atomic<bool>> online) {
    // The lambda copies settings and shares ownership of online, so the worker never reads the
    // coroutine's frame, even if the sequence ends first. Only http is held by reference and must
    // outlive the task.
    return eng::BackgroundTasks::of(world).run([&http, settings, online](const std::atomic<bool>& cancel) {
        online->store(Helpers::Tools::networkAvailable(http, settings, &cancel));
    });
}

eng::Operation download(eng::World& world, eng::HttpClient& http, eng::HttpRequest request,
                        std::shared_ptr<eng::HttpResponse> answer) {
    return eng::BackgroundTasks::of(world).run([&http, request, answer](const std::atomic<bool>& cancel) {
        // The captured request is const inside this lambda, so a copy is needed to set its cancel
        // pointer. The flag it points to is known only once the task runs.
        eng::HttpRequest r = request;
        r.cancel = &cancel;
        *answer = http.get(r);
    });
}

}  // namespace

Sequence MainModel::getPrivatePolicy() {
    eng::Platform* platform = world()->platform();
    if (!platform) co_return;
    // Both requests run in the background: the frames go on while they wait.
    auto settings = std::make_shared<Helpers::Tools::NetworkSettings>(
        Helpers::Tools::NetworkSettings::from(platform->config()));
    // Starts as false, so a check that ends without storing a result counts as offline.
    auto online = std::make_shared<std::atomic<bool>>(false);
    eng::Operation check = checkNetwork(*world(), platform->http(), *settings, online);
    co_await eng::waitFor(check);
    if (!online->load()) {
        if (noNetworkModal) noNetworkModal->setActive(true);
        co_return;
    }
    // The worker fills this object, and the coroutine reads it only after waitFor(fetched) has
    // resumed it.
    auto answer = std::make_shared<eng::HttpResponse>();
    eng::HttpRequest request = settings->request(settings->privacyPolicyUrl);
    request.maxBodyBytes = MAX_POLICY_BYTES;
    eng::Operation fetched = download(*world(), platform->http(), request, answer);
    co_await eng::waitFor(fetched);
    // Three things count as failure: the task itself failing, no answer at all, and a status
    // outside 200 to 299. A 200 shows the body, while a 404 logs "status 404" and shows
    // DOWNLOAD_ERROR_TEXT.
    bool failed = fetched->failed || !answer->answered() || answer->status < 200 || answer->status > 299;
    if (failed)
        eng::Log::warning("privacy policy: " + settings->privacyPolicyUrl + ": " +
                          (answer->answered() ? "status " + std::to_string(answer->status) : answer->error));
    setPolicyText(failed ? DOWNLOAD_ERROR_TEXT : answer->body);
    // Opened after the text is set, and for a failed download too, so the reader sees the error
    // word instead of nothing happening.
    if (privatePolicyModal) privatePolicyModal->setActive(true);
}

void MainModel::setPolicyText(const std::string& text) {
    if (!privatePolicy) return;
    // A TextPager on the same object takes the whole text in place of the UIText.
    if (auto* pager = privatePolicy->getComponent<Helpers::TextPager>()) pager->setText(text);
    else privatePolicy->setText(text);
}
