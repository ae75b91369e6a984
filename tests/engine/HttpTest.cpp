// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <thread>

#include "Helpers/Tools.h"
#include "LocalHttpsServer.h"
#include "TestWorld.h"
#include "engine/core/BackgroundTasks.h"
#include "engine/platform/Http.h"

using Helpers::Tools;

namespace {

// Short time-outs: a server that never answers costs a test about a second.
Tools::NetworkSettings settingsFor(const LocalHttpsServer& server, const std::string& path) {
    Tools::NetworkSettings s;
    s.testUrl = server.url(path);
    s.marker = "toyshop-online";
    // Verification passes through the server's own certificate file; without it the same request
    // is refused.
    s.caFile = server.certFile;
    s.connectTimeoutMs = 1000;
    s.totalTimeoutMs = 1500;
    return s;
}

struct HttpTest : ::testing::Test {
    // Runs once before the suite's first test, with no fixture object yet, so the server has to be
    // static.
    static void SetUpTestSuite() { server = new LocalHttpsServer(); }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    // A failed assertion here skips the test body, so a server that did not start shows up as this
    // message and not as odd network errors.
    void SetUp() override { ASSERT_TRUE(server->running()) << "the local HTTPS server (python3, openssl) did not start"; }
    static LocalHttpsServer* server;
};
LocalHttpsServer* HttpTest::server = nullptr;

}  // namespace

TEST_F(HttpTest, NetworkCheckWantsASuccessWithTheMarkerEarlyInTheBody) {
    // The paths all lead to the same running server, so an offline result comes from what the path
    // does, not from an unreachable host.
    struct Case {
        const char* path;
        bool online;
    } cases[] = {
        {"/online", true},      {"/nomarker", false}, {"/late-marker", false}, {"/status299", false},
        {"/missing", false},    {"/broken", false},   {"/to-plain-http", false},  // redirects stay on HTTPS
    };
    for (auto& c : cases)
        EXPECT_EQ(Tools::networkAvailable(eng::curlHttpClient(), settingsFor(*server, c.path)), c.online) << c.path;
}

TEST_F(HttpTest, FailuresComeBackAsErrorsWithinTheTimeOuts) {
    eng::HttpClient& http = eng::curlHttpClient();
    Tools::NetworkSettings s = settingsFor(*server, "/hang");
    // The server accepts but stays silent, so the 1500 ms total limit has to end the call.
    eng::HttpResponse hung = http.get(s.request(s.testUrl));
    EXPECT_FALSE(hung.answered());
    EXPECT_EQ(hung.status, 0);
    EXPECT_FALSE(Tools::networkAvailable(http, s));

    // A closed port fails while connecting, before any TLS or HTTP takes place.
    s.testUrl = "https://127.0.0.1:" + std::to_string(LocalHttpsServer::closedPort()) + "/online";
    EXPECT_FALSE(http.get(s.request(s.testUrl)).answered());
    EXPECT_FALSE(Tools::networkAvailable(http, s));

    // The system's certificates do not know the test's own.
    Tools::NetworkSettings untrusted = settingsFor(*server, "/online");
    untrusted.caFile.clear();
    eng::HttpResponse refused = http.get(untrusted.request(untrusted.testUrl));
    EXPECT_FALSE(refused.answered());
    EXPECT_EQ(refused.body, "");
    EXPECT_FALSE(Tools::networkAvailable(http, untrusted));

    // A 404 is still an answer: answered() tells whether the exchange worked, not whether the
    // status was a success. The network check turns the same path down.
    eng::HttpResponse ok = http.get(settingsFor(*server, "/missing").request(server->url("/missing")));
    EXPECT_TRUE(ok.answered());
    EXPECT_EQ(ok.status, 404);

    eng::HttpRequest small = settingsFor(*server, "/").request(server->url("/assets/privacy-policy.txt"));
    // Relies on the served text being longer than 100 bytes.
    small.maxBodyBytes = 100;
    EXPECT_FALSE(http.get(small).answered());  // too long is an error, not a cut text
}

