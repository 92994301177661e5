/*
 * Paces a monster sideways between two x limits and has it drop a fan of eggs. STATES gives each
 * state an enter routine and, where one is needed, an update routine; EVENTS ties animation events
 * to the handlers that carry an attack on. The path is Moving, AttackReady, AttackReadyLoop,
 * Attack: UpdateMoving starts it and an animation event ends the first wind-up stage. The eggs
 * drop on the ATTACK_SHOW event, so their timing belongs to the animation and not to a timer here.
 */
#include "game/monster/Spider.h"

#include "engine/content/TemplateFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/monster/InRoom.h"
#include "game/monster/SpiderWebFX.h"

using EnumTypes::MonsterState;

const MonsterRules Spider::RULES{
    .kind = "Spider",
    .walks = false,
    .attackColliderHurts = false,
    .hitIn = MonsterStates::All().Without({MonsterState::Attack}),
    .knockback = MonsterRules::Knockback::Always,
    .attacksAtOnce = true,
};

const Spider::StateRow Spider::STATES[6]{
    {MonsterState::Moving, &Spider::EnterMoving, &Spider::UpdateMoving},
    {MonsterState::AttackReady, &Spider::EnterAttackReady, nullptr},
    {MonsterState::AttackReadyLoop, &Spider::EnterAttackReadyLoop, &Spider::UpdateWindUp},
    {MonsterState::Attack, &Spider::EnterAttack, nullptr},
    {MonsterState::Hit, &Spider::EnterHitAndReset, nullptr},
    {MonsterState::Dead, &Spider::EnterDead, nullptr},
};

const Spider::EventRow Spider::EVENTS[3]{
    {ATTACK_READY_END, &Spider::OnAttackReadyEnd},
    {ATTACK_SHOW, &Spider::DropEggs},
    {ATTACK_END, &Spider::OnAttackEnd},
};

void Spider::OnFirstFrame() {
    // It starts in the middle of its stretch, on the level it was placed at.
    const engine::Vec3 at = transform().position();
    // The limits are room positions taken from the placement, before the spider is moved. With a
    // range of -1 to 3 and a placement at x = 10 it patrols 9 to 13 and starts at 11.
    m_PatrolMinX = at.x + movementRangeMin.x;
    m_PatrolMaxX = at.x + movementRangeMax.x;
    transform().SetPosition({(m_PatrolMinX + m_PatrolMaxX) / 2, at.y, 0});
}

void Spider::ShowHitEffect() {
    engine::GameObject* effect = InstantiateInRoom(hitEffectTemplate, transform());
    if (!effect) return;
    const engine::Vec3 at = transform().position();
    effect->transform.SetPosition({at.x, at.y + HIT_EFFECT_HEIGHT, at.z});
    effect->transform.localRotation = transform().rotation();
}

void Spider::EnterMoving() { PlayAnimation(MOVE, true); }

void Spider::UpdateMoving() {
    Patrol();
    // A held hero stops only the attack: the patrol step above has already been taken this frame.
    if (SpiderWebFX::IsHolding(SpiderWebFX::Hero())) return;
    if (AttackDelayElapsedOnTarget()) ChangeState(MonsterState::AttackReady);
}

void Spider::Patrol() {
    const engine::Vec3 at = transform().position();
    const float step = moveSpeed * static_cast<float>(m_Dir) * engine::Time::deltaTime();
    // Only a step past the end it heads for turns it: a spider knocked out of its stretch walks
    // back into it instead of turning on the spot for ever.
    const bool pastTheEnd = step > 0 ? at.x + step > m_PatrolMaxX : at.x + step < m_PatrolMinX;
    // With limits 8 and 12, a step of 0.1 from 11.95 would reach 12.05, so it turns and stays at
    // 11.95. Knocked to 13 and heading left, it tests 12.9 against 8 only and walks back in.
    if (pastTheEnd) {
        ReverseOnWallCollision();
        return;
    }
    transform().SetPosition({at.x + step, at.y, at.z});
}

void Spider::EnterAttackReady() {
    PlayAnimation(ATTACK_READY, true);
    FaceAndAim();
}

void Spider::OnAttackReadyEnd() { ChangeState(MonsterState::AttackReadyLoop); }

void Spider::EnterAttackReadyLoop() { PlayAnimation(ATTACK_READY_LOOP, true); }

void Spider::EnterAttack() {
    PlayAnimation(ATTACK, false);
    // The attack delay starts again as the attack begins, not when its animation ends.
    postAttackDelayAccumTime = 0;
}

void Spider::DropEggs() {
    const engine::Vec3 at = transform().position();
    for (const float o : EGG_OFFSETS) {
        // From a spider at (5, 4) the eggs start at x 4.3, 5 and 5.7, y 3, and are pushed by
        // (-350, 500), (0, 500) and (350, 500). An egg that could not be made, or has no body, is
        // passed over and the rest still drop.
        engine::GameObject* egg = InstantiateBullet(transform(), {at.x + o, at.y - EGG_DROP, at.z});
        engine::Rigidbody2D* body = egg ? egg->GetComponent<engine::Rigidbody2D>() : nullptr;
        if (body) body->AddForce({o * EGG_PUSH, EGG_PUSH}, engine::ForceMode2D::Force);
    }
}

void Spider::ReadFields(const engine::TemplateFields& fields) {
    RangedMonster::ReadFields(fields);
    fields.Read("movementRangeMin", movementRangeMin);
    fields.Read("movementRangeMax", movementRangeMax);
    fields.Read("hitEffectTemplate", hitEffectTemplate);
}
