/*
 * Replaces the block's stats with one monster's table row. Since the values are set and not added,
 * applying a row again does not pile them up.
 */
#include "game/character/MonsterStat.h"

#include "game/data/GSSO_MonsterData.h"

void MonsterStat::SetStat(const MonsterData& row) {
    Health.SetValue(row.Health);
    AttackPower.SetValue(row.AttackPower);
    Defense.SetValue(static_cast<float>(row.Defense));
    MovementSpeed.SetValue(static_cast<float>(row.MovementSpeed));
    AttackSpeed.SetValue(static_cast<float>(row.AttackSpeed));
    SkillCooldown.SetValue(row.SkillCooldown);
    DamageResistance.SetValue(row.DamageResistance);
    CriticalHitChance.SetValue(static_cast<float>(row.CriticalHitChance));
    CriticalHitDamage.SetValue(row.CriticalHitDamage);
}
