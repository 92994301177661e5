#pragma once

#include "game/data/GSSheetAsset.h"

#include <map>
#include <string>
#include <vector>

// What a skill does at one level, with its names and descriptions per language.
struct SkillStat {
    std::string NmaeKO;
    std::string NmaeJP;
    std::string DescriptionKO;
    std::string DescriptionJP;
    int Damage = 0;  // the healing strike heals this much
    float CooldownTime = 0;
};

struct SkillData {
    std::string IconSprite;  // image path ("Sprites/...")
    std::string SkillName;
    int ID = 0;
    int CharacterType = 0;  // the hero type that has the skill
    int SkillType = 0;      // 0 active, 1 passive; indexes SkillTypeFrameSprite
    float CooldownTime = 0;
    std::string Description;
    int MaxLv = 0;  // levels the skill can reach; each is one entry of the skill pool
    std::vector<SkillStat> Stats;  // entry level - 1
};

// The skills. Imported from one sheet, a skill per line in the columns of ColumnType; a skill
// keeps its icon, cooldown and per-level Stats (by hero type and ID), which are edited in the
// table itself.
class GSSO_SkillData final : public GSSheetAsset {
public:
    // The sheet's columns (cell 5, the cooldown, is not read).
    enum ColumnType {
        ID = 1,
        CharacterType = 2,
        SkillType = 3,
        SkillName = 4,
        CooldownTime = 5,
        Description = 6,
        MaxLv = 7,
        LvStart = 8,
    };

    std::vector<SkillData> skillDataList;
    // Hero type -> skill ID -> row, built from the list when it loads.
    std::map<int, std::map<int, SkillData>> skillDataByCharacterType;
    std::vector<std::string> SkillTypeFrameSprite;  // frame image paths, by skill type

    // A second row with the same hero type and ID is reported; the first one is kept.
    void Load(const TableFile& file) override;
    TableFile::Json ToJson() const override;
    // A second skill with the same hero type and ID is a problem.
    bool Parser(std::string_view sheetData, std::string& problem) override;

    const SkillData* FindSkill(int id) const;
};
