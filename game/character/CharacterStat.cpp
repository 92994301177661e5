/*
 * Fills the hero's stat block in two steps. InitializeStat picks the level row and hands it to
 * SetStat, which copies it through the chained setters; AddPassive then puts the run's bonuses on
 * top. The order matters, because SetStat replaces the values and would wipe out bonuses added
 * before it.
 */
#include "game/character/CharacterStat.h"

#include "game/character/CharacterPassive.h"
#include "game/core/Log.h"
#include "game/data/GSSO_CharacterData.h"
#include "game/progress/GameManager.h"

#include <string>

CharacterStat& CharacterStat::setHealth(int value) {
    Health.SetValue(value);
    return *this;
}

CharacterStat& CharacterStat::setAttackPower(int value) {
    AttackPower.SetValue(value);
    return *this;
}

CharacterStat& CharacterStat::setDefense(float value) {
    Defense.SetValue(value);
    return *this;
}

CharacterStat& CharacterStat::setMovementSpeed(int value) {
    MovementSpeed.SetValue(static_cast<float>(value));
    return *this;
}

CharacterStat& CharacterStat::setAttackSpeed(float value) {
    AttackSpeed.SetValue(value);
    return *this;
}

CharacterStat& CharacterStat::setSkillCooldown(int value) {
    SkillCooldown.SetValue(value);
    return *this;
}

CharacterStat& CharacterStat::setDamageResistance(int value) {
    DamageResistance.SetValue(value);
    return *this;
}

CharacterStat& CharacterStat::setCriticalHitChance(float value) {
    CriticalHitChance.SetValue(value);
    return *this;
}

CharacterStat& CharacterStat::setCriticalHitDamage(int value) {
    CriticalHitDamage.SetValue(value);
    return *this;
}

void CharacterStat::SetStat(const CharacterStatData& row) {
    setHealth(row.Health)
        .setAttackPower(row.AttackPower)
        .setDefense(row.Defense)
        .setMovementSpeed(row.MovementSpeed)
        .setAttackSpeed(row.AttackSpeed)
        .setSkillCooldown(0)
        .setDamageResistance(0)
        .setCriticalHitChance(row.CriticalHitChance)
        .setCriticalHitDamage(row.CriticalHitDamage);
}

void CharacterStat::InitializeStat(const GSSO_CharacterData& data, const GameManager& game) {
    // The tests run left to right, so front() is reached only on a filled list, and an empty level
    // table is caught before the row lookup below.
    if (data.CharacterTypeDatas.empty() || game.SelectJobType() != data.CharacterTypeDatas.front().ID ||
        data.KnightStatDatas.empty()) {
        Log::Show("The hero of type " + std::to_string(game.SelectJobType()) + " has no stats in the tables",
                  Log::ColorType::Red);
        // The stats stay as they were before the call, not reset to zero.
        return;
    }
    SetStat(data.GetCharacterStatData(game.CharacterLevel()));
}

void CharacterStat::AddPassive(const CharacterPassive& passive) {
    // These four add to what is there, so a second call without a fresh SetStat counts the bonuses
    // twice: Health 100 with a bonus of 20 gives 120, then 140.
    Health.AddValue(passive.Health.GetValue());
    AttackPower.AddValue(passive.AttackPower.GetValue());
    MovementSpeed.AddValue(passive.MovementSpeed.GetValue());
    Defense.AddValue(passive.Defense.GetValue());
    // Replaces the row's value instead of adding: a row at 1.5 with a passive at 1.2 ends at 1.2,
    // not 2.7.
    AttackSpeed.SetValue(passive.AttackSpeed.GetValue());
}
