// The server time: one HTTPS request when "@InternetTime" starts, against a loopback server
// this test starts with certificates made for it; every outcome but a dated answer changes
// nothing and leaves a log line, and no request goes out without a server or while offline.

#include "../GameTest.h"

#include "game/services/InternetTimerManager.h"
#include "tests/engine/platform/services/LoopbackHttpsServer.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace {

using enginetest::HttpReply;
using enginetest::LoopbackHttpsServer;
using ::testing::HasSubstr;

// The settings must be written before the timer is made, and a server must already be running by
// then, since they carry its address.
class InternetTimerManagerTest : public GameFixtureTest {
protected:
    static const enginetest::TestCertificates& certificates() {
        // Made at the first use and shared by the whole run. Server and settings must use the same
        // set, or the client would not accept the server's certificate.
        static const enginetest::TestCertificates made;
        return made;
    }

    // The request timeout should stay below the wait of StartAndWait(), here 5 against 8 seconds,
    // so that a timeout is still logged within the wait.
    void Settings(const std::string& serverPath, const char* reachability = "online", double timeoutSeconds = 5) {
        WriteContent("Settings/ServerTime.json", nlohmann::json{{"serverPath", serverPath},
                                                                {"timeoutSeconds", timeoutSeconds},
                                                                {"reachability", reachability},
                                                                {"certificateAuthorities", certificates().authority().string()}}
                                                     .dump());
    }

    // Starts "@InternetTime" and runs frames until its request has ended (one log line) or the
    // time is up.
    InternetTimerManager& StartAndWait(double seconds = 8) {
        InternetTimerManager& timer = Create("@InternetTime").AddComponent<InternetTimerManager>();
        RunFrame();
        // Counted after the first frame, so a line logged in that frame does not end the loop. In
        // that case the wait runs its full time, which is why the cases without a request pass a
        // short one.
        const std::size_t before = log().captured().size();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (log().captured().size() == before && std::chrono::steady_clock::now() < deadline) {
            // The request runs in real time beside the frames; the pause gives it time, and the
            // next frame can deliver its result.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            RunFrame();
        }
        return timer;
    }

    // Checks for an empty log first, because back() needs at least one line.
    std::string LastLine() { return log().captured().empty() ? "" : log().captured().back(); }
};

TEST_F(InternetTimerManagerTest, ADatedAnswerGivesTheDateAndLogsIt) {
    LoopbackHttpsServer server(certificates(), HttpReply(200, R"({"statusCode":200,"responseMessage":"OK","data":"2026-12-26T01:10:09Z"})"));
    Settings(server.address());

    const InternetTimerManager& timer = StartAndWait();

    EXPECT_EQ(server.lastRequestLine(), "GET /getCurrentTime HTTP/1.1");
    // Only the date is kept: the time of day, 01:10:09Z, is dropped from the answer.
    EXPECT_EQ(timer.time, "2026-12-26");
    EXPECT_EQ(LastLine(), "받아온 시간 : 2026-12-26");
    EXPECT_EQ(server.connections(), 1) << "one request only";
}

