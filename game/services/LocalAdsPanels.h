#pragma once

#include "engine/core/Weak.h"
#include "engine/platform/services/LocalAds.h"
#include "engine/ui/Button.h"

#include <functional>

namespace engine {
class Text;
}

// The local provider's full-screen advert: a card for the game itself, a countdown and a close
// button, which closes it at any time (early while the countdown runs).
class AdvertPanel final : public engine::Component, public engine::ClickReceiver {
public:
    double seconds = 0;
    std::function<void(bool early)> closed;

    void Start() override;
    void Update() override;
    void OnClickMessage(std::string_view message) override;

private:
    void ShowCountdown();

    engine::Weak<engine::Text> m_countdown;
};

// Asks for consent in the platform dialog, and draws the local provider's adverts on a canvas above everything else, and takes
// away what is still open when it goes.
class LocalAdsPanels final : public engine::LocalAdsScreens {
public:
    ~LocalAdsPanels() override;
    void AskConsent(std::function<void(bool granted)> answer) override;
    void ShowAdvert(engine::AdFormat format, double seconds, std::function<void(bool early)> closed) override;

private:
    engine::Weak<engine::GameObject> m_open;
};
