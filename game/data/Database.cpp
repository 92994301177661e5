#include "game/data/Database.h"

#include "engine/Engine.h"
#include "engine/content/TemplateFields.h"
#include "game/data/TableFile.h"

void Database::ReadFields(const engine::TemplateFields& fields) {
    fields.Read("GameData", m_GameDataPath);
    fields.Read("StageData", m_StageDataPath);
    fields.Read("CharacterData", m_CharacterDataPath);
    fields.Read("MonsterData", m_MonsterDataPath);
    fields.Read("SkillData", m_SkillDataPath);
    fields.Read("AttackDatas", m_AttackDatasPath);
}

void Database::Awake() {
    engine::Engine::Current().clock().targetFrameRate = 60;
    GameData.Load(TableFile(m_GameDataPath));
    StageData.Load(TableFile(m_StageDataPath));
    CharacterData.Load(TableFile(m_CharacterDataPath));
    MonsterData.Load(TableFile(m_MonsterDataPath));
    SkillData.Load(TableFile(m_SkillDataPath));
    AttackDatas.Load(TableFile(m_AttackDatasPath));
}
