/*
 * Books loot into the player's purse, the run's totals and the achievement counters, with
 * additions that stop at the integer limit instead of wrapping.
 */
#include "game/loot/LootRewards.h"

#include "engine/core/Saturating.h"
#include "game/core/Managers.h"
#include "game/progress/GameManager.h"
#include "game/services/GamesServicesManager.h"

namespace LootRewards {

void AddGold(int amount) {
    GameManager& game = Managers::Game();
    game.SetGold(engine::SaturatingAdd(game.Gold(), amount));
    AddToRun(EnumTypes::TreasureType::Gold, amount);
}

void AddToRun(EnumTypes::TreasureType type, int amount) {
    int& total = Managers::Game().PlayingGameTotalTreasure()[type];
    total = engine::SaturatingAdd(total, amount);
}

// Works on a copy of the achievements, so SetAchieve must store it before the unlock check can see
// the new count.
void Count(int PlayerData::Achievements::*counter) {
    GameManager& game = Managers::Game();
    PlayerData::Achievements achieve = game.Achieve();
    achieve.*counter = engine::SaturatingAdd(achieve.*counter, 1);
    game.SetAchieve(achieve);
    Managers::GamesServices().CheckUnlockAchievementColleciton();
}

}  // namespace LootRewards
