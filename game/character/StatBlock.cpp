/*
 * Loads the nine stats from a template's fields, going through the stat interface so that integer
 * and float stats share one helper.
 */
#include "game/character/StatBlock.h"

#include "engine/content/TemplateFields.h"

#include <string_view>

namespace {

// An authored number replaces the stat's value; an absent or faulty one leaves it.
template <class T>
void ReadStat(const engine::TemplateFields& fields, std::string_view key, IStat<T>& stat) {
    // T comes from the stat's IStat base, int for Health and float for Defense. Starting from the
    // current value makes the write-back harmless when Read changes nothing.
    T value = stat.GetValue();
    fields.Read(key, value);
    stat.SetValue(value);
}

}  // namespace

void StatBlock::ReadFields(const engine::TemplateFields& fields) {
    ReadStat(fields, "Health", Health);
    ReadStat(fields, "AttackPower", AttackPower);
    ReadStat(fields, "Defense", Defense);
    ReadStat(fields, "MovementSpeed", MovementSpeed);
    ReadStat(fields, "AttackSpeed", AttackSpeed);
    ReadStat(fields, "SkillCooldown", SkillCooldown);
    ReadStat(fields, "DamageResistance", DamageResistance);
    ReadStat(fields, "CriticalHitChance", CriticalHitChance);
    ReadStat(fields, "CriticalHitDamage", CriticalHitDamage);
}