// Each way the check can fail says why, in one line of the main thread's check; an empty marker
// means any answer of status 200 to 298.
TEST_F(HttpTest, AFailedNetworkCheckSaysWhyAndAnEmptyMarkerTakesAnySuccess) {
    eng::HttpClient& http = eng::curlHttpClient();
    Tools::NetworkSettings missingCa = settingsFor(*server, "/online");
    missingCa.caFile = "/nonexistent/toyshop-ca.pem";
    Tools::NetworkSettings closed = settingsFor(*server, "/online");
    closed.testUrl = "https://127.0.0.1:" + std::to_string(LocalHttpsServer::closedPort()) + "/online";
    Tools::NetworkSettings untrusted = settingsFor(*server, "/online");
    untrusted.caFile.clear();
    struct Case {
        const char* what;
        Tools::NetworkSettings settings;
        const char* cause;
    } cases[] = {
        {"missing CA file", missingCa, "no answer: "}, {"time-out", settingsFor(*server, "/hang"), "no answer: "},
        {"closed port", closed, "no answer: "},        {"untrusted certificate", untrusted, "no answer: "},
        {"404", settingsFor(*server, "/missing"), "status 404"},
        {"no marker", settingsFor(*server, "/nomarker"), "marker \"toyshop-online\" is not within"},
    };
    for (auto& c : cases) {
        std::string why;
        EXPECT_FALSE(Tools::networkAvailable(http, c.settings, nullptr, &why)) << c.what;
        EXPECT_NE(why.find(c.settings.testUrl + ": "), std::string::npos) << c.what << ": " << why;
        EXPECT_NE(why.find(c.cause), std::string::npos) << c.what << ": " << why;
        EXPECT_GT(why.size(), c.settings.testUrl.size() + std::string(c.cause).size()) << c.what << ": " << why;
    }
    // From the main thread, the check itself writes the one line.
    TestWorld tw;
    tw.platform.config().set("network_test_url", server->url("/missing"));
    tw.platform.config().set("http_ca_file", server->certFile);
    eng::Log::clear();
    EXPECT_FALSE(Tools::internetNetworkAvailable());
    int lines = 0;
    for (auto& e : eng::Log::entries()) lines += e.message.find("network check: offline: ") == 0;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(eng::Log::contains("/missing: status 404", eng::LogLevel::Warning));

    Tools::NetworkSettings anySuccess = settingsFor(*server, "/nomarker");
    anySuccess.marker.clear();
    EXPECT_TRUE(Tools::networkAvailable(http, anySuccess));
    anySuccess.testUrl = server->url("/status299");
    EXPECT_FALSE(Tools::networkAvailable(http, anySuccess));
}

// The settings carry this server's own certificate file, so the name in the certificate is what is
// left to fail.
TEST(HttpNameTest, ACertificateForAnotherNameDoesNotVerify) {
    LocalHttpsServer elsewhere("DNS:elsewhere.test");
    ASSERT_TRUE(elsewhere.running());
    EXPECT_FALSE(Tools::networkAvailable(eng::curlHttpClient(), settingsFor(elsewhere, "/online")));
    eng::HttpResponse r = eng::curlHttpClient().get(settingsFor(elsewhere, "/online").request(elsewhere.url("/online")));
    EXPECT_FALSE(r.answered());
}

