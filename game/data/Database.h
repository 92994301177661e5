#pragma once

#include "game/core/Singleton.h"
#include "game/data/AttackColliderAsset.h"
#include "game/data/GSSO_CharacterData.h"
#include "game/data/GSSO_GameData.h"
#include "game/data/GSSO_MonsterData.h"
#include "game/data/GSSO_SkillData.h"
#include "game/data/GSSO_StageData.h"

#include <string>

// The authored tables, on the scene object "@Database" and reached through Instance(). Each
// table comes from the file its authored field names (a path under the content folder, such
// as "Data/StageData"); the tables are read once, when the component is created, and are
// read-only afterwards.
class Database final : public Singleton<Database> {
public:
    GSSO_GameData GameData;
    GSSO_StageData StageData;
    GSSO_CharacterData CharacterData;
    GSSO_MonsterData MonsterData;
    GSSO_SkillData SkillData;
    AttackColliderAsset AttackDatas;

    void ReadFields(const engine::TemplateFields& fields) override;

    // Replaces the singleton's creation step: the database is found, not registered, and
    // lives with its scene. It sets 60 frames per second and loads the tables.
    void Awake() override;

    // The tables hold what a run needs (see PlayableTables); otherwise the problems were
    // reported as they loaded and no run starts.
    bool CanStartRun() const { return m_CanStartRun; }

private:
    // The files, by the names of the tables they fill; these defaults serve a database made by
    // Instance() when no scene provided one.
    std::string m_GameDataPath = "Data/GameData";
    std::string m_StageDataPath = "Data/StageData";
    std::string m_CharacterDataPath = "Data/CharacterData";
    std::string m_MonsterDataPath = "Data/MonsterData";
    std::string m_SkillDataPath = "Data/SkillData";
    std::string m_AttackDatasPath = "Data/AttackData";
    bool m_CanStartRun = true;
};
