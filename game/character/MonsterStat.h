#pragma once

#include "game/character/StatBlock.h"

struct MonsterData;

// A monster's stats: authored on its template, then taken from its row of the monster table.
class MonsterStat final : public StatBlock {
public:
    // Takes every stat of the row; the table's whole numbers become the fractional stats as they are.
    void SetStat(const MonsterData& row);
};
