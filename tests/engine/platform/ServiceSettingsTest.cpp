// The services' settings: each service's authored file, with a tester's file laid over it key
// by key; files that cannot be read are reported and count as empty.

#include "tests/EngineTest.h"

#include "engine/core/Logger.h"
#include "engine/platform/ServiceSettings.h"

#include <gmock/gmock.h>

using ::testing::HasSubstr;
using enginetest::TempDirectory;
using enginetest::WriteFile;

// Builds ServiceSettings from a content folder and one tester's file, then compares what Of
// returns for a service as compact JSON, which also pins the order of the keys. The captured log
// shows whether loading had anything to report.
TEST(EngineServiceSettings, ATestersFileIsLaidOverTheAuthoredSettingsKeyByKey) {
    TempDirectory content, tester;
    WriteFile(content.path() / "Settings" / "Ads.json", R"({"interstitialUnit":"unit-1","loadFails":false,"delays":{"load":1.5,"show":0.5}})");
    // The merge goes into nested objects: delays.load changes from 1.5 to 0 while delays.show
    // keeps 0.5, and loadFails turns true while interstitialUnit stays.
    WriteFile(tester.path() / "outcomes.json", R"({"Ads":{"loadFails":true,"delays":{"load":0}},"Shop":{"cancel":true}})");
    engine::Logger log;
    log.SetTerminal(false);
    log.SetCapture(true);
    const engine::ServiceSettings settings(content.path(), tester.path() / "outcomes.json", false, log);

    EXPECT_EQ(settings.Of("Ads").dump(), R"({"interstitialUnit":"unit-1","loadFails":true,"delays":{"load":0,"show":0.5}})");
    EXPECT_EQ(settings.Of("Shop").dump(), R"({"cancel":true})") << "a service without an authored file";
    // A service that neither file mentions gives an empty object, without a message.
    EXPECT_EQ(settings.Of("Review").dump(), "{}");
    EXPECT_TRUE(log.captured().empty());
}

TEST(EngineServiceSettings, AFileThatCannotBeReadIsReportedAndCountsAsEmpty) {
    TempDirectory content, tester;
    WriteFile(content.path() / "Settings" / "Ads.json", "{not json");
    // This file is valid JSON, but a service's entry must be an object, so true is reported and
    // ignored.
    WriteFile(tester.path() / "outcomes.json", R"({"Ads":true})");
    engine::Logger log;
    log.SetTerminal(false);
    log.SetCapture(true);
    const engine::ServiceSettings settings(content.path(), tester.path() / "outcomes.json", false, log);

    EXPECT_EQ(settings.Of("Ads").dump(), "{}");
    // One message for each bad file, the authored one first; the checks below rely on that order.
    ASSERT_EQ(log.captured().size(), 2u);
    EXPECT_THAT(log.captured()[0], HasSubstr("Ads.json"));
    EXPECT_THAT(log.captured()[1], HasSubstr("\"Ads\" must be an object"));
}