// A named pipe given as http_ca_file would hold the request in an open no time-out covers: the
// request fails at once and says why, naming the file; a real file of certificates still serves.
TEST_F(HttpTest, ACertificatesFileThatIsAPipeFailsTheRequestAtOnceNamingIt) {
    std::string pipe = (std::filesystem::temp_directory_path() / ("toyshop-ca-" + std::to_string(::getpid()))).string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    Tools::NetworkSettings s = settingsFor(*server, "/online");
    s.caFile = pipe;
    auto get = std::async(std::launch::async, [&] { return eng::curlHttpClient().get(s.request(s.testUrl)); });
    if (get.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "the request waits on the pipe";
        int unblock = ::open(pipe.c_str(), O_WRONLY);
        get.wait();
        ::close(unblock);
    } else {
        eng::HttpResponse r = get.get();
        EXPECT_FALSE(r.answered());
        EXPECT_EQ(r.error, "the certificates file " + pipe + ": is a named pipe, not a file");
    }
    ::unlink(pipe.c_str());
    EXPECT_TRUE(Tools::networkAvailable(eng::curlHttpClient(), settingsFor(*server, "/online")));
}

TEST_F(HttpTest, BackgroundWorkCompletesOnTheMainThreadWithoutHoldingFrames) {
    TestWorld tw;
    // Shared by the test and the task, so it lives as long as either needs it. The test reads it
    // only once the operation is done.
    auto result = std::make_shared<eng::HttpResponse>();
    Tools::NetworkSettings s = settingsFor(*server, "/hang");
    eng::Operation op = eng::BackgroundTasks::of(tw.world()).run(
        [result, request = s.request(s.testUrl)](const std::atomic<bool>& cancel) mutable {
            // Assigning to the captured request is why the lambda is mutable.
            request.cancel = &cancel;
            *result = eng::curlHttpClient().get(request);
        });
    // Frames go on while the request waits on a server that never answers.
    tw.frames(5);
    EXPECT_FALSE(op->done);
    long frames = 5;
    // Frames have to keep running for the completion to arrive. With a sleep of at least 1 ms
    // each, the cap of 100000 frames is 100 s or more, far beyond the 1.5 s time-out.
    while (!op->done && frames < 100000) {
        tw.frames(1);
        ++frames;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(op->done);
    EXPECT_FALSE(result->answered());
    EXPECT_GT(frames, 5);
}

TEST_F(HttpTest, LeavingTheWorldCancelsRunningWork) {
    auto sawCancel = std::make_shared<std::atomic<bool>>(false);
    int abandoned = eng::BackgroundTasks::abandoned();
    {
        TestWorld tw;
        Tools::NetworkSettings s = settingsFor(*server, "/hang");
        s.totalTimeoutMs = 20000;
        eng::BackgroundTasks::of(tw.world()).run([sawCancel, request = s.request(s.testUrl)](const std::atomic<bool>& cancel) mutable {
            request.cancel = &cancel;
            eng::curlHttpClient().get(request);
            sawCancel->store(cancel.load());
        });
        tw.frames(2);
    }
    // The request gave up as the world ended, well before its 20 s time-out, and was not left behind.
    EXPECT_TRUE(sawCancel->load());
    EXPECT_EQ(eng::BackgroundTasks::abandoned(), abandoned);
}

// Work with a purpose runs once at a time: asking again while it runs gets the running work's
// operation and starts nothing; once it has completed, the next asking starts anew.
TEST(BackgroundTasksTest, WorkWithAPurposeRunsOnceAtATime) {
    TestWorld tw;
    auto& tasks = eng::BackgroundTasks::of(tw.world());
    std::atomic<int> started{0};
    std::atomic<bool> release{false};
    auto work = [&](const std::atomic<bool>& cancel) {
        ++started;
        while (!release && !cancel) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    eng::Operation first = tasks.run("download", work);
    for (int i = 0; i < 40; ++i) EXPECT_EQ(tasks.run("download", work), first);
    eng::Operation other = tasks.run("check", work);
    EXPECT_NE(other, first);
    EXPECT_EQ(tasks.running("download"), 1u);
    EXPECT_EQ(tasks.running(), 2u);
    release = true;
    for (int i = 0; i < 10000 && !(first->done && other->done); ++i) {
        tw.frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(first->done);
    EXPECT_EQ(started, 2);
    EXPECT_NE(tasks.run("download", work), first);
}
