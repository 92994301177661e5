#include "game/data/GSSO_CharacterData.h"

#include "game/core/Managers.h"
#include "game/progress/GameManager.h"
#include "game/data/TableFile.h"
#include "game/data/TableRows.h"

// The fields in file order, beside the records so that the table reader finds them.
template <class Field>
void VisitFields(CharacterTypeData& type, Field&& field) {
    field("ID", type.ID);
    field("TypeName", type.TypeName);
    field("ActiveSkillID", type.ActiveSkillID);
}

template <class Field>
void VisitFields(CharacterStatData& stat, Field&& field) {
    field("LevelName", stat.LevelName);
    field("Health", stat.Health);
    field("AttackPower", stat.AttackPower);
    field("Defense", stat.Defense, Range{0, 100});  // percent of a hit removed
    field("MovementSpeed", stat.MovementSpeed);
    field("AttackSpeed", stat.AttackSpeed);
    field("CriticalHitChance", stat.CriticalHitChance);
    field("CriticalHitDamage", stat.CriticalHitDamage);
    field("StatusResistance", stat.StatusResistance);
}

template <class Field>
void VisitFields(GSSO_CharacterData& table, Field&& field) {
    field("invincibleTime", table.invincibleTime);
    field("CharacterTypeDatas", table.CharacterTypeDatas);
    field("KnightStatDatas", table.KnightStatDatas);
}

void GSSO_CharacterData::Load(const TableFile& file) { file.Read(*this); }

const CharacterStatData& GSSO_CharacterData::GetCharacterStatData(int level) const {
    return TableRows::ForLevel(KnightStatDatas, level, "KnightStatDatas");
}

bool GSSO_CharacterData::IsMaxStat() const {
    return Managers::Game().CharacterLevel() >= static_cast<int>(KnightStatDatas.size());
}

const CharacterTypeData* GSSO_CharacterData::FindCharacterType(int id) const {
    return TableRows::FindByID(CharacterTypeDatas, id);
}
