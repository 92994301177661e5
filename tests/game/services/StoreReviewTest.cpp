/*
 * Checks that the player is asked for a review once per installation. StoreReview first stores a
 * marker, then requests the flow and launches it only if the request succeeded; a failure at
 * either step leaves the marker set. Most of this is tested with a scripted service that notes
 * each step, and the last test uses the local service with its dialog.
 */
#include "../GameTest.h"
#include "engine/platform/JsonFile.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "engine/ui/EventSystem.h"
#include "game/services/StoreReview.h"

#include <memory>
#include <vector>

namespace {

// Answers each step a frame later with its scripted error, and notes what was asked.
struct ScriptedReview final : engine::IStoreReview {
    std::string requestError, launchError;
    std::vector<std::string> asked;
    // Starts at -1 to tell "never requested" from 0, which is read when the marker is missing.
    int storedWhenRequested = -1;
    std::filesystem::path preferencesFile;

    void RequestReviewFlow(Done done) override {
        asked.push_back("request");
        // Reads the file at the moment of the request, so it shows what is on disk and not merely
        // what is held in memory.
        storedWhenRequested = engine::JsonFile::Read(preferencesFile).value.value("StoreReview", 0);
        // The error is copied into the callback, so a later change of the script does not alter an
        // answer already on its way.
        engine::MainThreadDispatcher::Get().Post([done, error = requestError] { done(error); });
    }
    void LaunchReviewFlow(Done done) override {
        asked.push_back("launch");
        engine::MainThreadDispatcher::Get().Post([done, error = launchError] { done(error); });
    }
};

class StoreReviewTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartIn("Showcase");
        service->preferencesFile = dataDir() / "Preferences.json";
    }
    void TearDown() override {
        // The service is set through a static call, so it would otherwise stay in place for the
        // next test.
        StoreReview::SetService(nullptr);
        GameTest::TearDown();
    }
    void UseScripted() { StoreReview::SetService(service); }
    // Shared with StoreReview, so the test can change the script and read the notes while the flow
    // uses it.
    std::shared_ptr<ScriptedReview> service = std::make_shared<ScriptedReview>();
};

TEST_F(StoreReviewTest, AsksOncePerInstallationAndAFailedRequestStillCounts) {
    struct Case {
        const char* requestError;
        const char* launchError;
        std::vector<std::string> asked;
    };
    const Case cases[] = {
        {"", "", {"request", "launch"}},
        {"PlayStoreNotFound", "", {"request"}},
        {"", "ErrorUnknown", {"request", "launch"}},
    };
    UseScripted();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requestError + std::string("/") + c.launchError);
        // The cases share one installation, so the marker has to be cleared or Open() would ask
        // nothing after the first.
        StoreReview::SetIsAlreadyReview(false);
        service->asked.clear();
        service->requestError = c.requestError;
        service->launchError = c.launchError;
        StoreReview::Open();
        EXPECT_EQ(service->storedWhenRequested, 1) << "the marker is stored before the request";
        RunFrames(5);
        EXPECT_EQ(service->asked, c.asked);
        EXPECT_EQ(CountNamed("StoreReview"), 0) << "the flow's object goes when it ends";

        StoreReview::Open();  // the same installation: nothing is asked again
        RunFrames(5);
        EXPECT_EQ(service->asked, c.asked);
        EXPECT_TRUE(StoreReview::IsAlreadyReview());
    }
}

TEST_F(StoreReviewTest, TheLocalServiceAsksThePlayerInItsDialog) {
    // No scripted service is set here, so the local one answers.
    StoreReview::Open();
    RunFrames(3);
    ASSERT_EQ(CountNamed("PlatformDialog"), 1);
    EXPECT_EQ(CountNamed("StoreReview"), 1);
    // Declining ends the flow too, so its object must go just as after a review.
    ASSERT_NE(engine().eventSystem().Click("DeclineButton"), nullptr);
    RunFrames(3);
    EXPECT_EQ(CountNamed("PlatformDialog"), 0);
    EXPECT_EQ(CountNamed("StoreReview"), 0);
}

}  // namespace
