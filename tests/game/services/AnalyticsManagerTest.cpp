/*
 * Checks the names under which game events are sent, which of them go out once per installation,
 * and the local service that writes them to a file. The first two tests put a recording service
 * into AnalyticsManager and compare the names it collects. The last two work with files instead:
 * one drives LocalAnalytics directly, the other plays a short tutorial run and reads what the game
 * itself logged.
 */
#include "../GameTest.h"
#include "engine/platform/JsonFile.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/services/LocalAnalytics.h"
#include "game/character/CharacterController.h"
#include "game/services/AnalyticsManager.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Stores the names in a vector that belongs to the test. The manager owns this object, so the test
// reads the vector without having to reach the service, and the vector must outlive the events
// sent.
struct RecordedAnalytics final : engine::IAnalytics {
    explicit RecordedAnalytics(std::vector<std::string>& into) : sent(into) {}
    void LogEvent(std::string_view name) override { sent.emplace_back(name); }
    std::vector<std::string>& sent;
};

class AnalyticsManagerTest : public GameTest {
protected:
    AnalyticsManager& analytics() {
        // Called before Instance() so that the game is there when its manager is asked for. Each
        // call of analytics() also installs a new service, so tests call it once and keep the
        // reference.
        game();
        AnalyticsManager& manager = *AnalyticsManager::Instance();
        manager.SetService(std::make_unique<RecordedAnalytics>(sent));
        return manager;
    }
    std::vector<std::string> sent;
};

TEST_F(AnalyticsManagerTest, SendsEachEventUnderItsOwnName) {
    AnalyticsManager& a = analytics();
    // The names are spelled out because their number formats differ: a tutorial clear of 7 gives
    // "07", a funnel step of 2 stays "2", and a tutorial over of 3 gives both forms, "3_03".
    // Reports that group by event name depend on the exact text.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { a.LogEvent_Funnel1_MainView(); }, "Funnel1_MainView"},
        {[&] { a.LogEvent_Funnel2_Tutorial_Start(); }, "Funnel2_Tutorial_Start"},
        {[&] { a.LogEvent_Funnel3_Tutorial_Clear(2); }, "Funnel3_Tutorial2_Clear"},
        {[&] { a.LogEvent_Funnel4_LevelUP(); }, "Funnel4_LevelUP"},
        {[&] { a.LogEvent_Funnel5_Stage_Start(); }, "Funnel5_Stage_Start"},
        {[&] { a.LogEvent_Funnel5_Ep1_Stage_Clear(12); }, "Funnel5_Ep1_Stage12_Clear"},
        {[&] { a.LogEvent_Ep0_Tutorial_Clear(7); }, "Ep0_Tutorial_07_Clear"},
        {[&] { a.LogEvent_Ep1_Stage_Clear(12); }, "Ep1_Stage12_Clear"},
        {[&] { a.LogEvent_Ep0_Tutorial_Over(3); }, "Ep0_Tutorial3_03_Over"},
        {[&] { a.LogEvent_Ep1_Stage_Over(1); }, "Ep1_Stage1_01_Over"},
        {[&] { a.LogEvent_Level(3); }, "Level_up_03"},
        {[&] { a.LogEvent_Continue_01_Gem(); }, "Continue_01_Gem"},
        {[&] { a.LogEvent_Continue_02_AD(); }, "Continue_01_AD"},
        {[&] { a.LogEvent_Continue_healing_Gold(); }, "Continue_healing_Gold"},
        {[&] { a.LogEvent_CContinue_healing_AD(); }, "Continue_healing_AD"},
        {[&] { a.Energy_Recharge_AD(); }, "Energy_Recharge_AD"},
        {[&] { a.Energy_Recharge_Gem(); }, "Energy_Recharge_Gem"},
        {[&] { a.Event_Shop_Gold_AD(); }, "Shop_Gold_AD"},
        {[&] { a.LogEvent_Shop("Gem_120"); }, "Shop_Gem_120"},
        {[&] { a.LogEvent_Support_package_Buy(); }, "Support_package_Buy"},
        {[&] { a.LogEvent_Skill_Equipped(103); }, "Skill_Equipped_103"},
    };
    for (const auto& [send, name] : cases) {
        SCOPED_TRACE(name);
        // Emptied before each call, so the comparison also proves that one call sends exactly one
        // event.
        sent.clear();
        send();
        EXPECT_EQ(sent, std::vector<std::string>{name});
    }
}

