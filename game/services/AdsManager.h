#pragma once

#include "engine/core/Weak.h"
#include "engine/platform/services/IAds.h"
#include "game/core/Singleton.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class LocalAdsScreens;
class MainThreadDispatcher;
}  // namespace engine

// The adverts: asks for the user's consent, starts the advertising service, keeps one
// interstitial and one rewarded advert loaded, shows them on request and loads the next one
// after each use. Everything the service reports is handed to the main thread before it acts,
// so a reward always runs on the main thread. It survives scene changes.
class AdsManager final : public Singleton<AdsManager> {
public:
    // The advert units, from the adverts' settings (content/Settings/Ads.json).
    std::string bannerAdUnitID;
    std::string interstitialAdUnitID;
    std::string rewardAdUnitID;

    std::string idApp;
    std::string idBanner;
    std::string idInterstitial;
    std::string idReward;

    AdsManager();
    ~AdsManager() override;

    // The service to use instead of the local one; before the first frame.
    void UseService(std::unique_ptr<engine::IAds> service);

    void Init();
    // Shows the rewarded advert when one is ready; `onReward` runs on the main thread once it
    // closes, unless `owner` (the popup or screen that offered it) is gone by then. The last
    // call's reward is the one given; it is given once.
    void ShowRewardAd(const engine::Component& owner, std::function<void()> onReward);
    void ShowInterstitialAd();
    bool CanShowAD() const;
    // A rewarded advert is loaded and ready to show.
    bool CanShowRewardAd() const;
    void RequestInterstitialAd();
    void RequestRewardAd();
    void OnGetMorePointsClicked() { RequestRewardAd(); }
    void ShowBannerAd();
    void HideBannerAd();
    void DestroyBannerAd();
    void DestroyInterstitialAd();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Hands a report of the service to the main thread, where it runs while this lives. Any
    // thread may call it while the service lives.
    void Post(std::function<void(AdsManager&)> work) const;
    void OnConsentInfoUpdated(const std::optional<std::string>& error);
    void OnConsentFormDismissed(const std::optional<std::string>& error);
    void OnInitialized();
    void OnInterstitialLoaded(std::shared_ptr<engine::IFullScreenAd> ad, const std::string& error);
    void OnRewardedLoaded(std::shared_ptr<engine::IFullScreenAd> ad, const std::string& error);
    void OnRewardedClosed();
    void DestroyRewardedAd();

    std::unique_ptr<engine::LocalAdsScreens> m_screens;
    std::unique_ptr<engine::IAds> m_service;
    engine::Weak<AdsManager> m_self;
    engine::MainThreadDispatcher* m_dispatcher = nullptr;
    std::unique_ptr<engine::IBannerView> bannerView;
    std::shared_ptr<engine::IFullScreenAd> interstitialAd;
    std::shared_ptr<engine::IFullScreenAd> rewardedAd;
    struct RewardAction {
        engine::Weak<const engine::Component> owner;
        std::function<void()> reward;
    } rewardAction;
};
