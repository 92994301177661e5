/*
 * Checks the two components that tie screens to the network and the clock: InternetCheck, which
 * switches online offers on and off, and TimeCheck, which counts down and reports its end. The
 * InternetCheck tests build a small screen inside the open lobby, wait for the advert service in
 * real time and then ask for a check by hand. The TimeCheck test needs no waiting, as it moves the
 * test clock and runs a frame.
 */
#include "LobbyTest.h"

#include "engine/content/Instantiate.h"
#include "game/services/AdsManager.h"
#include "game/ui/meta/InternetCheck.h"
#include "game/ui/meta/TimeCheck.h"

#include <chrono>
#include <thread>

namespace {

class InternetCheckTest : public LobbyTest {
protected:
    // A screen with the check and its "no internet" image, in the lobby (whose adverts load).
    InternetCheck& Open() {
        OpenLobby();
        // The component's NoInternetImage field names the child below, so the two strings have to
        // stay the same.
        const engine::Template shop{"Test/Shop", "shop.json", nlohmann::json::parse(R"({"name": "Shop",
            "components": [{"type": "InternetCheck", "NoInternetImage": "NoInternetImage"}],
            "children": [{"name": "NoInternetImage"}]})")};
        engine::GameObject* screen = engine::Instantiate(shop);
        noInternet = &screen->transform.Find("NoInternetImage")->gameObject();
        return *screen->GetComponent<InternetCheck>();
    }
    // Measures real time, as the game's clock moves only when a test advances it. It gives up
    // after three seconds without failing, which leaves the verdict to the caller's expectations.
    void WaitForAdverts() {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!AdsManager::Instance()->CanShowRewardAd() && std::chrono::steady_clock::now() < giveUp) {
            RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    engine::GameObject* noInternet = nullptr;
};

TEST_F(InternetCheckTest, OnlineFeaturesWaitForTheInternetAnAdvertAndTheScreensOwnCondition) {
    InternetCheck& check = Open();
    WaitForAdverts();
    bool allowed = true;
    // Captures by reference, so each case changes the answer by setting the variable. The third
    // case shows that a refusal is not final.
    check.ConditionalStatement = [&allowed] { return allowed; };
    struct Case {
        bool allowed;
        bool active;
    };
    for (const Case c : {Case{true, true}, Case{false, false}, Case{true, true}}) {
        allowed = c.allowed;
        check.CheckInternetConnection();
        EXPECT_EQ(check.Activate, c.active);
        EXPECT_EQ(noInternet->activeSelf(), !c.active);
    }
}

TEST_F(InternetCheckTest, TheGoldAdvertWaitsForTheRewardedAdvertNotTheInterstitial) {
    InternetCheck& check = Open();
    WaitForAdverts();
    // A new rewarded advert is on its way; the interstitial stays ready.
    AdsManager::Instance()->RequestRewardAd();
    // With the interstitial known to be ready, the refusal below can only come from the missing
    // rewarded advert.
    ASSERT_TRUE(AdsManager::Instance()->CanShowAD());
    check.CheckInternetConnection();
    EXPECT_FALSE(check.Activate);
    WaitForAdverts();
    check.CheckInternetConnection();
    EXPECT_TRUE(check.Activate);
}

TEST_F(InternetCheckTest, OfflineNothingOnlineIsOffered) {
    Reachability("offline");
    InternetCheck& check = Open();
    WaitForAdverts();
    // The screen's own condition agrees, so it cannot be the reason for the refusal.
    check.ConditionalStatement = [] { return true; };
    check.CheckInternetConnection();
    EXPECT_FALSE(check.Activate);
    EXPECT_TRUE(noInternet->activeSelf());
}

class TimeCheckTest : public LobbyTest {};

TEST_F(TimeCheckTest, ItCountsDownOnlineCompletesAtItsTimeAndStartsOverWhileTheConditionHolds) {
    OpenLobby();
    engine::GameObject& holder = Create("Timer");
    // The object stays off while the component is added and given its key, so the timer finds the
    // key in place when it is switched on.
    holder.SetActive(false);
    TimeCheck& timer = holder.AddComponent<TimeCheck>();
    timer.PlayerPrefsKey = "TestTimer";
    holder.SetActive(true);
    // No countdown reports -1, so a callback that never came cannot pass for a time of 0.
    int left = -1, completed = 0;
    timer.OnUpdate.Add(timer, [&left](int seconds) { left = seconds; });
    timer.OnTimeCompleted.Add(timer, [&completed] { ++completed; });
    RunFrame();
    const int period = settings().EnergyRechargeMinute * 60;
    EXPECT_EQ(left, period);
    clock->Advance(std::chrono::seconds(period));
    RunFrame();
    EXPECT_EQ(left, 0);
    EXPECT_EQ(completed, 1);
    // While the screen's condition holds, the countdown starts over.
    timer.CompletedConditionalStatement = [] { return true; };
    // The clock has not moved since completion: the condition alone takes the countdown from 0
    // back to a whole period.
    RunFrame();
    EXPECT_EQ(left, period);
}

}  // namespace
