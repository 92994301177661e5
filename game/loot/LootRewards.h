#pragma once

#include "game/core/EnumTypes.h"
#include "game/progress/PlayerData.h"

// What a pickup gives: gold reaches the player's purse and the run's loot alike; the jewels are
// counted in the run's loot; each opening raises its collection counter and has the collection
// achievements checked.
namespace LootRewards {

void AddGold(int amount);
void AddToRun(EnumTypes::TreasureType type, int amount);
void Count(int PlayerData::Achievements::*counter);

}  // namespace LootRewards
