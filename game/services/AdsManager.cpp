/*
 * Runs adverts as a chain of callbacks from consent to reward. Awake reads the advert units and
 * finds the dispatcher, and Start makes sure a service exists and asks for consent information.
 * The consent form, the service's initialisation and the first loads then follow one another, and
 * an error or a refusal ends the chain where it stands. The service's callbacks pass their work
 * through Post, so the advert pointers are set on the main thread. An interstitial or rewarded
 * advert is replaced by a fresh request when it closes or fails to show.
 */
#include "game/services/AdsManager.h"

#include "engine/Engine.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/ServiceSettings.h"
#include "engine/platform/services/LocalAds.h"
#include "game/core/Log.h"
#include "game/core/Managers.h"
#include "game/core/SoundManager.h"
#include "game/core/SoundName.h"
#include "game/services/LocalAdsPanels.h"

#include <sstream>

namespace {

void Write(const std::string& line) { engine::Engine::Current().logger().Write(line); }
void Error(const std::string& line) { engine::Engine::Current().logger().Error(line); }

// The text with each "{0}", "{1}" replaced by its value, as a stream prints it.
template <class A, class B>
std::string Fill(std::string text, const A& first, const B& second) {
    // Replaces the first occurrence of the marker, which must be in the text: otherwise find
    // returns npos and replace throws std::out_of_range. For example, "Interstitial ad paid {0}
    // {1}." with 5 and "USD" becomes "Interstitial ad paid 5 USD."
    auto put = [&text](std::string_view marker, const auto& value) {
        std::ostringstream printed;
        printed << value;
        text.replace(text.find(marker), marker.size(), printed.str());
    };
    put("{0}", first);
    put("{1}", second);
    return text;
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// LocalAdsScreens, and the unique_ptr holding it needs the complete type to delete it.
AdsManager::AdsManager() = default;
AdsManager::~AdsManager() = default;

// Has to come before Start, which installs LocalAds when it finds no service.
void AdsManager::UseService(std::unique_ptr<engine::IAds> service) { m_service = std::move(service); }

void AdsManager::Awake() {
    Singleton<AdsManager>::Awake();
    // Post relies on this weak handle and on the dispatcher below, so nothing may be posted before
    // Awake has run.
    m_self = this;
    m_dispatcher = &engine::MainThreadDispatcher::Get();
    const nlohmann::ordered_json settings = engine::ServiceSettings::Get().Of("Ads");
    // A missing or non-string setting is logged and yields an empty unit, so a bad settings file
    // does not stop Awake.
    auto unit = [&settings](const char* key) {
        const auto found = settings.find(key);
        if (found != settings.end() && found->is_string()) return found->get<std::string>();
        engine::Engine::Current().logger().Error(std::string("Settings/Ads.json: \"") + key + "\" must name an advert unit");
        return std::string();
    };
    bannerAdUnitID = unit("bannerAdUnitID");
    interstitialAdUnitID = unit("interstitialAdUnitID");
    rewardAdUnitID = unit("rewardAdUnitID");
}

void AdsManager::Start() {
    // With a service supplied through UseService, m_screens stays null, since only LocalAds draws
    // on these panels.
    if (!m_service) {
        const engine::ServiceSettings& settings = engine::ServiceSettings::Get();
        m_screens = std::make_unique<LocalAdsPanels>();
        m_service = std::make_unique<engine::LocalAds>(settings.Of("Ads"), settings.answerAtOnce(),
                                                       engine::Preferences::Get(), m_screens.get());
    }
    Post([](AdsManager& self) {
        Write("Updating the advertising consent information.");
        // The callback holds a plain reference, so the service must not call it once OnDestroy has
        // released the service. Only the work handed to Post is guarded by the weak handle.
        self.m_service->UpdateConsentInfo(false, [&self](const std::optional<std::string>& error) {
            self.Post([error](AdsManager& me) { me.OnConsentInfoUpdated(error); });
        });
    });
}

void AdsManager::OnDestroy() {
    m_service.reset();  // its worker joined: nothing more is reported
    DestroyBannerAd();
    DestroyInterstitialAd();
    DestroyRewardedAd();
    // Released after the service, because LocalAds was given a raw pointer to these panels.
    m_screens.reset();
}

// The queued task carries a weak handle rather than this, and looks it up only when it runs. Work
// still queued when the manager goes away is therefore dropped instead of touching a dead object.
void AdsManager::Post(std::function<void(AdsManager&)> work) const {
    m_dispatcher->Post([self = m_self, work = std::move(work)] {
        if (AdsManager* me = self.get()) work(*me);
    });
}

void AdsManager::OnConsentInfoUpdated(const std::optional<std::string>& error) {
    if (error) {
        Error("OnConsentInfoUpdated : " + *error);
        return;
    }
    m_service->LoadAndShowConsentFormIfRequired([this](const std::optional<std::string>& formError) {
        Post([formError](AdsManager& me) { me.OnConsentFormDismissed(formError); });
    });
}

void AdsManager::OnConsentFormDismissed(const std::optional<std::string>& error) {
    if (error) {
        Error("LoadAndShowConsentFormIfRequired : " + *error);
        return;
    }
    // Without permission to request adverts the chain ends here: no banner is created and nothing
    // is loaded, and the show methods do nothing because their pointers are null.
    if (!m_service->CanRequestAds()) return;
    m_service->Initialize([this] { Post([](AdsManager& me) { me.OnInitialized(); }); });
}

void AdsManager::OnInitialized() {
    bannerView = m_service->CreateBanner(
        bannerAdUnitID, [this] { Post([](AdsManager&) { Write("Banner ad loaded."); }); },
        [this](const std::string& error) {
            Post([error](AdsManager&) { Write("Banner ad failed to load: " + error); });
        });
    RequestInterstitialAd();
    RequestRewardAd();
}

// Copies the units that Awake read, so calling it earlier would copy empty strings.
void AdsManager::Init() {
    idBanner = bannerAdUnitID;
    idInterstitial = interstitialAdUnitID;
    idReward = rewardAdUnitID;
}

void AdsManager::ShowBannerAd() {
    Log::Show("배너 Show !!", Log::ColorType::Green);
    if (bannerView) bannerView->Show();
}

void AdsManager::HideBannerAd() {
    Write("배너 Hide !!");
    if (bannerView) bannerView->Hide();
}

void AdsManager::DestroyBannerAd() { bannerView.reset(); }

void AdsManager::DestroyInterstitialAd() { interstitialAd.reset(); }

void AdsManager::DestroyRewardedAd() { rewardedAd.reset(); }

// A loaded advert can still decline to be shown, so both the pointer and the advert's own answer
// count.
bool AdsManager::CanShowAD() const { return interstitialAd && interstitialAd->CanShowAd(); }

bool AdsManager::CanShowRewardAd() const { return rewardedAd && rewardedAd->CanShowAd(); }

// Drops the held advert first, so CanShowAD answers false until the new one has arrived. Without a
// service, as before Start or after OnDestroy, dropping it is all that happens.
void AdsManager::RequestInterstitialAd() {
    DestroyInterstitialAd();
    if (!m_service) return;
    m_service->Load(engine::AdFormat::Interstitial, interstitialAdUnitID,
                    [this](std::shared_ptr<engine::IFullScreenAd> ad, const std::string& error) {
                        Post([ad, error](AdsManager& me) { me.OnInterstitialLoaded(ad, error); });
                    });
}

void AdsManager::OnInterstitialLoaded(std::shared_ptr<engine::IFullScreenAd> ad, const std::string& error) {
    // A null advert is how a failed load is reported. interstitialAd stays empty, and the next
    // attempt comes with the next call of RequestInterstitialAd.
    if (!ad) {
        Error("interstitial ad failed to load an ad with error : " + error);
        return;
    }
    Write("Interstitial ad loaded with response : " + ad->ResponseInfo());
    interstitialAd = ad;
    ad->SetEvents({
        .paid = [this](long long value, const std::string& currency) {
            Post([value, currency](AdsManager&) { Write(Fill("Interstitial ad paid {0} {1}.", value, currency)); });
        },
        .impression = [this] { Post([](AdsManager&) { Write("Interstitial ad recorded an impression."); }); },
        .clicked = [this] { Post([](AdsManager&) { Write("Interstitial ad was clicked."); }); },
        .opened = [this] { Post([](AdsManager&) { Write("Interstitial ad full screen content opened."); }); },
        .closed = [this] {
            // The request releases the advert that raised this event, so it runs as posted work on
            // the manager rather than directly in the advert's callback.
            Post([](AdsManager& me) {
                Write("Interstitial ad full screen content closed.");
                me.RequestInterstitialAd();
            });
        },
        .failedToShow = [this](const std::string& showError) {
            Post([showError](AdsManager& me) {
                Error("Interstitial ad failed to open full screen content with error : " + showError);
                me.RequestInterstitialAd();
            });
        },
    });
}

void AdsManager::ShowInterstitialAd() {
    Log::Show("ShowInterstitialAd !!", Log::ColorType::Green);
    // Does nothing when no advert is ready. An interstitial earns nothing, so the reward callback
    // is left empty.
    if (CanShowAD()) interstitialAd->Show({});
}

void AdsManager::RequestRewardAd() {
    DestroyRewardedAd();
    Log::Show("RequestRewardAd !!!!", Log::ColorType::Green);
    if (!m_service) return;
    m_service->Load(engine::AdFormat::Rewarded, rewardAdUnitID,
                    [this](std::shared_ptr<engine::IFullScreenAd> ad, const std::string& error) {
                        Post([ad, error](AdsManager& me) { me.OnRewardedLoaded(ad, error); });
                    });
}

// Wires the events like OnInterstitialLoaded, except that closing goes to OnRewardedClosed, which
// gives the reward before loading the next advert.
void AdsManager::OnRewardedLoaded(std::shared_ptr<engine::IFullScreenAd> ad, const std::string& error) {
    if (!ad) {
        Error("Rewarded ad failed to load an ad with error : " + error);
        return;
    }
    Write("Rewarded ad loaded with response : " + ad->ResponseInfo());
    rewardedAd = ad;
    ad->SetEvents({
        .paid = [this](long long value, const std::string& currency) {
            Post([value, currency](AdsManager&) {
                Log::Show(Fill("Rewarded ad paid {0} {1}.", value, currency), Log::ColorType::Green);
            });
        },
        .impression = [this] { Post([](AdsManager&) { Write("Rewarded ad recorded an impression."); }); },
        .clicked = [this] { Post([](AdsManager&) { Write("Rewarded ad was clicked."); }); },
        .opened = [this] { Post([](AdsManager&) { Write("Rewarded ad full screen content opened."); }); },
        .closed = [this] { Post([](AdsManager& me) { me.OnRewardedClosed(); }); },
        .failedToShow = [this](const std::string& showError) {
            Post([showError](AdsManager& me) {
                Error("Rewarded ad failed to open full screen content with error : " + showError);
                me.RequestRewardAd();
            });
        },
    });
}

void AdsManager::OnRewardedClosed() {
    Log::Show("Rewarded ad full screen content closed.", Log::ColorType::Green);
    // Given once, and only to an offer that is still there.
    const RewardAction action = std::exchange(rewardAction, {});
    // rewardAction was emptied before this call, so a reward that itself calls ShowRewardAd can
    // store a new offer without it being wiped afterwards. The owner tests false once its
    // component is gone, and a close with no stored offer finds an empty function; both skip the
    // reward.
    if (action.owner && action.reward) action.reward();
    Managers::Sound().Play(EnumTypes::Sound::Effect, SoundName::SOUND_BUY_PRODUCT);
    RequestRewardAd();
}

void AdsManager::ShowRewardAd(const engine::Component& owner, std::function<void()> onReward) {
    // Stored before the advert is shown, so that it is in place when the close event arrives. A
    // second call overwrites the first offer.
    rewardAction = {&owner, std::move(onReward)};
    Log::Show("ShowRewardAd 함수 진입!", Log::ColorType::Green);
    const bool ready = rewardedAd && rewardedAd->CanShowAd();
    Write(std::string("CanShowAd : ") + (ready ? "True" : "False"));
    if (!ready) return;
    // This callback only logs what the service says was earned. The stored reward is run by
    // OnRewardedClosed.
    rewardedAd->Show([this](const engine::AdReward& reward) {
        Post([reward](AdsManager&) {
            Write(Fill("동영상 광고 : Rewarded ad rewarded the user. Type: {0}, amount: {1}.", reward.type,
                              reward.amount));
        });
    });
}
