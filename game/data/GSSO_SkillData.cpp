/*
 * Reads the skills from the table file or from a sheet and keeps a second index of them by hero
 * type and ID. The index holds copies, so Load and Parser both rebuild it once the list has
 * changed. A sheet import starts from the current rows and overwrites only what the sheet carries.
 */
#include "game/data/GSSO_SkillData.h"

#include "game/data/SheetText.h"
#include "game/data/TableFile.h"
#include "game/data/TableRows.h"
#include "game/data/TableWriter.h"

#include <algorithm>

// The fields in file order, beside the records so that the table reader finds them.
template <class Field>
void VisitFields(SkillStat& stat, Field&& field) {
    // These strings are the field names in the table file, so their spelling has to stay as the
    // file has it.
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

namespace {

using SkillsByType = std::map<int, std::map<int, SkillData>>;

// The skills by hero type and ID; `duplicate` hears of every later skill with the same pair,
// by its index, and the first one stays.
template <class Duplicate>
SkillsByType ByCharacterType(const std::vector<SkillData>& skills, Duplicate&& duplicate) {
    SkillsByType byType;
    // emplace leaves an ID that is already there untouched and says so in `second`. With rows 0
    // and 4 both of type 1 and ID 3, row 0 stays in the index and duplicate(4) runs.
    for (std::size_t i = 0; i < skills.size(); ++i)
        if (!byType[skills[i].CharacterType].emplace(skills[i].ID, skills[i]).second) duplicate(i);
    return byType;
}

std::string SecondSkill(const SkillData& skill) {
    return "a second skill " + std::to_string(skill.ID) + " for hero type " + std::to_string(skill.CharacterType);
}

// The result has one row per sheet line, in sheet order, so a current skill without a line is
// dropped.
std::vector<SkillData> ReadSkills(SheetText& sheet, const std::vector<SkillData>& current) {
    using Column = GSSO_SkillData::ColumnType;
    std::vector<SkillData> skills;
    // LvStart is 8, one past MaxLv (7), the last column read here.
    for (std::size_t line = 0; line < sheet.Data().size() && sheet.HasCells(line, Column::LvStart); ++line) {
        const int id = sheet.Int(line, Column::ID, "ID");
        const int type = sheet.Int(line, Column::CharacterType, "CharacterType");
        // Both ID and hero type must match, since two hero types may each have a skill of the same
        // ID and one would otherwise take over the other's icon and Stats. A pair not found starts
        // with no icon, no Stats and a cooldown of 0.
        const auto kept =
            std::ranges::find_if(current, [&](const SkillData& s) { return s.ID == id && s.CharacterType == type; });
        SkillData& skill =
            skills.emplace_back(kept != current.end() ? *kept : SkillData{.ID = id, .CharacterType = type});
        skill.SkillType = sheet.Int(line, Column::SkillType, "SkillType");
        skill.SkillName = sheet.Text(line, Column::SkillName);
        skill.Description = sheet.Text(line, Column::Description);
        skill.MaxLv = sheet.Int(line, Column::MaxLv, "MaxLv");
    }
    // The index built here is thrown away; only its duplicate calls matter. Index i can be passed
    // as the line because each line added exactly one row.
    ByCharacterType(skills, [&](std::size_t i) { sheet.Fail(i, Column::ID, "ID", SecondSkill(skills[i])); });
    return skills;
}

}  // namespace

void GSSO_SkillData::Load(const TableFile& file) {
    file.Read(*this);
    // A duplicate is reported by its list position and left out of the index, but it stays in
    // skillDataList.
    skillDataByCharacterType = ByCharacterType(skillDataList, [&](std::size_t i) {
        file.Error("skillDataList[" + std::to_string(i) + "]", SecondSkill(skillDataList[i]));
    });
}

TableFile::Json GSSO_SkillData::ToJson() const { return TableWriter::Write(*this); }

bool GSSO_SkillData::Parser(std::string_view sheetData, std::string& problem) {
    SheetText sheet(sheetData);
    sheet.Replace(skillDataList, ReadSkills(sheet, skillDataList));
    // The index is rebuilt only after a good import, so it keeps matching the list. The callback
    // is empty because ReadSkills has already reported any duplicates.
    if (sheet.ok()) skillDataByCharacterType = ByCharacterType(skillDataList, [](std::size_t) {});
    problem = sheet.problem();
    return sheet.ok();
}

// Looks at the ID alone, without regard to hero type; use skillDataByCharacterType when the type
// matters.
const SkillData* GSSO_SkillData::FindSkill(int id) const { return TableRows::FindByID(skillDataList, id); }
