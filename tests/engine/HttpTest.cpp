/*
 * Runs the curl HTTP client, and the network check on top of it, against a local HTTPS server that
 * can answer, fail or hang. Settings are made for one path of a server and turned into requests,
 * which the tests then bend to provoke a certain failure. The last two tests send a hanging
 * request from a background task, to see that frames go on meanwhile and that the end of the world
 * cancels it.
 */
#include <gtest/gtest.h>

#include <atomic>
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

// The settings carry this server's own certificate file, so the name in the certificate is what is
// left to fail.
TEST(HttpNameTest, ACertificateForAnotherNameDoesNotVerify) {
    LocalHttpsServer elsewhere("DNS:elsewhere.test");
    ASSERT_TRUE(elsewhere.running());
    EXPECT_FALSE(Tools::networkAvailable(eng::curlHttpClient(), settingsFor(elsewhere, "/online")));
    eng::HttpResponse r = eng::curlHttpClient().get(settingsFor(elsewhere, "/online").request(elsewhere.url("/online")));
    EXPECT_FALSE(r.answered());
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
    // Declared outside the block so that it outlives the world and the task that writes to it.
    std::atomic<bool> sawCancel{false};
    {
        TestWorld tw;
        Tools::NetworkSettings s = settingsFor(*server, "/hang");
        s.totalTimeoutMs = 20000;
        eng::BackgroundTasks::of(tw.world()).run([&sawCancel, request = s.request(s.testUrl)](const std::atomic<bool>& cancel) mutable {
            request.cancel = &cancel;
            eng::curlHttpClient().get(request);
            // Runs after the request has returned. For the check below to hold, the world's end
            // must raise the flag and also wait for this lambda to finish.
            sawCancel = cancel.load();
        });
        tw.frames(2);
    }
    EXPECT_TRUE(sawCancel);  // the world's end did not wait the 20 s time-out out
}
