#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

#include <functional>

namespace engine {
class GameObject;
}

// Whether the online features of a screen (the shop's gold advert) may be used, decided every
// frame: not while the internet is out of reach, no rewarded advert is ready, or the screen's
// own condition says no. Meanwhile NoInternetImage shows.
class InternetCheck final : public engine::Component {
public:
    bool Activate = false;
    std::function<bool()> ConditionalStatement;  // optional

    void CheckInternetConnection();

    void Update() override { CheckInternetConnection(); }
    // NoInternetImage (a reference)
    void ReadFields(const engine::TemplateFields& fields) override;

private:
    void SetActivate(bool activate);

    engine::Weak<engine::GameObject> NoInternetImage;
};
