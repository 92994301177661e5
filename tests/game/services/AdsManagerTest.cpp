/*
 * Checks AdsManager against the local provider, from consent through loading and showing to the
 * reward. CountingAds sits between the two and counts the loads asked for, and most tests follow
 * those counts: one of each kind after the start, and one more after an advert closes or fails to
 * show. The provider's answers arrive over later frames, so a test either runs frames until a
 * count is reached or, to show that nothing happens, lets a fixed number pass. Tests that start
 * several managers reset the counters and destroy the old manager between rounds.
 */
#include "../GameTest.h"

#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/services/LocalAds.h"
#include "game/services/AdsManager.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// The local provider, counting the loads asked of it.
class CountingAds final : public engine::IAds {
public:
    // Takes over the inner provider but merely borrows the counters, which must outlive it. They
    // are atomic, so a count made on another thread can be read from the test without a data race.
    CountingAds(std::unique_ptr<engine::IAds> inner, std::atomic<int>* interstitials, std::atomic<int>* rewarded)
        : m_inner(std::move(inner)), m_interstitials(interstitials), m_rewarded(rewarded) {}

    void UpdateConsentInfo(bool tag, Done done) override { m_inner->UpdateConsentInfo(tag, std::move(done)); }
    void LoadAndShowConsentFormIfRequired(Done dismissed) override {
        m_inner->LoadAndShowConsentFormIfRequired(std::move(dismissed));
    }
    bool CanRequestAds() const override { return m_inner->CanRequestAds(); }
    void Initialize(std::function<void()> complete) override { m_inner->Initialize(std::move(complete)); }
    std::unique_ptr<engine::IBannerView> CreateBanner(const std::string& unitId, std::function<void()> loaded,
                                                      std::function<void(const std::string&)> failed) override {
        return m_inner->CreateBanner(unitId, std::move(loaded), std::move(failed));
    }
    void Load(engine::AdFormat format, const std::string& unitId, Loaded loaded) override {
        // Counted before it is passed on, so a load that later fails still counts. Formats other
        // than Rewarded go to the interstitial counter.
        ++*(format == engine::AdFormat::Rewarded ? m_rewarded : m_interstitials);
        m_inner->Load(format, unitId, std::move(loaded));
    }

private:
    std::unique_ptr<engine::IAds> m_inner;
    std::atomic<int>* m_interstitials;
    std::atomic<int>* m_rewarded;
};

class AdsManagerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartIn("EmptyScene");
    }

    // An AdsManager on the local provider answering at once, with these outcomes chosen.
    AdsManager& Start(const nlohmann::ordered_json& outcomes) {
        // May be called again within a test. The new manager counts into the same two fixture
        // counters, so the caller has to zero them first.
        AdsManager& ads = Create("AdsManager").AddComponent<AdsManager>();
        ads.UseService(std::make_unique<CountingAds>(
            std::make_unique<engine::LocalAds>(outcomes, true, engine::Preferences::Get(), nullptr), &interstitialLoads,
            &rewardedLoads));
        return ads;
    }

    // Runs frames until `done` holds, for at most two seconds of real time.
    bool RunUntil(const std::function<bool()>& done) {
        // Measured on the steady clock and not on game time, so the limit still works while the
        // time scale is 0. The condition is tested after each frame, so at least one frame runs.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (std::chrono::steady_clock::now() < giveUp) {
            RunFrame();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // Lets the provider answer whatever it was asked.
    void Settle() {
        // For checks that something does not happen, where there is no condition to wait for: 30
        // frames with at least a millisecond between them.
        for (int i = 0; i < 30; ++i) {
            RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    bool Loaded(int interstitials, int rewarded) {
        // Compares for equality, not for a minimum: the counts never fall within a round, so one
        // load too many makes this run out of time and fail.
        return RunUntil([&] { return interstitialLoads == interstitials && rewardedLoads == rewarded; });
    }

    std::atomic<int> interstitialLoads = 0;
    std::atomic<int> rewardedLoads = 0;
};

TEST_F(AdsManagerTest, ConsentAtFirstStartIsStoredAndLoadsOneAdvertOfEachKind) {
    AdsManager& ads = Start({{"consent", "ask"}});
    ASSERT_TRUE(Loaded(1, 1));
    EXPECT_TRUE(RunUntil([&] { return ads.CanShowAD(); }));
    EXPECT_EQ(engine::Preferences::Get().GetString(engine::LocalAds::consentKey), "granted");
}

TEST_F(AdsManagerTest, WithoutConsentNoAdvertIsRequestedAndNoRewardFollows) {
    struct Case {
        const char* consent;
        const char* stored;
    };
    // The stored refusal comes last because nothing in the loop removes it from the preferences;
    // placed earlier, it would still apply to the cases after it.
    for (const Case c : {Case{"refused", ""}, Case{"updateError", ""}, Case{"formError", ""}, Case{"ask", "refused"}}) {
        SCOPED_TRACE(std::string(c.consent) + " / stored " + c.stored);
        interstitialLoads = rewardedLoads = 0;
        if (*c.stored) engine::Preferences::Get().SetString(engine::LocalAds::consentKey, c.stored);
        AdsManager& ads = Start({{"consent", c.consent}});
        Settle();
        int rewards = 0;
        ads.ShowRewardAd(ads, [&rewards] { ++rewards; });
        Settle();
        // A sum of zero means neither kind was loaded, since the counters only go up from the
        // reset above.
        EXPECT_EQ(interstitialLoads + rewardedLoads, 0);
        EXPECT_FALSE(ads.CanShowAD());
        EXPECT_EQ(rewards, 0);
        world().Destroy(ads.gameObject());
        RunFrame();
    }
}

TEST_F(AdsManagerTest, AFailedLoadIsNotRetriedAndGivesNoReward) {
    AdsManager& ads = Start({{"loadFails", true}});
    // The counts reach 1 and 1 although both loads fail, because asking is what is counted. They
    // must still be 1 and 1 after both show calls below.
    ASSERT_TRUE(Loaded(1, 1));
    int rewards = 0;
    ads.ShowRewardAd(ads, [&rewards] { ++rewards; });
    ads.ShowInterstitialAd();
    Settle();
    EXPECT_EQ(interstitialLoads, 1);
    EXPECT_EQ(rewardedLoads, 1);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(ads.CanShowAD());
}

TEST_F(AdsManagerTest, TheRewardRunsOnceOnTheMainThreadWhenTheAdvertClosesAlsoEarlyAndPaused) {
    // Closing early earns the reward just as watching to the end does; the expectations are the
    // same for both rounds.
    for (const bool early : {false, true}) {
        SCOPED_TRACE(early ? "closed early" : "watched to the end");
        interstitialLoads = rewardedLoads = 0;
        AdsManager& ads = Start({{"closeEarly", early}});
        ASSERT_TRUE(Loaded(1, 1));
        // A load is counted when it is asked for, not when it is answered, so a few more frames
        // are needed for the advert to be ready to show.
        Settle();
        // Stops game time while frames go on running, so a reward that waited for scaled time
        // would never arrive.
        engine::Time::SetTimeScale(0);
        int rewards = 0;
        std::thread::id rewardedOn;
        ads.ShowRewardAd(ads, [&] {
            ++rewards;
            // Notes the thread that runs the action; it must be the one that runs the test's
            // frames.
            rewardedOn = std::this_thread::get_id();
        });
        ASSERT_TRUE(Loaded(1, 2));  // the next one is asked for after the close
        EXPECT_EQ(rewards, 1);
        EXPECT_EQ(rewardedOn, std::this_thread::get_id());
        Settle();
        // Its action is empty, so if rewards rose to 2 the first action would have been kept and
        // run again.
        ads.ShowRewardAd(ads, [] {});  // the next advert: the first reward is not given again
        ASSERT_TRUE(Loaded(1, 3));
        EXPECT_EQ(rewards, 1);
        // The time scale is global and would otherwise stay at 0 for the next round.
        engine::Time::SetTimeScale(1);
        world().Destroy(ads.gameObject());
        RunFrame();
    }
}

TEST_F(AdsManagerTest, TheLastRewardActionWins) {
    AdsManager& ads = Start(nlohmann::ordered_json::object());
    ASSERT_TRUE(Loaded(1, 1));
    Settle();
    std::vector<int> given;
    ads.ShowRewardAd(ads, [&given] { given.push_back(1); });
    // Called before a frame has run, so the first advert has not been closed yet. The rewarded
    // count then ends at 2 and not 3: one advert was shown, and its reward is the second action.
    ads.ShowRewardAd(ads, [&given] { given.push_back(2); });
    ASSERT_TRUE(Loaded(1, 2));
    EXPECT_EQ(given, std::vector<int>{2});
}

TEST_F(AdsManagerTest, ARewardNeverReachesAnOfferThatIsGone) {
    AdsManager& ads = Start(nlohmann::ordered_json::object());
    ASSERT_TRUE(Loaded(1, 1));
    Settle();
    Recorder& popup = CreateRecorded("RevivePopup");
    int rewards = 0;
    // The first argument is the object the reward belongs to. The popup is destroyed before a
    // frame runs, so its action must be dropped, although the advert itself carries on.
    ads.ShowRewardAd(popup, [&rewards] { ++rewards; });
    world().Destroy(popup.gameObject());
    // Waiting for the next load proves that the advert has closed; without it, zero rewards would
    // merely mean that it was too early to tell.
    ASSERT_TRUE(Loaded(1, 2));
    EXPECT_EQ(rewards, 0);
}

TEST_F(AdsManagerTest, EachCloseOrFailedShowAsksForTheNextAdvert) {
    for (const bool showFails : {false, true}) {
        SCOPED_TRACE(showFails ? "the show fails" : "closed");
        interstitialLoads = rewardedLoads = 0;
        AdsManager& ads = Start({{"showFails", showFails}});
        ASSERT_TRUE(Loaded(1, 1));
        ASSERT_TRUE(RunUntil([&] { return ads.CanShowAD(); }));
        ads.ShowInterstitialAd();
        // From 1 and 1, the interstitial raises the first count to 2, and the rewarded advert
        // below then raises the second to 2. A failed show moves the counts in the same way but
        // gives no reward.
        EXPECT_TRUE(Loaded(2, 1));
        int rewards = 0;
        ads.ShowRewardAd(ads, [&rewards] { ++rewards; });
        EXPECT_TRUE(Loaded(2, 2));
        EXPECT_EQ(rewards, showFails ? 0 : 1);
        world().Destroy(ads.gameObject());
        RunFrame();
    }
}

}  // namespace
