#pragma once

#include <cstdint>
#include <string>

struct GSSO_GameData;

// The rule by which energy refills with time: every `period` seconds `step` energy, up to
// `max`. After a recharge of n whole periods the seconds past them (elapsed - n x period) are
// the new wait, as the game has always counted it.
struct EnergyRecharge {
    int period = 0;  // seconds
    int max = 0;
    int step = 0;

    struct Result {
        int energy = 0;
        int rechargeTime = 0;  // seconds from this recharge until the next
    };

    // EnergyRechargeMinute x 60, MaxEnergy and EnergyRechargeCount.
    static EnergyRecharge From(const GSSO_GameData& settings);

    // The recharge of `energy` after `elapsed` seconds, which have reached the wait.
    Result Recharge(int energy, std::int64_t elapsed) const;
};

// "mm:ss" of a countdown ("{0:D2}:{1:D2}"; minutes go on past 99).
std::string CountdownText(std::int64_t seconds);
