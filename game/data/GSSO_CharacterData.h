#pragma once

#include <string>
#include <vector>

class TableFile;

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

class GSSO_CharacterData {
public:
    float invincibleTime = 0;  // seconds the hero cannot be hit after a hit
    std::vector<CharacterTypeData> CharacterTypeDatas;
    std::vector<CharacterStatData> KnightStatDatas;  // row level - 1

    void Load(const TableFile& file);

    // The row of a hero level; levels beyond the table give its last row,
    // levels below 1 its first.
    const CharacterStatData& GetCharacterStatData(int level) const;
    // The hero (Managers::Game().CharacterLevel()) stands at the table's last row or beyond.
    bool IsMaxStat() const;

    const CharacterTypeData* FindCharacterType(int id) const;
};
