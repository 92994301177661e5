#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// An advertising service with its user-consent service, as the game asks them. Every callback
// may arrive on a thread of the service's own; the caller hands it to the main thread.
enum class AdFormat { Interstitial, Rewarded };

struct AdReward {
    std::string type;
    double amount = 0;
};

// What a full-screen advert reports once it is shown.
struct AdEvents {
    std::function<void(long long valueMicros, const std::string& currencyCode)> paid;
    std::function<void()> impression;
    std::function<void()> clicked;
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void(const std::string& error)> failedToShow;
};

// A loaded interstitial or rewarded advert; shown at most once.
class IFullScreenAd {
public:
    virtual ~IFullScreenAd() = default;
    virtual std::string ResponseInfo() const = 0;
    virtual bool CanShowAd() const = 0;
    // Set before Show.
    virtual void SetEvents(AdEvents events) = 0;
    // `earned` (rewarded adverts only) reports the reward the viewer earned.
    virtual void Show(std::function<void(const AdReward&)> earned) = 0;
};

// A banner at the top of the screen. Nothing shows until it is loaded.
class IBannerView {
public:
    virtual ~IBannerView() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class IAds {
public:
    using Done = std::function<void(const std::optional<std::string>& error)>;
    using Loaded = std::function<void(std::shared_ptr<IFullScreenAd> ad, const std::string& error)>;

    virtual ~IAds() = default;

    virtual void UpdateConsentInfo(bool tagUnderAgeOfConsent, Done done) = 0;
    // `dismissed` also answers when no form was needed.
    virtual void LoadAndShowConsentFormIfRequired(Done dismissed) = 0;
    virtual bool CanRequestAds() const = 0;
    virtual void Initialize(std::function<void()> complete) = 0;
    // `loaded` and `failed` report a load, which the game never asks for.
    virtual std::unique_ptr<IBannerView> CreateBanner(const std::string& unitId, std::function<void()> loaded,
                                                      std::function<void(const std::string& error)> failed) = 0;
    virtual void Load(AdFormat format, const std::string& unitId, Loaded loaded) = 0;
};

}  // namespace engine
