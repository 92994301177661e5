/*
 * Checks how energy recharges with time, through the lobby's EnergyUI, the player's record and the
 * stamp of the last charge in the preferences. Each test prepares the record and often the stamp
 * before the lobby opens, since opening is when the time away is credited. After that it moves the
 * test clock and runs a frame, which is when the panel notices the change.
 */
#include "LobbyTest.h"

#include "game/progress/EnergyRecharge.h"
#include "game/ui/meta/EnergyUI.h"

namespace {

class EnergyUITest : public LobbyTest {
protected:
    EnergyUI& energy() { return *lobby()->GetObject(UI_LobbyScene::Objects::EnergyUI)->GetComponent<EnergyUI>(); }
    std::string Countdown() { return energy().gameObject().transform.Find("EnergyTimeText")->gameObject().GetComponent<engine::Text>()->text; }
};

TEST_F(EnergyUITest, ReopeningTheLobbyOnlineCreditsTheWholePeriodsSinceTheLastRecharge) {
    // The tables' own rule, a point every EnergyRechargeMinute: three whole periods and 100 s
    // since the last recharge give three points, and the 100 s count towards the next.
    const int period = nlohmann::json::parse(enginetest::ReadFile(std::filesystem::path(GATEBOUND_CONTENT_DIR) /
                                                                  "Data/GameData.json"))
                           .at("EnergyRechargeMinute")
                           .get<int>() *
                       60;
    // The stamp lies 3 * period + 100 seconds before kStart, so opening adds three points to the
    // five and leaves 100 seconds over.
    OpenLobby([period](GameManager& game) {
        game.SetEnergy(5);
        engine::Preferences::Get().SetString(
            EnergyUI::LastChargeTimeKey, RealTime::ToText(kStart - (3 * period + 100) * RealTime::kTicksPerSecond));
    });
    EXPECT_EQ(Managers::Game().Energy(), 8);
    // The same 100 seconds are what the countdown shows as 01:40. The 60 and 40 seconds below use
    // them up exactly, which brings the ninth point.
    EXPECT_EQ(energy().rechargeTime, 100);
    EXPECT_EQ(Countdown(), "01:40");
    EXPECT_EQ(engine::Preferences::Get().GetString(EnergyUI::LastChargeTimeKey), RealTime::ToText(kStart));
    // The countdown runs on, and at its end the next point comes.
    clock->Advance(std::chrono::seconds(60));
    RunFrame();
    EXPECT_EQ(Countdown(), "00:40");
    clock->Advance(std::chrono::seconds(40));
    RunFrame();
    EXPECT_EQ(Managers::Game().Energy(), 9);
}

TEST_F(EnergyUITest, AtTheCapNoCountdownShowsAndTheClockStartsWhenEnergyDrops) {
    OpenLobby([this](GameManager& game) { game.SetEnergy(settings().MaxEnergy); });
    // Five hours at the cap must not be saved up: after the drop below, the countdown begins at a
    // whole period, less the one second that has passed.
    clock->Advance(std::chrono::hours(5));
    RunFrame();
    EXPECT_EQ(Countdown(), "");
    EXPECT_EQ(Managers::Game().Energy(), settings().MaxEnergy);
    Managers::Game().SetEnergy(settings().MaxEnergy - 1);
    clock->Advance(std::chrono::seconds(1));
    RunFrame();
    const int period = settings().EnergyRechargeMinute * 60;
    EXPECT_EQ(Countdown(), CountdownText(period - 1));
}

TEST_F(EnergyUITest, AVisitThatStartsOfflineNeverAddsEnergy) {
    // Has to come before OpenLobby, which chooses "online" when no override has been set.
    Reachability("offline");
    OpenLobby([](GameManager& game) {
        game.SetEnergy(3);
        engine::Preferences::Get().SetString(EnergyUI::LastChargeTimeKey,
                                             RealTime::ToText(kStart - 10'000 * RealTime::kTicksPerSecond));
    });
    for (int hour = 0; hour < 3; ++hour) {
        clock->Advance(std::chrono::hours(1));
        RunFrame();
    }
    EXPECT_EQ(Managers::Game().Energy(), 3);
    // The stored stamp keeps its value for the next visit online.
    EXPECT_EQ(engine::Preferences::Get().GetString(EnergyUI::LastChargeTimeKey),
              RealTime::ToText(kStart - 10'000 * RealTime::kTicksPerSecond));
}

TEST_F(EnergyUITest, EnergyAboveALoweredCapStaysUntilARechargeTrimsIt) {
    OpenLobby([](GameManager& game) { game.SetEnergy(40); });
    // Lowered with the lobby already open, so the 40 points were set under the old cap. Two hours
    // later neither the record nor the label has been cut to 20.
    Database::Instance()->GameData.MaxEnergy = 20;
    clock->Advance(std::chrono::hours(2));
    RunFrames(2);
    EXPECT_EQ(Managers::Game().Energy(), 40);
    EXPECT_EQ(Text(UI_LobbyScene::Texts::EnergyCount), "X " + std::to_string(settings().RequiredEnergy));
    EXPECT_EQ(energy().gameObject().transform.Find("EnergyText")->gameObject().GetComponent<engine::Text>()->text,
              "40 / 20");
}

TEST_F(EnergyUITest, AStampThatIsNotANumberCountsAsNoneAndTheClockStartsNow) {
    OpenLobby([](GameManager& game) {
        game.SetEnergy(3);
        engine::Preferences::Get().SetString(EnergyUI::LastChargeTimeKey, "yesterday");
    });
    EXPECT_EQ(Managers::Game().Energy(), 3);
    EXPECT_EQ(engine::Preferences::Get().GetString(EnergyUI::LastChargeTimeKey), RealTime::ToText(kStart));
}

TEST_F(EnergyUITest, QuittingOnlineStoresTheStamp) {
    OpenLobby([](GameManager& game) { game.SetEnergy(3); });
    clock->Advance(std::chrono::seconds(30));
    RunFrame();
    // Seven ticks past kStart is a value that opening at kStart would not store, so finding it in
    // the file shows that shutdown wrote the field as it stood at the end.
    energy().lastChargeTime = kStart + 7;
    engine().Shutdown();
    EXPECT_NE(enginetest::ReadFile(dataDir() / "Preferences.json").find(RealTime::ToText(kStart + 7)), std::string::npos);
}

}  // namespace
