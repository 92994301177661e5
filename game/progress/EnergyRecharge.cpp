/*
 * Works out how much energy has refilled over a time and how long the next wait is, and formats
 * that wait as text.
 */
#include "game/progress/EnergyRecharge.h"

#include "game/data/GSSO_GameData.h"

#include <algorithm>
#include <cstdio>

EnergyRecharge EnergyRecharge::From(const GSSO_GameData& settings) {
    return {settings.EnergyRechargeMinute * 60, settings.MaxEnergy, settings.EnergyRechargeCount};
}

EnergyRecharge::Result EnergyRecharge::Recharge(int energy, std::int64_t elapsed) const {
    // A period of 0 or less would break the division, so it counts as no whole period.
    const std::int64_t periods = period > 0 ? elapsed / period : 0;
    Result result;
    // One step is granted even when no whole period fits. With period 300, step 1 and max 20,
    // energy 5 after 750 s becomes 7 with 150 s to wait.
    std::int64_t added = step;
    if (periods < 1) {
        result.rechargeTime = period;
    } else {
        result.rechargeTime = static_cast<int>(elapsed - periods * period);
        // Beyond `max` periods the cap is reached anyway; the bound keeps a long absence from overflowing.
        added = static_cast<std::int64_t>(step) * std::min<std::int64_t>(periods, std::max(max, 1));
    }
    const std::int64_t total = energy + added;
    // Energy that lands exactly on max keeps the leftover wait; only going past it restores the
    // full period.
    if (total > max) {
        result.energy = max;
        result.rechargeTime = period;
    } else {
        result.energy = static_cast<int>(total);
    }
    return result;
}

std::string CountdownText(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
    return text;
}
