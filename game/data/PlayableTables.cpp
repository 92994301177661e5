/*
 * Gathers the reasons why loaded tables cannot carry a run, each tagged with the table to mend.
 * The checks do not stop at the first problem, so one call lists them together, and an empty
 * result means that none of these rules is broken.
 */
#include "game/data/PlayableTables.h"

namespace PlayableTables {

std::vector<Problem> Check(const GSSO_StageData& stages, const GSSO_CharacterData& heroes,
                           const GSSO_GameData& settings) {
    std::vector<Problem> problems;
    if (heroes.CharacterTypeDatas.empty())
        problems.push_back({Table::Character, "CharacterTypeDatas has no rows: the hero has no type, so no stats"});
    if (heroes.KnightStatDatas.empty())
        problems.push_back({Table::Character, "KnightStatDatas has no rows: the hero has no stats"});
    // Row i is level i + 1, so the message for KnightStatDatas[0] speaks of level 1.
    for (std::size_t i = 0; i < heroes.KnightStatDatas.size(); ++i)
        if (heroes.KnightStatDatas[i].Health < 1)
            problems.push_back({Table::Character, "KnightStatDatas[" + std::to_string(i) + "].Health is " +
                                                      std::to_string(heroes.KnightStatDatas[i].Health) +
                                                      ": a hero of level " + std::to_string(i + 1) + " would die at once"});
    // One row is enough, since GetUpgradeCost gives the last entry for higher levels.
    if (settings.UpgradeCosts.empty())
        problems.push_back({Table::Game, "UpgradeCosts has no rows: the hero's upgrade has no price"});
    if (stages.epsodieDataList.empty())
        problems.push_back({Table::Stage, "epsodieDataList has no rows: there is no episode to play"});
    // The index counts from 0 but imported names count from 1, so the text can read "episode 0
    // (에피소드-1)".
    for (std::size_t i = 0; i < stages.epsodieDataList.size(); ++i)
        if (stages.epsodieDataList[i].stageIDs.empty())
            problems.push_back({Table::Stage, "episode " + std::to_string(i) + " (" +
                                                  stages.epsodieDataList[i].epsodieName + ") has no stages"});
    return problems;
}

}  // namespace PlayableTables
