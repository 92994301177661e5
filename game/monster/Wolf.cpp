/*
 * Drives a monster through walking, a timed wind-up and a dash. Update adds to the wind-up timer
 * while isAttackReady is set, and UpdateAttackReady starts the attack once the timer is full. Two
 * animation events then end the dash: ATTACK_END switches to the closing animation and
 * ATTACK_END_END returns to Moving. The two flags also decide whether the wolf can be knocked
 * back.
 */
#include "game/monster/Wolf.h"

#include "engine/content/TemplateFields.h"
#include "engine/core/Time.h"

using EnumTypes::MonsterState;

const MonsterRules Wolf::RULES{
    .kind = "Wolf",
    .killCounter = &PlayerData::Achievements::KillWolfCount,
    .turnsIn = MonsterStates::All().Without({MonsterState::Attack}),
    .hitIn = MonsterStates::All().Without({MonsterState::Attack}),
    .knockback = MonsterRules::Knockback::WhenAsked,
    .hitSound = MonsterRules::HitSound::Always,
    .attacksAtOnce = true,
};

const Wolf::StateRow Wolf::STATES[5]{
    {MonsterState::Moving, &Wolf::EnterMoving, &Wolf::UpdateMoving},
    {MonsterState::AttackReady, &Wolf::EnterAttackReady, &Wolf::UpdateAttackReady},
    {MonsterState::Attack, &Wolf::EnterAttack, &Wolf::UpdateAttack},
    {MonsterState::Hit, &Wolf::EnterHit, nullptr},
    {MonsterState::Dead, &Wolf::EnterDead, nullptr},
};

const Wolf::EventRow Wolf::EVENTS[2]{
    {ATTACK_END, &Wolf::OnAttackEnd},
    {ATTACK_END_END, &Wolf::OnAttackEndEnd},
};

void Wolf::Update() {
    Monster::Update();
    if (isAttackReady) attackReadyAccumTime += engine::Time::deltaTime();
}

void Wolf::EnterMoving() {
    isAttackReady = false;
    isAttack = false;
    PlayAnimation(MOVE, true);
}

void Wolf::EnterAttackReady() {
    isAttackReady = true;
    PlayAnimation(ATTACK_READY, true);
    FaceTarget();
}

void Wolf::UpdateAttackReady() {
    if (attackReadyAccumTime < attackReadyTime) return;
    // Cleared as the wind-up completes; EnterAttackReady does not touch it.
    attackReadyAccumTime = 0;
    ChangeState(MonsterState::Attack);
}

void Wolf::EnterAttack() {
    isAttackReady = false;
    isAttack = true;
    PlayAnimation(ATTACK, true);
}

void Wolf::UpdateAttack() {
    const float dt = engine::Time::deltaTime();
    dashDurationAccumTime += dt;
    // Off the ground the wolf stays where it is, but the dash timer and the animation run on. On
    // it, a frame of 0.02 s at dashSpeed 10 moves it 0.2 towards m_Dir.
    if (m_IsGround) {
        engine::Vec3 at = transform().position();
        at.x += dt * static_cast<float>(m_Dir) * dashSpeed;
        transform().SetPosition(at);
    }
    if (dashDurationAccumTime >= dashDurationTime) {
        // The dash goes on; only its attack delay starts again.
        dashDurationAccumTime = 0;
        // With a dashDurationTime of 0.5 and an attack lasting 1.2 s, the delay is restarted at
        // about 0.5 s and 1 s.
        postAttackDelayAccumTime = 0;
    }
}

void Wolf::OnAttackEnd() {
    // Only the flag and the animation change: the state is still Attack, so UpdateAttack keeps
    // running until ATTACK_END_END.
    isAttack = false;
    PlayAnimation(ATTACK_END, true);
}

void Wolf::OnAttackEndEnd() { ChangeState(MonsterState::Moving); }

void Wolf::ReadFields(const engine::TemplateFields& fields) {
    Monster::ReadFields(fields);
    fields.Read("dashDurationTime", dashDurationTime);
    fields.Read("dashSpeed", dashSpeed);
}
