#pragma once

#include "engine/core/Component.h"
#include "engine/core/Listeners.h"
#include "game/progress/RealTime.h"

#include <functional>
#include <string>

// A countdown of EnergyRechargeMinute on the device's clock, kept across visits under
// PlayerPrefsKey, with the energy display's rules: it runs only online, and restarts while
// CompletedConditionalStatement holds. Each frame online it reports the seconds left to
// OnUpdate and, once they have run out, raises OnTimeCompleted. No screen uses one yet.
class TimeCheck final : public engine::Component {
public:
    std::string PlayerPrefsKey;
    bool StartCheck = false;
    int CheckTime = 0;
    engine::Listeners<int> OnUpdate;
    engine::Listeners<> OnTimeCompleted;
    std::function<bool()> CompletedConditionalStatement;  // optional
    int m_CheckTime = 0;                    // seconds
    RealTime::Ticks lastCompletedTime = 0;
    bool m_InternetConnected = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;
    // PlayerPrefsKey, StartCheck, CheckTime
    void ReadFields(const engine::TemplateFields& fields) override;

private:
    bool Completed() const { return CompletedConditionalStatement && CompletedConditionalStatement(); }
    void Store() const;
};
