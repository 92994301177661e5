#pragma once

#include <map>
#include <string>
#include <vector>

class TableFile;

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

class GSSO_SkillData {
public:
    std::vector<SkillData> skillDataList;
    // Hero type -> skill ID -> row, built from the list when it loads.
    std::map<int, std::map<int, SkillData>> skillDataByCharacterType;
    std::vector<std::string> SkillTypeFrameSprite;  // frame image paths, by skill type

    // A second row with the same hero type and ID is reported; the first one is kept.
    void Load(const TableFile& file);

    const SkillData* FindSkill(int id) const;
};
