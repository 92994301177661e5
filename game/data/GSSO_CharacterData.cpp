/*
 * Loads, saves and imports the hero types and the Knight's stats per level. The VisitFields
 * overloads tie each key of the file to its member. Parser chooses ReadTypes or ReadStats by the
 * sheet's title, and each builds a new list of rows with the help of the current one, which Parser
 * then hands to Replace. Lookups by level and by ID go through TableRows.
 */
#include "game/data/GSSO_CharacterData.h"

#include "game/core/Log.h"
#include "game/core/Managers.h"
#include "game/progress/GameManager.h"
#include "game/data/SheetText.h"
#include "game/data/TableFile.h"
#include "game/data/TableRows.h"
#include "game/data/TableWriter.h"

#include <algorithm>
#include <array>
#include <variant>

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

TableFile::Json GSSO_CharacterData::ToJson() const { return TableWriter::Write(*this); }

namespace {

using STAT_TYPE = GSSO_CharacterData::STAT_TYPE;

// The stat each code fills; whole-number stats read whole numbers, the others any number.
struct StatColumn {
    STAT_TYPE code;
    // The kind of member pointer held here decides whether ReadStats reads a cell as a whole
    // number or as a float.
    std::variant<int CharacterStatData::*, float CharacterStatData::*> stat;
};

// ReadStats finds entries by code, so their order is free, but a code without an entry has its
// line skipped. StatusResistance has none and is carried over from the current rows instead.
constexpr std::array<StatColumn, 7> kStatColumns = {{
    {STAT_TYPE::Health, &CharacterStatData::Health},
    {STAT_TYPE::AttackPower, &CharacterStatData::AttackPower},
    {STAT_TYPE::Defense, &CharacterStatData::Defense},
    {STAT_TYPE::MovementSpeed, &CharacterStatData::MovementSpeed},
    {STAT_TYPE::AttackSpeed, &CharacterStatData::AttackSpeed},
    {STAT_TYPE::CriticalHitChance, &CharacterStatData::CriticalHitChance},
    {STAT_TYPE::CriticalHitDamage, &CharacterStatData::CriticalHitDamage},
}};

std::vector<CharacterTypeData> ReadTypes(SheetText& sheet, const std::vector<CharacterTypeData>& current) {
    // The name stands in cell 2, counted from 0; the callback leaves the type's other fields as
    // RowsByID hands them over.
    return sheet.RowsByID(current, 3,
                          [&](CharacterTypeData& type, std::size_t line) { type.TypeName = sheet.Text(line, 2); });
}

std::vector<CharacterStatData> ReadStats(SheetText& sheet, const std::vector<CharacterStatData>& current) {
    std::vector<CharacterStatData> rows(GSSO_CharacterData::kLevels);
    for (std::size_t level = 1; level <= rows.size(); ++level) {
        rows[level - 1].LevelName = "LV - " + std::to_string(level);
        // The current table may be shorter than the new one; levels beyond its end keep the
        // default 0.
        if (level <= current.size()) rows[level - 1].StatusResistance = current[level - 1].StatusResistance;
    }
    // Three cells come before the levels, so a header of 13 cells means 10 levels. Taking at least
    // 3 keeps the unsigned subtraction below from wrapping around on a shorter header.
    const std::size_t cells = std::max<std::size_t>(sheet.Header().size(), 3);
    const std::size_t levels = cells - 3;
    // More levels than rows would write past the end of the vector below. With 30 rows, a header
    // of 34 cells means 31 levels and fails at cell 33, where level 31 stands.
    if (levels > rows.size()) {
        sheet.FailHeader(rows.size() + 3,
                         "a level column beyond level " + std::to_string(rows.size()) + ", the last the table holds");
        return rows;
    }
    for (std::size_t line = 0; line < sheet.Data().size() && sheet.HasCells(line, cells); ++line) {
        // The cast accepts a number that no enumerator has; such a code matches no column and the
        // line is passed over.
        const auto code = static_cast<STAT_TYPE>(sheet.Int(line, 2, "stat code"));
        const auto column = std::ranges::find(kStatColumns, code, &StatColumn::code);
        if (column == kStatColumns.end()) continue;
        for (std::size_t level = 1; level <= levels; ++level) {
            const std::string name = "level " + std::to_string(level);
            // The lambda is compiled once for each pointer type, so the choice of Int or Float is
            // made at compile time. Level 1 stands in cell 3, hence level + 2.
            std::visit(
                [&](auto stat) {
                    using Value = std::remove_reference_t<decltype(rows[0].*stat)>;
                    if constexpr (std::is_same_v<Value, int>)
                        rows[level - 1].*stat = sheet.Int(line, level + 2, name);
                    else
                        rows[level - 1].*stat = sheet.Float(line, level + 2, name);
                },
                column->stat);
        }
    }
    return rows;
}

}  // namespace

bool GSSO_CharacterData::Parser(std::string_view sheetData, std::string& problem) {
    Log::Show(sheetData, Log::ColorType::Green);
    SheetText sheet(sheetData);
    // A sheet with another title replaces neither list, and the result is then simply the sheet's
    // own state.
    if (sheet.Title() == "CharacterType")
        sheet.Replace(CharacterTypeDatas, ReadTypes(sheet, CharacterTypeDatas));
    else if (sheet.Title() == "KnightData")
        sheet.Replace(KnightStatDatas, ReadStats(sheet, KnightStatDatas));
    problem = sheet.problem();
    return sheet.ok();
}

const CharacterStatData& GSSO_CharacterData::GetCharacterStatData(int level) const {
    return TableRows::ForLevel(KnightStatDatas, level, "KnightStatDatas");
}

bool GSSO_CharacterData::IsMaxStat() const {
    // Reaching the last row is enough: with 30 rows, level 30 already counts as the maximum.
    return Managers::Game().CharacterLevel() >= static_cast<int>(KnightStatDatas.size());
}

const CharacterTypeData* GSSO_CharacterData::FindCharacterType(int id) const {
    return TableRows::FindByID(CharacterTypeDatas, id);
}
