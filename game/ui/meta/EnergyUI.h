#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/ui/Text.h"
#include "game/progress/RealTime.h"

#include <string_view>

// The lobby's energy display: "energy / max", and the countdown to the next point while energy
// is below the cap. Energy refills from the device's clock while the lobby is shown, including
// the time the game was closed (the moment of the last recharge is kept in the preferences
// under "LastChargeTime"); a visit that starts offline credits nothing. The energy reaches the
// save file at the next save.
class EnergyUI final : public engine::Component {
public:
    static constexpr std::string_view LastChargeTimeKey = "LastChargeTime";

    int rechargeTime = 0;              // seconds from lastChargeTime until the next recharge
    RealTime::Ticks lastChargeTime = 0;  // the moment of the last recharge
    bool m_InternetConnected = false;

    void Refresh();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;
    // m_EnergyText, m_TimeText (references)
    void ReadFields(const engine::TemplateFields& fields) override;

private:
    void Recharge(std::int64_t elapsed);
    void ShowCountdown(std::int64_t seconds);
    void StoreLastChargeTime() const;

    engine::Weak<engine::Text> m_EnergyText;
    engine::Weak<engine::Text> m_TimeText;
};
