/*
 * Runs the slime's cycle: it walks, winds up facing the hero, lunges and walks again. A timer ends
 * the wind-up, while the lunge moves the slime every frame until the ATTACK_END event resets the
 * attack delay and returns it to Moving.
 */
#include "game/monster/Slime.h"

#include "engine/content/TemplateFields.h"
#include "engine/core/Time.h"

#include <algorithm>

using EnumTypes::MonsterState;

// Hits during the wind-up or the lunge lower HP without forcing the slime into Hit.
const MonsterRules Slime::RULES{
    .kind = "Slime",
    .killCounter = &PlayerData::Achievements::KillSlimeCount,
    .hitIn = MonsterStates::All().Without({MonsterState::AttackReady, MonsterState::Attack}),
    .knockbackRestartsWalking = true,
};

const Slime::StateRow Slime::STATES[5]{
    {MonsterState::Moving, &Slime::EnterMoving, &Slime::UpdateMoving},
    {MonsterState::AttackReady, &Slime::EnterAttackReady, &Slime::UpdateAttackReady},
    {MonsterState::Attack, &Slime::EnterAttack, &Slime::UpdateAttack},
    {MonsterState::Hit, &Slime::EnterHit, nullptr},
    {MonsterState::Dead, &Slime::EnterDead, nullptr},
};

const Slime::EventRow Slime::EVENTS[1]{
    {ATTACK_END, &Slime::OnAttackEnd},
};

void Slime::EnterMoving() { PlayAnimation(MOVE, true); }

void Slime::EnterAttackReady() {
    PlayAnimation(ATTACK_READY, false);
    FaceTarget();
}

void Slime::UpdateAttackReady() {
    attackReadyAccumTime += engine::Time::deltaTime();
    if (attackReadyAccumTime < attackReadyTime) return;
    // Cleared before leaving, so the next wind-up starts from zero.
    attackReadyAccumTime = 0;
    ChangeState(MonsterState::Attack);
}

void Slime::EnterAttack() { PlayAnimation(ATTACK, false); }

void Slime::UpdateAttack() {
    // Each frame covers a share min(1, 2.5 x frame time) of the lunge, for as long as it lasts.
    const float t = std::clamp(engine::Time::deltaTime() * 0.05f * 50, 0.0f, 1.0f);
    engine::Vec3 at = transform().position();
    // With a dash distance of 4 and a frame of 0.02 seconds, t is 0.05 and the slime moves 0.2.
    // The facing is not updated here; m_Dir is read afresh each frame.
    at.x += attackDashDistance * static_cast<float>(m_Dir) * t;
    transform().SetPosition(at);
}

void Slime::OnAttackEnd() {
    postAttackDelayAccumTime = 0;
    ChangeState(MonsterState::Moving);
}

void Slime::ReadFields(const engine::TemplateFields& fields) {
    Monster::ReadFields(fields);
    fields.Read("attackDashDistance", attackDashDistance);
}
