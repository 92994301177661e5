#pragma once

#include "game/data/GSSheetAsset.h"

#include <string>
#include <vector>

struct CharacterTypeData {
    int ID = 0;  // the hero type, compared with PlayerData::SelectJobType
    std::string TypeName;
    std::vector<int> ActiveSkillID;  // offered by the in-run skill choice, at most eight
};

// The hero's stats at one level.
struct CharacterStatData {
    std::string LevelName;  // "LV - {level}"
    int Health = 0;
    int AttackPower = 0;
    float Defense = 0;  // percent of each incoming hit removed
    int MovementSpeed = 0;
    float AttackSpeed = 0;
    float CriticalHitChance = 0;
    int CriticalHitDamage = 0;
    int StatusResistance = 0;
};

// The hero types and the Knight's stats per level. Imported from two sheets, named by their
// title cell:
// - "CharacterType": a hero type per line: ID, TypeName (a type keeps its ActiveSkillID);
// - "KnightData": a stat per line, its STAT_TYPE code in column C and its values for levels
//   1, 2, ... from column D on, as far as the header goes. The import makes kLevels rows; what
//   the sheet leaves out is 0, but each row keeps its StatusResistance. Codes the game does
//   not know are skipped.
class GSSO_CharacterData final : public GSSheetAsset {
public:
    enum class STAT_TYPE {
        Health = 100,
        AttackPower = 101,
        Defense = 102,
        MovementSpeed = 103,
        AttackSpeed = 104,
        CriticalHitChance = 105,
        CriticalHitDamage = 106,
    };
    static constexpr int kLevels = 30;  // rows made by the "KnightData" import

    float invincibleTime = 0;  // seconds the hero cannot be hit after a hit
    std::vector<CharacterTypeData> CharacterTypeDatas;
    std::vector<CharacterStatData> KnightStatDatas;  // row level - 1

    void Load(const TableFile& file) override;
    TableFile::Json ToJson() const override;
    bool Parser(std::string_view sheetData, std::string& problem) override;

    // The row of a hero level; levels beyond the table give its last row,
    // levels below 1 its first.
    const CharacterStatData& GetCharacterStatData(int level) const;
    // The hero (Managers::Game().CharacterLevel()) stands at the table's last row or beyond.
    bool IsMaxStat() const;

    const CharacterTypeData* FindCharacterType(int id) const;
};
