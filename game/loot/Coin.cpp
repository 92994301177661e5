/*
 * Pays out one gold at the first contact and destroys the coin when its animation reports the end.
 * `isTrigger` is raised by that contact and blocks further payouts until OnEnable lowers it.
 */
#include "game/loot/Coin.h"

#include "engine/core/World.h"
#include "game/core/Managers.h"
#include "game/core/SoundManager.h"
#include "game/loot/LootRewards.h"

void Coin::Start() { m_Animator = GetComponent<engine::Animator>(); }

void Coin::OnTriggerEnter2D(engine::Collider2D&) {
    if (isTrigger) return;
    LootRewards::Count(&PlayerData::Achievements::GoldTotal);
    isTrigger = true;
    if (m_Animator) m_Animator->SetTrigger(TRIGGER_DEACTIVATE);
    Managers::Sound().Play(EnumTypes::Sound::Effect, "코인");
    LootRewards::AddGold(1);
}

void Coin::OnAnimationEvent(const engine::Event& event) {
    if (event.name == EVENT_DEACTIVATED) OnDeactivateAnimationEvent();
}

void Coin::OnDeactivateAnimationEvent() { gameObject().world().Destroy(gameObject()); }
