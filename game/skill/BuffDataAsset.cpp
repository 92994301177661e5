/*
 * Loads the potion's values from JSON and applies them to the hero. Initialized must run before
 * Apply, since it finds the stat block that Apply changes; without a hero, Apply does nothing.
 */
#include "game/skill/BuffDataAsset.h"

#include "game/character/CharacterController.h"
#include "game/character/CharacterStat.h"
#include "game/core/Managers.h"
#include "game/progress/GameManager.h"

#include <nlohmann/json.hpp>

void BuffDataAsset::Initialized() {
    CharacterController* hero = Managers::Instance() ? Managers::Game().CharacterController.get() : nullptr;
    characterStat = hero ? hero->GetCharacterStat() : nullptr;
}

void BuffDataAsset::Apply() {
    CharacterStat* stat = characterStat.get();
    if (!stat) return;
    stat->Health.SetValue(kPotionHealth);
    // Works on the current value: with 0.5, an attack power of 20 becomes 30, and 45 after a
    // second drink.
    stat->AttackPower.AddPercentageValue(AttackPowerPercentage);
    stat->CriticalHitDamage.AddPercentageValue(CriticalHitDamagePercentage);
}

void from_json(const nlohmann::json& json, BuffDataAsset& asset) {
    // A missing key keeps the value the asset already has.
    asset.AttackPowerPercentage = json.value("AttackPowerPercentage", asset.AttackPowerPercentage);
    asset.CriticalHitDamagePercentage = json.value("CriticalHitDamagePercentage", asset.CriticalHitDamagePercentage);
    asset.KnockbackDistance = json.value("KnockbackDistance", asset.KnockbackDistance);
}
