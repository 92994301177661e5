#pragma once

#include "engine/core/Weak.h"
#include "game/skill/AbsSkillSO.h"

#include <nlohmann/json_fwd.hpp>

class CharacterStat;

// The battle potion's effect on the hero: hit points filled far past the maximum, and shares
// of the current attack power and critical-hit damage added (each drink compounds on the last).
class BuffDataAsset final : public AbsSkillSO {
public:
    static constexpr int kPotionHealth = 9999;

    engine::Weak<CharacterStat> characterStat;
    float AttackPowerPercentage = 0;       // 0.5 adds half the attack power
    float CriticalHitDamagePercentage = 0;
    float KnockbackDistance = 0;           // authored; nothing reads it

    // Takes the hero's stat block.
    void Initialized() override;
    void Apply() override;
};

// {"AttackPowerPercentage": 0.5, "CriticalHitDamagePercentage": 0.2, "KnockbackDistance": 1}
void from_json(const nlohmann::json& json, BuffDataAsset& asset);
