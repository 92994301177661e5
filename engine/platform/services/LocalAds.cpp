/*
 * Stands in for an advertising service on desktop: each answer goes through one ServiceWorker
 * after a delay, and the settings choose the outcome. Consent comes first, from a forced setting,
 * a stored preference or the dialog, and ends up in m_granted. Load then hands out an advert
 * carrying its own copy of the behaviour and a weak reference to the worker, so an advert that
 * outlives the provider reports nothing more. The screens are held as a plain pointer and must
 * outlive both the provider and its adverts.
 */
#include "engine/platform/services/LocalAds.h"

#include "engine/platform/Preferences.h"
#include "engine/platform/services/ServiceWorker.h"

#include <type_traits>

namespace engine {

namespace {

// The setting when it is there and of the fallback's kind, else the fallback.
template <class T>
void Read(const nlohmann::ordered_json& settings, const char* key, T& value) {
    // A missing key or a value of another kind leaves the default alone: "loadFails": "true" is a
    // string, so it stays false.
    if (!settings.is_object()) return;
    const auto found = settings.find(key);
    if (found == settings.end()) return;
    if constexpr (std::is_same_v<T, bool>) {
        if (found->is_boolean()) value = found->template get<bool>();
    } else if constexpr (std::is_same_v<T, double>) {
        // Whole numbers count too, so a setting of 5 is read as 5.0.
        if (found->is_number()) value = found->template get<double>();
    } else {
        if (found->is_string()) value = found->template get<std::string>();
    }
}

LocalAds::Behaviour ReadBehaviour(const nlohmann::ordered_json& settings, bool answerAtOnce) {
    LocalAds::Behaviour b;
    Read(settings, "consent", b.consent);
    Read(settings, "loadFails", b.loadFails);
    Read(settings, "showFails", b.showFails);
    Read(settings, "closeEarly", b.closeEarly);
    Read(settings, "answerSeconds", b.answerSeconds);
    Read(settings, "interstitialSeconds", b.interstitialSeconds);
    Read(settings, "rewardedSeconds", b.rewardedSeconds);
    // Comes after the reads so that a configured delay cannot win over answering at once.
    if (answerAtOnce) b.answerSeconds = 0;
    return b;
}

// An advert of our own: it shows through the screens when there are any, else it plays out at
// once; every report comes from the worker.
class LocalAd final : public IFullScreenAd {
public:
    LocalAd(AdFormat format, const LocalAds::Behaviour& behaviour, LocalAdsScreens* screens,
            std::weak_ptr<ServiceWorker> worker)
        : m_format(format), m_behaviour(behaviour), m_screens(screens), m_worker(std::move(worker)) {}

    std::string ResponseInfo() const override {
        return m_format == AdFormat::Rewarded ? "local rewarded advert" : "local interstitial advert";
    }
    bool CanShowAd() const override { return !m_shown; }
    void SetEvents(AdEvents events) override { m_events = std::move(events); }

    void Show(std::function<void(const AdReward&)> earned) override {
        // A second Show is dropped without any report, and its `earned` is never called.
        if (m_shown) return;
        m_shown = true;
        // The advert is used up by now, so a failed show cannot be tried again; failedToShow is
        // its one report.
        if (m_behaviour.showFails) {
            Report(m_worker, [events = m_events] {
                if (events.failedToShow) events.failedToShow("the local provider was told to fail shows");
            });
            return;
        }
        // The events are copied into the job because the advert may be released before the worker
        // runs it.
        Report(m_worker, [events = m_events] {
            if (events.opened) events.opened();
            if (events.impression) events.impression();
            if (events.paid) events.paid(0, "USD");
        });
        // The screens may close it after this advert was let go.
        auto close = [worker = m_worker, events = m_events, earned = std::move(earned),
                      rewarded = m_format == AdFormat::Rewarded](bool early) {
            // The reward is reported before the close, so a handler of `closed` can already know
            // of it. A rewarded advert watched to the end gives earned("Reward", 1) then closed;
            // one closed early, or an interstitial, gives closed alone.
            Report(worker, [events, earned, early, rewarded] {
                if (rewarded && !early && earned) earned(AdReward{"Reward", 1});
                if (events.closed) events.closed();
            });
        };
        if (!m_screens) return close(m_behaviour.closeEarly);
        const double seconds =
            m_format == AdFormat::Rewarded ? m_behaviour.rewardedSeconds : m_behaviour.interstitialSeconds;
        m_screens->ShowAdvert(m_format, seconds, std::move(close));
    }

private:
    static void Report(const std::weak_ptr<ServiceWorker>& worker, std::function<void()> job) {
        // Once the provider has gone there is no worker to lock, and the report is dropped.
        if (const auto w = worker.lock()) w->After(0, std::move(job));
    }