TEST_F(InternetTimerManagerTest, EveryOtherAnswerChangesNothingButALogLine) {
    // Each case spoils one thing and leaves the rest usable: the status inside the record, the
    // HTTP status, the format, a missing status, a day that does not exist (30 February), a number
    // in place of the date text, the signer of the certificate, and a reply that does not come
    // within half a second. The last text leaves out its first letter, so it matches with either
    // case.
    const struct {
        std::string reply;
        LoopbackHttpsServer::Certificate certificate;
        double timeoutSeconds;
        const char* logged;
    } cases[] = {
        {HttpReply(200, R"({"statusCode":505,"responseMessage":"FAIL","data":"2026-12-26"})"), LoopbackHttpsServer::Certificate::SignedByAuthority, 5, "505 FAIL"},
        {HttpReply(503, R"({"statusCode":200,"data":"2026-12-26"})"), LoopbackHttpsServer::Certificate::SignedByAuthority, 5, "503"},
        {HttpReply(200, "<html>not a record</html>"), LoopbackHttpsServer::Certificate::SignedByAuthority, 5, "응답을 읽을 수 없음"},
        {HttpReply(200, R"({"responseMessage":"OK","data":"2026-12-26"})"), LoopbackHttpsServer::Certificate::SignedByAuthority, 5, "응답을 읽을 수 없음"},
        {HttpReply(200, R"({"statusCode":200,"data":"2026-02-30"})"), LoopbackHttpsServer::Certificate::SignedByAuthority, 5, "날짜를 읽을 수 없음"},
        {HttpReply(200, R"({"statusCode":200,"data":1766711409})"), LoopbackHttpsServer::Certificate::SignedByAuthority, 5, "날짜를 읽을 수 없음"},
        {HttpReply(200, R"({"statusCode":200,"data":"2026-12-26"})"), LoopbackHttpsServer::Certificate::Stranger, 5, "certificate"},
        {"", LoopbackHttpsServer::Certificate::SignedByAuthority, 0.5, "imed out"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged);
        // A new server for each case, so its connection count starts at 0 and its address has to
        // be written into the settings again.
        LoopbackHttpsServer server(certificates(), c.reply, c.certificate);
        Settings(server.address(), "online", c.timeoutSeconds);

        const InternetTimerManager& timer = StartAndWait();

        // Holds for the refused certificate too: the connection is made before the certificate can
        // be judged.
        EXPECT_EQ(server.connections(), 1);
        EXPECT_EQ(timer.time, "");
        EXPECT_THAT(LastLine(), HasSubstr(c.logged));
        // Removes the timer of this case so that it cannot log into the next one. The reference
        // above must not be used after this.
        for (engine::GameObject* root : world().roots()) world().Destroy(*root);
        RunFrame();
    }
}

TEST_F(InternetTimerManagerTest, NoRequestWithoutAServerWhileOfflineOrToAnAddressThatIsNotHttps) {
    // The server runs during all three cases and would answer properly, so the count of 0 at the
    // end shows that nothing was sent.
    LoopbackHttpsServer server(certificates(), HttpReply(200, R"({"statusCode":200,"data":"2026-12-26"})"));
    const struct {
        std::string path;
        const char* reachability;
        const char* logged;
    } cases[] = {{server.address(), "offline", "인터넷 끊어짐"},
                 {"", "online", "서버 주소가 없어"},
                 {"http" + server.address().substr(5), "online", "not supported"}};
    for (const auto& [path, reachability, logged] : cases) {
        Settings(path, reachability);
        const InternetTimerManager& timer = StartAndWait(0.3);
        EXPECT_EQ(timer.time, "") << reachability;
        // Searches the whole log, since the line may already come in the first frame. Each case
        // has its own text, so a line from an earlier case cannot match.
        EXPECT_TRUE(log().Contains(logged)) << reachability;
        for (engine::GameObject* root : world().roots()) world().Destroy(*root);
        RunFrame();
    }
    EXPECT_EQ(server.connections(), 0);
}

TEST_F(InternetTimerManagerTest, ARequestStillRunningEndsWithItsObjectAndNeverAnswersIt) {
    LoopbackHttpsServer server(certificates(), "");
    // With 30 seconds the request cannot time out during the test, so only the destroyed object
    // can end it.
    Settings(server.address(), "online", 30);
    engine::GameObject& object = Create("@InternetTime");
    object.AddComponent<InternetTimerManager>();
    RunFrame();
    // Taken while the request is still open; any line after this would come from an answer or an
    // error delivered too late.
    const std::size_t before = log().captured().size();

    world().Destroy(object);
    RunFrames(3);

    EXPECT_EQ(log().captured().size(), before);
}

}  // namespace
