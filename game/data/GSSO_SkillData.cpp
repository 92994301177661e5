#include "game/data/GSSO_SkillData.h"

#include "game/data/TableFile.h"
#include "game/data/TableRows.h"

// The fields in file order, beside the records so that the table reader finds them.
template <class Field>
void VisitFields(SkillStat& stat, Field&& field) {
    field("NmaeKO", stat.NmaeKO);
    field("NmaeJP", stat.NmaeJP);
    field("DescriptionKO", stat.DescriptionKO);
    field("DescriptionJP", stat.DescriptionJP);
    field("Damage", stat.Damage);
    field("CooldownTime", stat.CooldownTime);
}

template <class Field>
void VisitFields(SkillData& skill, Field&& field) {
    field("IconSprite", skill.IconSprite);
    field("SkillName", skill.SkillName);
    field("ID", skill.ID);
    field("CharacterType", skill.CharacterType);
    field("SkillType", skill.SkillType);
    field("CooldownTime", skill.CooldownTime);
    field("Description", skill.Description);
    field("MaxLv", skill.MaxLv);
    field("Stats", skill.Stats);
}

template <class Field>
void VisitFields(GSSO_SkillData& table, Field&& field) {
    field("skillDataList", table.skillDataList);
    field("SkillTypeFrameSprite", table.SkillTypeFrameSprite);
}

void GSSO_SkillData::Load(const TableFile& file) {
    file.Read(*this);
    skillDataByCharacterType.clear();
    for (std::size_t i = 0; i < skillDataList.size(); ++i) {
        const SkillData& skill = skillDataList[i];
        if (!skillDataByCharacterType[skill.CharacterType].emplace(skill.ID, skill).second)
            file.Error("skillDataList[" + std::to_string(i) + "]",
                       "a second skill " + std::to_string(skill.ID) + " for hero type " +
                           std::to_string(skill.CharacterType));
    }
}

const SkillData* GSSO_SkillData::FindSkill(int id) const { return TableRows::FindByID(skillDataList, id); }
