/*
 * Runs a countdown from a stamp kept in the preferences. Awake loads the stamp, Start restarts it
 * in memory when offline, and Update reports to the listeners while online.
 */
#include "game/ui/meta/TimeCheck.h"

#include "engine/content/TemplateFields.h"
#include "engine/platform/Preferences.h"
#include "game/data/Database.h"
#include "game/services/NetworkManager.h"

void TimeCheck::ReadFields(const engine::TemplateFields& fields) {
    fields.Read("PlayerPrefsKey", PlayerPrefsKey);
    fields.Read("StartCheck", StartCheck);
    fields.Read("CheckTime", CheckTime);
}

void TimeCheck::Awake() {
    m_CheckTime = Database::Instance()->GameData.EnergyRechargeMinute * 60;
    const auto stored = RealTime::FromText(engine::Preferences::Get().GetString(PlayerPrefsKey));
    lastCompletedTime = stored.value_or(RealTime::Now());
    if (!stored) Store();
}

void TimeCheck::Start() {
    m_InternetConnected = NetworkManager::InternetReachable();
    if (!m_InternetConnected) lastCompletedTime = RealTime::Now();
}

void TimeCheck::Update() {
    const bool completed = Completed();
    // Restarting before elapsed is taken makes this frame report the full time again.
    if (completed) lastCompletedTime = RealTime::Now();
    if (!m_InternetConnected) return;
    const auto elapsed = static_cast<int>(RealTime::SecondsBetween(lastCompletedTime, RealTime::Now()));
    // Raised on every online frame past the end until lastCompletedTime moves. With m_CheckTime
    // 600 and 615 seconds elapsed, OnUpdate receives -15.
    if (!completed && elapsed >= m_CheckTime) OnTimeCompleted.Invoke();
    OnUpdate.Invoke(m_CheckTime - elapsed);
}

void TimeCheck::OnApplicationQuit() {
    // Offline, the stamp in memory is not the stored one and must not replace it.
    if (m_InternetConnected) Store();
}

void TimeCheck::Store() const {
    engine::Preferences& preferences = engine::Preferences::Get();
    preferences.SetString(PlayerPrefsKey, RealTime::ToText(lastCompletedTime));
    preferences.Save();
}
