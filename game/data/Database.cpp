/*
 * Fills the database's tables from their files and decides whether a run may start. ReadFields can
 * replace the default paths, so it has to run before Awake, which loads by them. Awake then checks
 * the stage, character and game tables against each other and logs each problem under the file of
 * its table.
 */
#include "game/data/Database.h"

#include "engine/Engine.h"
#include "engine/content/TemplateFields.h"
#include "game/data/PlayableTables.h"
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

    engine::Engine& engine = engine::Engine::Current();
    // This must follow the loads above, since it reads the filled tables; the monster, skill and
    // attack tables take no part.
    const auto problems = PlayableTables::Check(StageData, CharacterData, GameData);
    for (const PlayableTables::Problem& problem : problems) {
        const std::string& table = problem.table == PlayableTables::Table::Stage       ? m_StageDataPath
                                   : problem.table == PlayableTables::Table::Character ? m_CharacterDataPath
                                                                                       : m_GameDataPath;
        engine.logger().Error((engine.content().root() / (table + ".json")).string() + ": " + problem.text);
    }
    // A single problem is enough to keep runs from starting.
    m_CanStartRun = problems.empty();
}