    AdFormat m_format;
    LocalAds::Behaviour m_behaviour;
    LocalAdsScreens* m_screens;
    std::weak_ptr<ServiceWorker> m_worker;
    AdEvents m_events;
    bool m_shown = false;
};

class LocalBanner final : public IBannerView {
public:
    void Show() override {}
    void Hide() override {}
};

}  // namespace

// Answering at once discards the screens, so neither the dialog nor an advert waits for a person.
LocalAds::LocalAds(const nlohmann::ordered_json& settings, bool answerAtOnce, Preferences& preferences,
                   LocalAdsScreens* screens)
    : m_behaviour(ReadBehaviour(settings, answerAtOnce)),
      m_preferences(preferences),
      m_screens(answerAtOnce ? nullptr : screens),
      m_worker(std::make_shared<ServiceWorker>(answerAtOnce)) {}

LocalAds::~LocalAds() = default;

void LocalAds::UpdateConsentInfo(bool, Done done) {
    std::optional<std::string> error;
    // The other consent settings answer without an error here; "formError" shows itself in the
    // next step.
    if (m_behaviour.consent == "updateError") error = "the consent information could not be reached";
    m_worker->After(m_behaviour.answerSeconds, [done = std::move(done), error] { done(error); });
}

void LocalAds::LoadAndShowConsentFormIfRequired(Done dismissed) {
    const std::string& consent = m_behaviour.consent;
    auto answer = [worker = std::weak_ptr(m_worker), dismissed = std::move(dismissed)](std::optional<std::string> error) {
        if (const auto w = worker.lock()) w->After(0, [dismissed, error] { dismissed(error); });
    };
    if (consent == "formError") return answer("the consent form could not be shown");
    // A forced outcome neither reads nor writes the stored choice, so an earlier real answer
    // survives the test.
    if (consent == "granted" || consent == "refused") {
        m_granted = consent == "granted";
        return answer(std::nullopt);
    }
    // A stored choice skips the dialog; text other than "granted" counts as refused.
    if (m_preferences.HasKey(consentKey)) {
        m_granted = m_preferences.GetString(consentKey) == "granted";
        return answer(std::nullopt);
    }
    // The dialog may answer as it goes away with the game, after this provider.
    auto store = [this, alive = std::weak_ptr(m_worker), answer](bool granted) {
        // The worker serves as the provider's sign of life: `this` must not be touched once it has
        // expired.
        if (alive.expired()) return;
        m_granted = granted;
        m_preferences.SetString(consentKey, granted ? "granted" : "refused");
        m_preferences.Save();
        answer(std::nullopt);
    };
    // With no screens consent is granted, and stored as well, so a later run with screens will not
    // ask.
    if (m_screens)
        m_screens->AskConsent(std::move(store));
    else
        store(true);
}

void LocalAds::Initialize(std::function<void()> complete) { m_worker->After(m_behaviour.answerSeconds, std::move(complete)); }

// Both callbacks are discarded: the banner reports neither a load nor a failure.
std::unique_ptr<IBannerView> LocalAds::CreateBanner(const std::string&, std::function<void()>,
                                                    std::function<void(const std::string&)>) {
    return std::make_unique<LocalBanner>();
}

void LocalAds::Load(AdFormat format, const std::string& unitId, Loaded loaded) {
    std::shared_ptr<IFullScreenAd> ad;
    std::string error;
    // Either the advert or the error is filled in, not both, so a caller can test `ad` for null.
    if (m_behaviour.loadFails)
        error = "no advert for " + unitId + " (the local provider was told to fail loads)";
    else
        ad = std::make_shared<LocalAd>(format, m_behaviour, m_screens, m_worker);
    m_worker->After(m_behaviour.answerSeconds, [loaded = std::move(loaded), ad, error] { loaded(ad, error); });
}

}  // namespace engine
