/*
 * Runs the mushroom's cycle of walking, winding up and shooting. The aim is stored on entering
 * AttackReady and the wind-up timer leads to Attack; from there the animation's events take over,
 * ATTACK_SHOW firing the spore along the stored aim and ATTACK_END sending the mushroom walking
 * again.
 */
#include "game/monster/Mushroom.h"

#include "engine/core/GameObject.h"
#include "game/character/MonsterStat.h"
#include "game/monster/Mushroom_Bullet.h"

using EnumTypes::MonsterState;

// A hit during Attack still lowers HP, since damagedIn keeps its default of every state, but it
// does not break off the shot.
const MonsterRules Mushroom::RULES{
    .kind = "Mushroom",
    .killCounter = &PlayerData::Achievements::kIllMushroomCount,
    .attackColliderHurts = false,
    .hitIn = MonsterStates::All().Without({MonsterState::Attack}),
};

const Mushroom::StateRow Mushroom::STATES[5]{
    {MonsterState::Moving, &Mushroom::EnterMoving, &Mushroom::UpdateMoving},
    {MonsterState::AttackReady, &Mushroom::EnterAttackReady, &Mushroom::UpdateWindUp},
    {MonsterState::Attack, &Mushroom::EnterAttack, nullptr},
    {MonsterState::Hit, &Mushroom::EnterHitAndReset, nullptr},
    {MonsterState::Dead, &Mushroom::EnterDead, nullptr},
};

const Mushroom::EventRow Mushroom::EVENTS[2]{
    {ATTACK_SHOW, &Mushroom::FireSpore},
    {ATTACK_END, &Mushroom::OnAttackEnd},
};

void Mushroom::EnterMoving() { PlayAnimation(MOVE, true); }

void Mushroom::EnterAttackReady() {
    PlayAnimation(ATTACK_READY, false);
    FaceAndAim();
}

void Mushroom::EnterAttack() { PlayAnimation(ATTACK, false); }

void Mushroom::FireSpore() {
    const engine::Vec3 at = transform().position();
    // With m_Dir at -1 and the mushroom at (5, 1), the spore starts at (4.2, 1.7).
    engine::GameObject* spore =
        InstantiateBullet(transform(), {at.x + static_cast<float>(m_Dir) * SPORE_MOUTH.x, at.y + SPORE_MOUTH.y, at.z});
    Mushroom_Bullet* bullet = spore ? spore->GetComponent<Mushroom_Bullet>() : nullptr;
    if (!bullet) return;
    bullet->SetDirection(vAttackDirection);
    bullet->SetDamage(Stat() ? Stat()->AttackPower.GetValue() : 0);
}
