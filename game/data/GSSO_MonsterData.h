#pragma once

#include "game/data/GSSheetAsset.h"

#include <string>
#include <vector>

// One monster kind at one level. The table's keys are Korean; each member names its key.
struct MonsterData {
    std::string Name;             // 이름: display name
    int ID = 0;                   // ID
    std::string TypeKR;           // 타입KR: kind name
    int Type = 0;                 // Type: kind code, matched against a placed monster's type
    std::string Level;            // 레벨: a decimal whole number, matched against a placed monster's level
    std::string Difficulty;       // 난이도: difficulty label
    std::string AppearanceStage;  // 등장스테이지: where it is met
    std::string AttackType;       // 공격타입: attack-kind label
    int Health = 0;               // 체력
    int AttackPower = 0;          // 공격력
    int Defense = 0;              // 방어력
    int MovementSpeed = 0;        // 이동속도
    int AttackSpeed = 0;          // 공격속도
    int CriticalHitChance = 0;    // 치명타확률
    int CriticalHitDamage = 0;    // 치명타데미지
    int SkillCooldown = 0;        // 스킬쿨타임
    int DamageResistance = 0;     // 데미지저항력
};

// The monster rows. The file is the monster JSON itself: an object whose members, in order,
// are the rows, each under a key of the author's choice. The import reads monsterDataJson,
// not a sheet.
class GSSO_MonsterData final : public GSSheetAsset {
public:
    std::string monsterDataJson;  // the file's text
    std::vector<MonsterData> MonsterDatas;

    void Load(const TableFile& file) override;
    // The rows under the keys of monsterDataJson.
    TableFile::Json ToJson() const override;
    // Replaces the rows with those of monsterDataJson, in member order; its problems are logged
    // in red ("monsterDataJson: field 'Slime_Lv1.체력': ...").
    bool Parser(std::string_view sheetData, std::string& problem) override;

    // Among the rows of that kind, in table order, the first whose level reads as `level`;
    // null when there is none.
    const MonsterData* FindMonster(int type, int level) const;
};
