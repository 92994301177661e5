/*
 * Compares the stored moment of the last reset with the clock, and when a day has passed invokes
 * the listeners and stamps the new moment.
 */
#include "game/ui/meta/DailyReset.h"

#include "engine/platform/Preferences.h"
#include "game/core/Log.h"

namespace {

constexpr std::int64_t kDaySeconds = 24 * 60 * 60;

}  // namespace

void DailyReset::CheckAndReset() {
    const RealTime::Ticks now = RealTime::Now();
    // Missing, empty or unreadable: the day starts now.
    lastResetTime = RealTime::FromDateTimeText(engine::Preferences::Get().GetString(LastResetTimeKey)).value_or(now);
    // Stored before the check so that a first visit leaves a stamp to count from; otherwise every
    // visit would start from now.
    StoreLastResetTime();
    if (RealTime::SecondsBetween(lastResetTime, now) < kDaySeconds) return;
    // Returning here keeps the old stamp, so the reset is still due at the next check.
    if (OnResetData.empty()) {
        Log::Show("DailyReset : a reset is due but nothing listens; it waits", Log::ColorType::Yellow);
        return;
    }
    ResetData();
}

void DailyReset::ResetData() {
    Log::Show("Data has been reset.", Log::ColorType::Green);
    OnResetData.Invoke();
    lastResetTime = RealTime::Now();
    StoreLastResetTime();
}

void DailyReset::StoreLastResetTime() const {
    engine::Preferences& preferences = engine::Preferences::Get();
    preferences.SetString(LastResetTimeKey, RealTime::ToDateTimeText(lastResetTime));
    preferences.Save();
}