TEST_F(AnalyticsManagerTest, MilestonesAreSentOncePerInstallation) {
    AnalyticsManager& a = analytics();
    // The first round sends five events. The second adds just Ep1_Stage01_Clear, which is not a
    // milestone and is sent each time, while the other four are held back. With the second
    // tutorial's event afterwards that makes seven.
    for (int run = 0; run < 2; ++run) {
        a.LogEvent_Funnel5_Ep1_Stage_Clear(1);
        a.LogEvent_Ep1_Stage_Clear(1);
        a.LogEvent_Funnel3_Tutorial_Clear(1);
        a.LogEvent_Funnel4_LevelUP();
        a.LogEvent_Level(3);
    }
    a.LogEvent_Funnel3_Tutorial_Clear(2);  // another stage is another milestone
    EXPECT_EQ(sent, (std::vector<std::string>{"Funnel5_Ep1_Stage1_Clear", "Ep1_Stage01_Clear", "Funnel3_Tutorial1_Clear",
                                              "Funnel4_LevelUP", "Level_up_03", "Ep1_Stage01_Clear",
                                              "Funnel3_Tutorial2_Clear"}));
    // The markers are stored at once: a new run on the same installation sends nothing again.
    const auto stored = engine::JsonFile::Read(dataDir() / "Preferences.json");
    ASSERT_EQ(stored.status, engine::JsonFile::ReadStatus::Ok);
    // The second argument is the result for a missing key, so a marker that was not stored fails
    // the check with 0 instead of throwing.
    EXPECT_EQ(stored.value.value("Level_up_03", 0), 1);
    EXPECT_EQ(stored.value.value("Funnel4_LevelUP", 0), 1);
}

TEST_F(AnalyticsManagerTest, TheLocalServiceAppendsOneLinePerEventAndSurvivesAFailedWrite) {
    game();
    const auto file = dataDir() / "Events.jsonl";
    engine::LocalAnalytics local(file, log());
    local.LogEvent("Funnel1_MainView");
    local.LogEvent("Funnel2_Tutorial_Start");
    // The file is read while the service is still alive, so each event must have been written out
    // by the time LogEvent returns, not when the service is destroyed.
    std::ifstream in(file);
    std::vector<nlohmann::json> lines;
    // parse throws on a line that is not whole JSON, so reaching the checks below already means
    // that the lines are well formed.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "Funnel1_MainView");
    EXPECT_EQ(lines[1]["name"], "Funnel2_Tutorial_Start");
    // Both events come from one service object, so they share a session.
    EXPECT_EQ(lines[0]["session"], lines[1]["session"]);
    EXPECT_TRUE(lines[0]["time"].is_string());

    // A folder where the file should be: the events are dropped, and the game goes on.
    std::filesystem::create_directories(dataDir() / "Blocked.jsonl");
    engine::LocalAnalytics blocked(dataDir() / "Blocked.jsonl", log());
    blocked.LogEvent("Funnel1_MainView");
    // A second event against the same folder: it fails like the first, but the log must still hold
    // a single line about it.
    blocked.LogEvent("Funnel1_MainView");
    EXPECT_TRUE(std::filesystem::is_directory(dataDir() / "Blocked.jsonl"));
    const auto& logged = log().captured();
    EXPECT_EQ(std::ranges::count_if(logged, [](const std::string& line) { return line.find("Blocked.jsonl") != std::string::npos; }), 1)
        << "the failure is reported once, naming the file";
}

TEST_F(AnalyticsManagerTest, ATutorialRunSendsItsStartAndTheStageItEndsOn) {
    // analytics() is not called here, so the game keeps its own service and the events land in
    // Analytics.jsonl in the data folder.
    StartIn("GameScene");
    RunFrames(80);
    // The index counts from 0 while event names count from 1, so index 2 is reported as tutorial 3
    // below.
    Managers::Game().StageIndex = 2;
    Managers::Game().CharacterController->TakeDamage(100000, nullptr);
    RunFrame();
    std::ifstream in(dataDir() / "Analytics.jsonl");
    std::vector<std::string> names;
    for (std::string line; std::getline(in, line);) names.push_back(nlohmann::json::parse(line)["name"]);
    // The whole list is compared, so an extra event between the start and the end of the run would
    // fail the test as well.
    EXPECT_EQ(names, (std::vector<std::string>{"Funnel2_Tutorial_Start", "Ep0_Tutorial3_03_Over"}));
}

}  // namespace
