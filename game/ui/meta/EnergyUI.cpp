/*
 * Refills energy from elapsed clock time and shows the amount and the wait. Awake loads the stamp
 * of the last recharge, Start decides whether this visit may credit anything, and Update then
 * either holds the clock at the cap, counts down or recharges. The amount itself lives in the game
 * manager; this component owns only the stamp and the current wait.
 */
#include "game/ui/meta/EnergyUI.h"

#include "engine/content/TemplateFields.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/TextFormat.h"
#include "game/core/Log.h"
#include "game/core/Managers.h"
#include "game/data/Database.h"
#include "game/progress/EnergyRecharge.h"
#include "game/progress/GameManager.h"
#include "game/services/NetworkManager.h"

namespace {

EnergyRecharge Rule() { return EnergyRecharge::From(Database::Instance()->GameData); }

}  // namespace

void EnergyUI::ReadFields(const engine::TemplateFields& fields) {
    fields.Read("m_EnergyText", m_EnergyText);
    fields.Read("m_TimeText", m_TimeText);
}

void EnergyUI::Awake() {
    rechargeTime = Rule().period;
    engine::Preferences& preferences = engine::Preferences::Get();
    // A stamp that does not read as a number counts as none: the clock starts now.
    const auto stored = RealTime::FromText(preferences.GetString(LastChargeTimeKey));
    if (stored) {
        lastChargeTime = *stored;
    } else {
        lastChargeTime = RealTime::Now();
        StoreLastChargeTime();
    }
    Refresh();
}

void EnergyUI::Start() {
    m_InternetConnected = NetworkManager::InternetReachable();
    // Only the stamp in memory moves to now, and m_InternetConnected stays false for the visit, as
    // it is set nowhere else.
    if (!m_InternetConnected) {
        // Nothing is credited during this visit; the stored stamp keeps its value.
        lastChargeTime = RealTime::Now();
        Log::Show("인터넷 끊어짐", Log::ColorType::Green);
    } else {
        Log::Show("인터넷 연결", Log::ColorType::Green);
    }
    Log::Show("시간 : " + RealTime::ToDateTimeText(lastChargeTime), Log::ColorType::Green);
}

void EnergyUI::Update() {
    GameManager& game = Managers::Game();
    const EnergyRecharge rule = Rule();
    if (game.Energy() >= rule.max) {
        // The clock runs only while energy is below the cap.
        lastChargeTime = RealTime::Now();
        // At the cap there is nothing to wait for, so the countdown goes blank.
        if (engine::Text* time = m_TimeText.get()) time->text.clear();
    } else if (m_InternetConnected) {
        // With a rechargeTime of 600, an elapsed 250 shows 350 seconds left, and 600 or more goes
        // to Recharge.
        const std::int64_t elapsed = RealTime::SecondsBetween(lastChargeTime, RealTime::Now());
        if (elapsed < rechargeTime)
            ShowCountdown(rechargeTime - elapsed);
        else
            Recharge(elapsed);
    }
    Refresh();
}

void EnergyUI::Recharge(std::int64_t elapsed) {
    GameManager& game = Managers::Game();
    const EnergyRecharge::Result result = Rule().Recharge(game.Energy(), elapsed);
    // The new wait is counted from the stamp set to now below, so the two must change together.
    rechargeTime = result.rechargeTime;
    game.SetEnergy(result.energy);
    lastChargeTime = RealTime::Now();
    StoreLastChargeTime();
    ShowCountdown(rechargeTime);
    Refresh();
}

void EnergyUI::ShowCountdown(std::int64_t seconds) {
    if (engine::Text* time = m_TimeText.get()) time->text = CountdownText(seconds);
}

void EnergyUI::Refresh() {
    if (engine::Text* energy = m_EnergyText.get())
        energy->text = engine::Format("{0} / {1}", Managers::Game().Energy(), Database::Instance()->GameData.MaxEnergy);
}

void EnergyUI::OnApplicationQuit() {
    // An offline visit replaced the stamp in memory, and writing that one would discard the
    // waiting time already stored.
    if (m_InternetConnected) StoreLastChargeTime();
}

void EnergyUI::StoreLastChargeTime() const {
    engine::Preferences& preferences = engine::Preferences::Get();
    preferences.SetString(LastChargeTimeKey, RealTime::ToText(lastChargeTime));
    preferences.Save();
}
