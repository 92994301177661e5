#pragma once

#include "game/data/GSSO_CharacterData.h"
#include "game/data/GSSO_GameData.h"
#include "game/data/GSSO_StageData.h"

#include <string>
#include <vector>

// What a run needs of the tables beyond reading them: the rows the game always looks up (a
// hero type, a stat row and an upgrade cost for every level, an episode with stages). The
// database reports each problem as it loads and then starts no run; the content check reports
// the same problems.
namespace PlayableTables {

enum class Table { Stage, Character, Game };

struct Problem {
    Table table;
    std::string text;  // "KnightStatDatas has no rows: the hero has no stats"
};

std::vector<Problem> Check(const GSSO_StageData& stages, const GSSO_CharacterData& heroes,
                           const GSSO_GameData& settings);

}  // namespace PlayableTables
