// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "GameTestSetup.h"
#include "LocalHttpsServer.h"
#include "MainSceneFixture.h"
#include "engine/focus/Focus.h"
#include "Model/MusicManager.h"
#include "TestWorld.h"
#include "engine/core/BackgroundTasks.h"
#include "engine/input/Input.h"
#include "engine/platform/Http.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIScrollView.h"
#include "shell/DiagnosticsScreen.h"
#include "shell/MainModel.h"
#include "shell/ParentsPanel.h"

using eng::GameObject;

namespace {

// The real main screen with its grown-ups' corner.
struct MainModelTest : MainSceneFixture {
    // Both pointers are borrowed from components living in the world of `tw`; SetUp() fills them
    // anew for each test, and a test must not delete them.
    Game* game = nullptr;
    MainModel* model = nullptr;

    void SetUp() override {
        MainSceneFixture::SetUp();
        // A failed ASSERT in the base SetUp() returns only from that function, so without this
        // check the lines below would look up objects in a scene that was not built.
        if (HasFatalFailure()) return;
        game = tw.world().findAny("Game")->getComponent<Game>();
        model = MainModel::instance.get();
        ASSERT_NE(model, nullptr);
        tw.frames(1);
    }
    // Finds switched-off objects too, which is how a closed panel can be looked up. Unlike find()
    // of the base fixture it adds no expectation of its own, so the path must name an object of
    // the main scene.
    GameObject* ui(const std::string& path) { return tw.world().findAny("UI/" + path); }
    bool active(const std::string& path) { return ui(path)->activeInHierarchy(); }
    // Plays the whole hidden sequence: `presses` times key 0, then key 1 once. Game keeps its
    // count between calls, so what an earlier call left behind affects the next one.
    void hiddenKeys(int presses) {
        for (int i = 0; i < presses; ++i) game->pressSecretCode(0);
        game->pressSecretCode(1);
    }
    // Frames until the privacy policy's fetch has ended (the requests run in the background in
    // real time); a bounded number of them.
    void untilTheFetchEnds() {
        // Each turn runs one frame, so the model can take up the result, and sleeps a millisecond
        // of real time, so the background request can progress. The bound means at least 20
        // seconds of waiting; when it runs out the function just returns, and the caller's
        // expectations on the text and status have to notice.
        for (int i = 0; i < 20000 && model->isSequenceRunning("getPrivatePolicy"); ++i) {
            tw.frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Points the game's network settings at the local server. It has to be called before
    // openPrivatePolicy(), which starts the fetch. The CA file lets the client accept the server's
    // own certificate, and the short time limits make a request that is never answered end after
    // about two seconds instead of holding up the test.
    void useServer(const LocalHttpsServer& server, const std::string& testPath, const std::string& policyPath) {
        auto& c = tw.platform.config();
        c.set("network_test_url", server.url(testPath));
        c.set("network_test_marker", "toyshop-online");
        c.set("privacy_policy_url", server.url(policyPath));
        c.set("http_ca_file", server.certFile);
        c.set("http_connect_timeout_ms", "1000");
        c.set("http_timeout_ms", "2000");
    }
};

}  // namespace

TEST_F(MainModelTest, OnlyExactlyNPressesOfKeyZeroThenKeyOneOpenTheGate) {
    // The exact count comes last because it is the one that opens the gate: the panel then stays
    // active and would spoil the check of any case after it.
    for (int presses : {Game::SECRET_CODE_PRESSES - 1, Game::SECRET_CODE_PRESSES + 1, Game::SECRET_CODE_PRESSES}) {
        // A wrong count leaves the sequence dead, so the state is put back by hand to give each
        // case a fresh start.
        game->secretCodeCounter = 0;
        game->secretCodeReady = false;
        hiddenKeys(presses);
        EXPECT_EQ(active("GatePanel"), presses == Game::SECRET_CODE_PRESSES) << presses;
    }
    // Switched off directly, so that the last check can only see a new opening. The counter is
    // deliberately not reset from here on: the exact count that follows the overlong one must be
    // ignored.
    ui("GatePanel")->setActive(false);
    hiddenKeys(Game::SECRET_CODE_PRESSES + 1);  // dead until the screen loads again
    hiddenKeys(Game::SECRET_CODE_PRESSES);
    EXPECT_FALSE(active("GatePanel"));
}

// A parent comes back as often as they like by the documented keys, however the last visit
// ended; after a visit a lone tap on the corner opens nothing.
TEST_F(MainModelTest, TheGateOpensAgainByTheWholeSequenceAndNeverByTheCornerAlone) {
    auto* gate = model->parentalControl.get();
    auto* panel = ui("ParentsPanel")->getComponent<ParentsPanel>();
    // Gives a digit that is wrong as the first answer: 0, or 1 when the question starts with 0.
    // The question is read at each call, so the key is wrong for whichever one stands at that
    // moment. At most one digit can match, so the loop returns by its second turn and the line
    // after it is there only to complete the function.
    auto wrongKey = [&] {
        for (int d = 0; d <= 9; ++d)
            if (d != gate->question()[0]) return d;
        return 0;
    };
    // The three visits end in the three different ways: solved and closed from the parents' panel,
    // closed with the cross, and thrown out after three wrong answers.
    for (int visit = 0; visit < 3; ++visit) {
        hiddenKeys(Game::SECRET_CODE_PRESSES);
        tw.seconds(0.6f);
        ASSERT_TRUE(gate->isOpen()) << visit;
        if (visit == 0) {
            for (int d : gate->question()) gate->pressKeyUnlockPanel(d);  // solved: the panel
            tw.seconds(0.6f);
            ASSERT_TRUE(active("ParentsPanel"));
            panel->close();
        } else if (visit == 1) {
            ui("GatePanel/Card/Close")->getComponent<eng::UIButton>()->click();  // closed with the cross
        } else {
            for (int i = 0; i < 3; ++i) gate->pressKeyUnlockPanel(wrongKey());  // three wrong answers
        }
        // Long enough for the slowest ending, the third wrong answer, whose message stays up for
        // more than a second and a half before the gate leaves.
        tw.seconds(3);
        ASSERT_FALSE(active("GatePanel")) << visit;
        ASSERT_FALSE(active("ParentsPanel")) << visit;
    }
    // Key 1 without any key 0 before it: if one of the visits had left the sequence in its ready
    // state, this single press would open the gate.
    game->pressSecretCode(1);
    tw.seconds(0.6f);
    EXPECT_FALSE(active("GatePanel")) << "a lone corner tap";
    EXPECT_FALSE(gate->isOpen());
}

TEST_F(MainModelTest, AFurtherModelStaysInert) {
    ASSERT_EQ(model->parentalControl->secretActionCount(), 1u);
    GameObject* other = tw.create("OtherModel");
    auto* second = other->addComponent<MainModel>();
    // Both models share one gate, so if the second one registered its secret action as well, the
    // count checked below would rise from 1 to 2. The gate is set before the frame runs, so the
    // second model does not stay quiet merely for lack of one.
    second->parentalControl = model->parentalControl;
    tw.frames(1);
    EXPECT_EQ(MainModel::instance.get(), model);
    EXPECT_EQ(model->parentalControl->secretActionCount(), 1u);
}

TEST_F(MainModelTest, SolvingTheGateOpensTheParentsPanelWhoseMusicSwitchIsKept) {
    hiddenKeys(Game::SECRET_CODE_PRESSES);
    auto* gate = model->parentalControl.get();
    // No frame has run since the gate opened, and here it is expected to be off as soon as it is
    // solved. Solved after it has slid in, it stays active until it has slid out, as the sliding
    // test below checks.
    for (int d : gate->question()) gate->pressKeyUnlockPanel(d);
    EXPECT_FALSE(active("GatePanel"));
    ASSERT_TRUE(active("ParentsPanel"));
    auto* panel = ui("ParentsPanel")->getComponent<ParentsPanel>();
    EXPECT_EQ(panel->musicLabel->text, "Music on");
    panel->toggleMusic();
    EXPECT_EQ(panel->musicLabel->text, "Music off");
    EXPECT_FALSE(Model::MusicManager::instance->isEnabled());
    // The fallback value is the opposite of the expected one, here and after the second toggle, so
    // a setting that was never written fails the check instead of passing by its default.
    EXPECT_EQ(tw.platform.settings().get(Model::MusicManager::MUSIC_KEY, 1), 0);
    panel->toggleMusic();
    EXPECT_EQ(tw.platform.settings().get(Model::MusicManager::MUSIC_KEY, 0), 1);
    panel->quit();
    EXPECT_TRUE(tw.platform.quitRequested());
}

// The gate drops in from the top and the parents' panel rises from the bottom: only their cards
// slide, while the dim behind them fades in and out where it is. While the solved gate goes back
// up, a child's tap on one of its keys does nothing (no try lost); once closed, each card is back
// at its place, its panel switched off, and takes no touch.
TEST_F(MainModelTest, TheGateAndThePanelSlideAndALeavingGateTakesNoPress) {
    using Kind = eng::RawPointerEvent::Kind;
    GameObject* dim = ui("GatePanel");
    GameObject* gate = ui("GatePanel/Card");
    GameObject* panel = ui("ParentsPanel/Card");
    auto* shade = dim->getComponent<eng::UIImage>();
    // The resting places and the full opacity of the dim are read before the gate opens, since the
    // slide and the fade change them from the first frame on.
    float dimAlpha = shade->color.a;
    eng::Vec3 rest = gate->transform()->position();
    eng::Vec3 dimRest = dim->transform()->position();
    hiddenKeys(Game::SECRET_CODE_PRESSES);
    tw.frames(1);
    EXPECT_GT(gate->transform()->position().y, rest.y + 500) << "it comes down from the top";
    EXPECT_EQ(dim->transform()->position(), dimRest) << "the dim stays where it is";
    EXPECT_LT(shade->color.a, dimAlpha * 0.5f) << "and fades in";
    tw.seconds(0.5f);
    EXPECT_NEAR(gate->transform()->position().y, rest.y, 1e-3f);
    EXPECT_NEAR(shade->color.a, dimAlpha, 1e-3f);

    auto* control = model->parentalControl.get();
    for (int d : control->question()) control->pressKeyUnlockPanel(d);
    EXPECT_TRUE(active("GatePanel")) << "on its way out";
    ASSERT_TRUE(active("ParentsPanel"));
    // Taken after the solving presses, so that only the tap below could change it.
    int tries = control->attemptsLeft();
    // UI positions count y upwards from the bottom, while raw pointer events count it downwards
    // from the top. On this screen 1080 px high, a key at y 300 is therefore touched at 1080 - 300
    // = 780.
    eng::Vec2 key = ui("GatePanel/Card/Key1")->getComponent<eng::RectTransform>()->screenPosition();
    tw.platform.push({Kind::FingerDown, 1, key.x, 1080 - key.y});
    tw.frames(1);
    tw.platform.push({Kind::FingerUp, 1, key.x, 1080 - key.y});
    tw.frames(1);
    EXPECT_EQ(control->attemptsLeft(), tries);
    // Both cards rest at the same height, so the gate's resting y serves for the parents' card as
    // well, here and in the check after the slide.
    EXPECT_LT(panel->transform()->position().y, rest.y - 100) << "the parents' panel comes up from below";
    tw.seconds(0.5f);
    EXPECT_FALSE(active("GatePanel"));
    EXPECT_NEAR(gate->transform()->position().y, rest.y, 1e-3f);
    EXPECT_NEAR(panel->transform()->position().y, rest.y, 1e-3f);

    ui("ParentsPanel")->getComponent<ParentsPanel>()->close();
    // close() only starts the slide: the panel has to stay active until its card has left, and is
    // switched off at the end.
    EXPECT_TRUE(active("ParentsPanel"));
    tw.seconds(0.5f);
    EXPECT_FALSE(active("ParentsPanel"));
    EXPECT_FALSE(eng::Input::of(tw.world()).modalOpen()) << "the game below hears touches again";
}

TEST_F(MainModelTest, TheSecretCodeShowsTheDiagnosticsAndClosingItLogsOnce) {
    hiddenKeys(Game::SECRET_CODE_PRESSES);
    // The keys count from 0 and the code's numbers from 1, so each key is one less than its number
    // in the default code: 2, 8, 5, 9, 1, 7, 3 stand for 3, 9, 6, 10, 2, 8, 4.
    for (int k : {2, 8, 5, 9, 1, 7, 3}) model->parentalControl->pressKeyUnlockPanel(k);
    tw.frames(1);
    ASSERT_TRUE(active("DiagnosticsPanel"));
    // Gives the report a second of frames to measure. The test world runs at 60 frames a second,
    // hence the 16.7 ms expected below.
    tw.seconds(1);
    auto* screen = ui("DiagnosticsPanel")->getComponent<DiagnosticsScreen>();
    const std::string& report = screen->report->text;
    for (const char* part : {"Version: ", "Renderer: ", "Audio driver: headless", "Screen: 1920 x 1080 px",
                             "Language: English", "Data folder: ", "Frame time: 16.7 ms", "Latest log lines:"})
        EXPECT_NE(report.find(part), std::string::npos) << part << "\n" << report;
    screen->close();
    EXPECT_FALSE(active("DiagnosticsPanel"));
    int lines = 0;
    // The comparison adds 1 for each matching entry and 0 for the others. The text must match the
    // logged message letter for letter, its spelling included.
    for (auto& e : eng::Log::entries()) lines += e.message == "HandleMeditionTestSuiteDismissed event";
    EXPECT_EQ(lines, 1);
}

TEST_F(MainModelTest, ASecretCodeSettingReplacesTheDefaultAndABadOneIsIgnored) {
    tw.platform.config().set(MainModel::SECRET_CODE_SETTING, "1-2-3-4-5-6-7");
    EXPECT_EQ(model->secretCode(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    // Too few numbers: the model must fall back to the default code, not to the valid setting read
    // just before. The complaint is a warning, which the check for logged errors in TearDown()
    // lets pass.
    tw.platform.config().set(MainModel::SECRET_CODE_SETTING, "1-2-3");
    EXPECT_EQ(model->secretCode(), (std::vector<int>{3, 9, 6, 10, 2, 8, 4}));
    EXPECT_TRUE(eng::Log::contains("parental_secret_code=1-2-3", eng::LogLevel::Warning));
}

// Offline and with no address set (the default), the policy that ships with the game shows at
// once in the language spoken, whole and scrolled to its start, and nothing is asked of the
// network.
TEST_F(MainModelTest, TheShippedPolicyShowsAtOnceInEachLanguage) {
    auto* text = ui("PrivacyPanel/Card/Scroll/Text")->getComponent<eng::UIText>();
    auto* status = ui("PrivacyPanel/Card/Status")->getComponent<eng::UIText>();
    const struct {
        int lang;
        const char* opening;
        const char* inside;
    } cases[] = {{Model::MultilanguageManager::ENG, "Toy Shop privacy policy", "There are no advertisements"},
                 {Model::MultilanguageManager::SPA, "Juguetería: política de privacidad", "No hay anuncios"},
                 {Model::MultilanguageManager::POR, "Loja de Brinquedos: política de privacidade", "Não há anúncios"}};
    for (const auto& c : cases) {
        Model::MultilanguageManager::instance->changeLanguage(c.lang);
        model->openPrivatePolicy();
        EXPECT_TRUE(active("PrivacyPanel")) << c.lang;
        // rfind() with position 0 can match only at the very start, so this asks whether the text
        // begins with the opening.
        EXPECT_EQ(text->text.rfind(c.opening, 0), 0u) << text->text;
        EXPECT_NE(text->text.find(c.inside), std::string::npos) << c.lang;
        EXPECT_EQ(status->text, "");
        // Checked before any frame runs, so a request that started and ended quickly could not
        // slip by.
        EXPECT_EQ(eng::BackgroundTasks::of(tw.world()).running(), 0u) << "no request";
        tw.frames(2);
        // Its lines are as wide as the window and no wider; the label is as high as its lines.
        auto* content = text->getComponent<eng::RectTransform>();
        auto* view = ui("PrivacyPanel/Card/Scroll")->getComponent<eng::RectTransform>();
        float widest = 0;
        std::istringstream lines(text->text);
        size_t count = 0;
        // Measures each line with the label's own font and counts the lines on the way; the height
        // check below needs the count.
        for (std::string line; std::getline(lines, line); ++count) widest = std::max(widest, text->lineWidth(line));
        EXPECT_LE(widest, view->size().x) << c.lang;
        EXPECT_GT(widest, view->size().x * 0.85f) << "the text fills the card's width";
        // The label is half a line higher than its lines: 10 lines give 10.5 line heights.
        EXPECT_NEAR(content->size().y, text->lineHeight() * (static_cast<float>(count) + 0.5f), 0.01f);
        // With y counting upwards, y + h is a rectangle's top edge. The two tops coincide when the
        // text is scrolled to its start.
        EXPECT_NEAR(content->screenRect().y + content->screenRect().h, view->screenRect().y + view->screenRect().h,
                    0.01f);
        ui("PrivacyPanel")->setActive(false);
    }
}

// The mouse wheel scrolls the text, down and back up, never past its ends.
TEST_F(MainModelTest, TheMouseWheelScrollsThePolicy) {
    model->openPrivatePolicy();
    tw.frames(2);
    auto* content = ui("PrivacyPanel/Card/Scroll/Text")->getComponent<eng::RectTransform>();
    ASSERT_NE(content, nullptr);
    auto* view = ui("PrivacyPanel/Card/Scroll")->getComponent<eng::RectTransform>();
    eng::Vec2 middle = view->screenPosition();
    float start = content->anchoredPosition.y;
    // Turns the wheel with the pointer over the middle of the window, y flipped to count from the
    // top as the platform does, and then runs two frames so the scroll has been applied before the
    // position is read.
    auto wheel = [&](float notches) {
        tw.platform.pushWheel({middle.x, 1080 - middle.y, notches});
        tw.frames(2);
    };
    // Negative notches scroll down: the content moves up, so its anchored y grows by one step for
    // each notch.
    wheel(-1);
    EXPECT_NEAR(content->anchoredPosition.y, start + eng::UIEvents::WHEEL_STEP, 0.01f) << "turned towards the user: down";
    wheel(1);
    EXPECT_NEAR(content->anchoredPosition.y, start, 0.01f);
    wheel(3);
    EXPECT_NEAR(content->anchoredPosition.y, start, 0.01f) << "not past the start";
    for (int i = 0; i < 60; ++i) wheel(-1);
    auto* scroll = ui("PrivacyPanel/Card/Scroll")->getComponent<eng::UIScrollView>();
    EXPECT_EQ(scroll->overshoot(), (eng::Vec2{0, 0})) << "not past the end";
    // Guards the check above: without real travel, a text too short to scroll would also show no
    // overshoot.
    EXPECT_GT(content->anchoredPosition.y, start + 2 * eng::UIEvents::WHEEL_STEP);
}

// With an address set, a newer policy replaces the shipped one only when it arrived whole; while
// it comes, and when it does not, the shipped text stands with one quiet line saying so, and one
// log line says why. Forty taps while one request waits make no second request.
TEST_F(MainModelTest, ADownloadedPolicyReplacesTheShippedOneOnlyWhenWhole) {
    LocalHttpsServer server;
    ASSERT_TRUE(server.running());
    auto* text = ui("PrivacyPanel/Card/Scroll/Text")->getComponent<eng::UIText>();
    auto* status = ui("PrivacyPanel/Card/Status")->getComponent<eng::UIText>();
    // The first 20 bytes, "Toy Shop privacy pol" in English, are enough to recognise the shipped
    // text.
    const std::string shipped = MainModel::shippedPolicy().substr(0, 20);
    // `test` is the address that proves there is a connection and `policy` the one the text comes
    // from. The failures differ in where they happen: a connection test answering without the
    // marker counts as offline, while a policy that is cut short, missing or never answered counts
    // as no newer version.
    const struct {
        const char* test;
        const char* policy;
        bool replaced;
        const char* line;
    } cases[] = {
        {"/online", "/assets/privacy-policy.txt", true, "This is the newest version, fetched just now."},
        {"/online", "/slow-policy", true, "This is the newest version, fetched just now."},
        {"/online", "/cut-off", false, "No newer version could be fetched: this is the copy that came with the game."},
        {"/online", "/missing", false, "No newer version could be fetched: this is the copy that came with the game."},
        {"/online", "/hang", false, "No newer version could be fetched: this is the copy that came with the game."},
        {"/nomarker", "/assets/privacy-policy.txt", false,
         "No internet connection: this is the copy that came with the game."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.policy);
        useServer(server, c.test, c.policy);
        // The log lines are counted per case further down, so those of the case before must be
        // gone.
        eng::Log::clear();
        model->openPrivatePolicy();
        ASSERT_TRUE(active("PrivacyPanel"));
        EXPECT_EQ(text->text.rfind(shipped, 0), 0u) << "the shipped text at once";
        EXPECT_EQ(status->text, "Checking for a newer version...");
        if (std::string(c.policy) == "/slow-policy") {
            // Taps while the first request is still waiting. The running count shows that no two
            // requests overlap; the server's own count at the end of the test also covers one sent
            // after another.
            for (int tap = 0; tap < 40; ++tap) {
                model->openPrivatePolicy();
                tw.frames(1);
                EXPECT_LE(eng::BackgroundTasks::of(tw.world()).running(), 1u);
            }
        }
        untilTheFetchEnds();
        // The two texts differ by one capital: the server's begins "Toy shop", the shipped one
        // "Toy Shop". The search minds case, so it tells them apart.
        EXPECT_EQ(text->text.rfind("Toy shop privacy policy.", 0) == 0u, c.replaced) << text->text.substr(0, 40);
        if (!c.replaced) {
            EXPECT_EQ(text->text.rfind(shipped, 0), 0u);
        }
        EXPECT_EQ(status->text, c.line);
        // Only the fixed beginning of the message is compared, since the reason after the colon
        // differs from case to case.
        int lines = 0;
        for (auto& e : eng::Log::entries())
            lines += e.message.find("privacy policy: showing the copy that came with the game: ") == 0;
        EXPECT_EQ(lines, c.replaced ? 0 : 1);
        ui("PrivacyPanel")->setActive(false);
    }
    // Asks the local server how often the slow address was requested. The request is built from
    // the same settings as the game's, so it accepts the server's certificate too.
    eng::HttpRequest count = Helpers::Tools::NetworkSettings::from(tw.platform.config()).request(server.url("/requests?/slow-policy"));
    EXPECT_EQ(eng::curlHttpClient().get(count).body, "1\n") << "forty taps, one request";
}

// A wrong digit shakes the words with a soft sound and then clears them; the third wrong answer
// says why the gate closes before it slides away, and no key counts meanwhile.
TEST_F(MainModelTest, AWrongDigitShakesTheWordsAndTheThirdSaysWhyTheGateCloses) {
    hiddenKeys(Game::SECRET_CODE_PRESSES);
    tw.seconds(0.6f);
    auto* gate = model->parentalControl.get();
    GameObject* words = ui("GatePanel/Card/Words");
    auto* first = ui("GatePanel/Card/Words/Word0")->getComponent<eng::UIText>();
    eng::Vec3 rest = words->transform()->localPosition();
    // Kept as a copy, because the same digits are pressed again after the gate has closed.
    std::vector<int> q = gate->question();
    // A digit that differs from the second one asked for: 0, or 1 when that is 0 itself. The first
    // digit is answered correctly, so the first word is already coloured when the mistake comes.
    int wrong = q[1] == 0 ? 1 : 0;
    // Cleared so that the sound found below can only come from the wrong digit.
    eng::AudioLog::clear();
    gate->pressKeyUnlockPanel(q[0]);
    gate->pressKeyUnlockPanel(wrong == q[0] ? 9 : wrong);
    EXPECT_TRUE(eng::AudioLog::played("gate_wrong"));
    // The words swing to both sides and may be near the middle in any one frame, so the largest
    // distance over 12 frames, 0.2 seconds, is what gets checked.
    float farthest = 0;
    for (int i = 0; i < 12; ++i) {
        tw.frames(1);
        farthest = std::max(farthest, std::abs(words->transform()->localPosition().x - rest.x));
        if (i < 6) {
            EXPECT_NE(first->color, eng::Color::white()) << "the answered word stays yellow while it shakes";
        }
    }
    EXPECT_GT(farthest, 8.0f);
    tw.seconds(0.4f);
    // Compared exactly: the words must be put back at their place, not merely end up close to it,
    // or repeated mistakes could shift them.
    EXPECT_EQ(words->transform()->localPosition(), rest);
    EXPECT_EQ(first->color, eng::Color::white());

    GameObject* closing = ui("GatePanel/Card/Closing");
    EXPECT_FALSE(closing->activeSelf());
    // Never equal to the first digit: 3 gives 4, 8 gives 0 and 9 gives 1. Each of the two presses
    // below is thus a wrong answer by itself, the second and the third.
    int other = (q[0] + 1) % 9;
    gate->pressKeyUnlockPanel(other);
    gate->pressKeyUnlockPanel(other);
    // The gate counts as closed at once, though its panel stays on screen for the message; this is
    // why the late presses below have no effect.
    EXPECT_FALSE(gate->isOpen());
    tw.seconds(0.5f);
    EXPECT_TRUE(closing->activeInHierarchy()) << "the message shows on the gate";
    EXPECT_FALSE(words->activeSelf());
    EXPECT_EQ(closing->getComponent<eng::UIText>()->text, "Three wrong answers: the gate closes.");
    for (int d : q) gate->pressKeyUnlockPanel(d);  // too late: nothing counts now
    EXPECT_FALSE(active("ParentsPanel"));
    // This makes 1.5 seconds since the third wrong answer, with the message still up; the next
    // wait brings it to 2.7, by when the gate must have slid away.
    tw.seconds(1.0f);
    EXPECT_TRUE(active("GatePanel")) << "still reading";
    tw.seconds(1.2f);
    EXPECT_FALSE(active("GatePanel"));
}

TEST_F(MainModelTest, DownAndUpSwipeThePrivacyTextThroughTheFocusRing) {
    model->openPrivatePolicy();  // the shipped text, at once
    tw.frames(2);
    ASSERT_TRUE(active("PrivacyPanel"));
    auto* content = ui("PrivacyPanel/Card/Scroll/Text")->getComponent<eng::RectTransform>();
    // Sends one press as from a keyboard, then runs 60 frames, a full second, so that the swipe it
    // causes has come to rest before the position is read.
    auto press = [&](eng::ControlPress::Control c) {
        tw.engine.inject(eng::ControlPress{c, eng::ControlPress::Device::Keyboard});
        tw.frames(60);
    };
    const float start = content->anchoredPosition.y;
    press(eng::ControlPress::Control::Next);  // the first press shows the ring, on the close button
    EXPECT_EQ(content->anchoredPosition.y, start);
    press(eng::ControlPress::Control::Down);
    const float down = content->anchoredPosition.y;
    EXPECT_GT(down, start + 100);  // the text went up: further lines in view
    press(eng::ControlPress::Control::Up);
    EXPECT_LT(content->anchoredPosition.y, down - 100);
    // Down and Up scrolled the text without moving the ring, which is still on the close button
    // where the first press put it.
    EXPECT_EQ(eng::Focus::of(tw.world()).focused(), ui("PrivacyPanel/Card/Close"));
}
