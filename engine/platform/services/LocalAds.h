#pragma once

#include "engine/platform/services/IAds.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <memory>
#include <string>

namespace engine {

class Preferences;
class ServiceWorker;

// What a person sees of the local advertising provider: the consent dialog and the advert of
// our own. The game draws them; every call and answer is on the main thread.
class LocalAdsScreens {
public:
    virtual ~LocalAdsScreens() = default;
    virtual void AskConsent(std::function<void(bool granted)> answer) = 0;
    // A full-screen advert with a countdown of `seconds`; `closed` tells whether the person
    // closed it before the countdown ended.
    virtual void ShowAdvert(AdFormat format, double seconds, std::function<void(bool early)> closed) = 0;
};

// The advertising service of the desktop build: it behaves as a vendor's service does, answering
// on a worker thread of its own after real-time delays, and its outcomes are chosen by its
// settings (content/Settings/Ads.json and a tester's overrides):
//   "consent": "ask" (the dialog at first start, its choice stored in the preference
//              "AdsConsent"), "granted", "refused", "updateError", "formError";
//   "loadFails", "showFails", "closeEarly": true to try those paths;
//   "answerSeconds", "interstitialSeconds", "rewardedSeconds": the delays and countdowns.
// Without screens (headless) or when told to answer at once, it answers without delays and
// without asking anyone: the dialog grants, the advert runs to its end unless "closeEarly".
class LocalAds final : public IAds {
public:
    static constexpr const char* consentKey = "AdsConsent";

    LocalAds(const nlohmann::ordered_json& settings, bool answerAtOnce, Preferences& preferences,
             LocalAdsScreens* screens);
    ~LocalAds() override;

    void UpdateConsentInfo(bool tagUnderAgeOfConsent, Done done) override;
    void LoadAndShowConsentFormIfRequired(Done dismissed) override;
    bool CanRequestAds() const override { return m_granted; }
    void Initialize(std::function<void()> complete) override;
    std::unique_ptr<IBannerView> CreateBanner(const std::string& unitId, std::function<void()> loaded,
                                              std::function<void(const std::string& error)> failed) override;
    void Load(AdFormat format, const std::string& unitId, Loaded loaded) override;

    struct Behaviour {
        std::string consent = "ask";
        bool loadFails = false;
        bool showFails = false;
        bool closeEarly = false;
        double answerSeconds = 0.5;
        double interstitialSeconds = 5;
        double rewardedSeconds = 15;
    };

private:
    Behaviour m_behaviour;
    Preferences& m_preferences;
    LocalAdsScreens* m_screens;
    std::atomic<bool> m_granted = false;
    std::shared_ptr<ServiceWorker> m_worker;  // last: joined first
};

}  // namespace engine
