#pragma once

#include "engine/platform/services/IAnalytics.h"
#include "game/core/Singleton.h"

#include <memory>
#include <string>
#include <string_view>

// Sends the game's named events to the analytics service, so that the funnel (lobby, tutorial,
// first episode), the in-run offers, the shop and the skill choices can be counted. Each
// operation writes the event name to the log in yellow and sends it. The funnel's milestones are
// sent once per installation: the preferences keep a marker named like the event.
class AnalyticsManager final : public Singleton<AnalyticsManager> {
public:
    void Awake() override;

    void LogEvent_Funnel1_MainView();
    void LogEvent_Funnel2_Tutorial_Start();
    void LogEvent_Funnel3_Tutorial_Clear(int stage);
    void LogEvent_Funnel4_LevelUP();
    void LogEvent_Funnel5_Stage_Start();
    void LogEvent_Funnel5_Ep1_Stage_Clear(int stage);
    void LogEvent_Ep0_Tutorial_Clear(int stageIndex);
    void LogEvent_Ep1_Stage_Clear(int stageIndex);
    void LogEvent_Ep0_Tutorial_Over(int stageIndex);
    void LogEvent_Ep1_Stage_Over(int stageIndex);
    void LogEvent_Level(int level);
    void LogEvent_Continue_01_Gem();
    void LogEvent_Continue_02_AD();
    void LogEvent_Continue_healing_Gold();
    void LogEvent_CContinue_healing_AD();
    void Energy_Recharge_AD();
    void Energy_Recharge_Gem();
    void Event_Shop_Gold_AD();
    void LogEvent_Shop(std::string_view id);
    void LogEvent_Support_package_Buy();
    void LogEvent_Skill_Equipped(int id);

    // The service the events go to; the local one (a file in the data folder) unless replaced.
    void SetService(std::unique_ptr<engine::IAnalytics> service) { m_service = std::move(service); }

private:
    void Send(const std::string& name);
    // Logs the name; sends it only when the preferences hold no marker of it yet.
    void SendOnce(const std::string& name);

    std::unique_ptr<engine::IAnalytics> m_service;
};
