#pragma once

#include "game/character/StatBlock.h"

class CharacterPassive;
class GameManager;
class GSSO_CharacterData;
struct CharacterStatData;

// The hero's stats, rebuilt at the start of every run from the hero's level row and the run's
// passive bonuses. During a run only Health changes; the full HP is kept by the controller.
class CharacterStat final : public StatBlock {
public:
    CharacterStat& setHealth(int value);
    CharacterStat& setAttackPower(int value);
    CharacterStat& setDefense(float value);
    CharacterStat& setMovementSpeed(int value);
    CharacterStat& setAttackSpeed(float value);
    CharacterStat& setSkillCooldown(int value);
    CharacterStat& setDamageResistance(int value);
    CharacterStat& setCriticalHitChance(float value);
    CharacterStat& setCriticalHitDamage(int value);

    // Takes a level row; the hero has no status resistance, and its skill cooldown and damage
    // resistance start every run at 0.
    void SetStat(const CharacterStatData& row);
    // Takes the row of the hero's level when the selected hero type is the first one (no other
    // type has rows); a level beyond the table takes its last row.
    void InitializeStat(const GSSO_CharacterData& data, const GameManager& game);
    // Adds the run's bonuses; the attack speed becomes the passive factor.
    void AddPassive(const CharacterPassive& passive);
};
