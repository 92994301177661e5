/*
 * Drives the ogre through Moving, AttackReady, Attack and Idle, then back to Moving, each step
 * timed by a counter of its own in the update routines. Sighting the hero sets isFoundPlayer,
 * which stays set until the attack has run its time. The warning sign shows only during the
 * wind-up: it is cleared on the first frame and again when the attack starts.
 */
#include "game/monster/Ogre.h"

#include "engine/content/TemplateFields.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

using EnumTypes::MonsterState;

namespace {
constexpr MonsterStates kCalm{MonsterState::Idle, MonsterState::Moving};
}

// Hits count only while the ogre is calm: in Idle or Moving they lower its HP, send it into Hit
// and may push it. A hit during the wind-up or the attack does none of these, so neither can be
// interrupted by it.
const MonsterRules Ogre::RULES{
    .kind = "Ogre",
    .killCounter = &PlayerData::Achievements::KillOgreCount,
    .turnsIn = MonsterStates::All().Without({MonsterState::Attack}),
    .bodyHarmlessIn = {MonsterState::AttackReady},
    .damagedIn = kCalm,
    .hitIn = kCalm,
    .knockback = MonsterRules::Knockback::WhenAskedIntoHit,
    .hitSound = MonsterRules::HitSound::Never,
    .attacksAtOnce = true,
};

// The ogre has no event table, so its attack ends by timer and not by an animation event; that is
// why the wind-up and attack animations loop.
const Ogre::StateRow Ogre::STATES[6]{
    {MonsterState::Moving, &Ogre::EnterMoving, &Ogre::UpdateMoving},
    {MonsterState::AttackReady, &Ogre::EnterAttackReady, &Ogre::UpdateAttackReady},
    {MonsterState::Attack, &Ogre::EnterAttack, &Ogre::UpdateAttack},
    {MonsterState::Idle, &Ogre::EnterIdle, &Ogre::UpdateIdle},
    {MonsterState::Hit, &Ogre::EnterHit, nullptr},
    {MonsterState::Dead, &Ogre::EnterDead, nullptr},
};

float Ogre::WarningAlpha() const { return warningSpriteRenderer ? warningSpriteRenderer->color.a : 0; }

void Ogre::SetWarningColor(float r, float g, float b, float a) {
    if (warningSpriteRenderer) warningSpriteRenderer->color = {r, g, b, a};
}

void Ogre::OnFirstFrame() { SetWarningColor(0, 0, 0, 0); }

void Ogre::EnterMoving() { PlayAnimation(MOVE, true); }

void Ogre::UpdateMoving() {
    const float dt = engine::Time::deltaTime();
    postAttackDelayAccumTime += dt;
    // The sighting is remembered: the hero may leave the box again and the attack still comes.
    if (IsTargetDetected()) isFoundPlayer = true;
    if (isFoundPlayer) {
        // Once it has seen the hero its delay runs at twice the pace.
        postAttackDelayAccumTime += dt;
        // With a delay of 2 seconds counted from zero, an ogre that already sees the hero winds up
        // after 1 second. Time walked before the sighting counts too, at the single pace.
        if (postAttackDelayAccumTime >= postAttackDelayTime) ChangeState(MonsterState::AttackReady);
    }
    WalkStep();
}

void Ogre::EnterAttackReady() {
    PlayAnimation(ATTACK_READY, true);
    FaceTarget();
}

void Ogre::UpdateAttackReady() {
    attackReadyAccumTime += engine::Time::deltaTime();
    SetWarningColor(1, 1, 1, attackReadyAccumTime);  // the sign fades in over the first second
    if (attackReadyAccumTime < attackReadyTime) return;
    attackReadyAccumTime = 0;
    ChangeState(MonsterState::Attack);
}

void Ogre::EnterAttack() {
    PlayAnimation(ATTACK, true);
    SetWarningColor(0, 0, 0, 0);
}

void Ogre::UpdateAttack() {
    dashDurationAccumTime += engine::Time::deltaTime();
    if (dashDurationAccumTime < dashDurationTime) return;
    // All three are cleared before the state changes, so the next round needs a new sighting and a
    // full delay.
    isFoundPlayer = false;
    dashDurationAccumTime = 0;
    postAttackDelayAccumTime = 0;
    ChangeState(MonsterState::Idle);
}

void Ogre::EnterIdle() {
    // A hit can cut a rest short and leave time on the counter; clearing it here gives the next
    // rest its full length.
    idleDurationAccumTime = 0;
    PlayAnimation(IDLE, true);
}

void Ogre::UpdateIdle() {
    idleDurationAccumTime += engine::Time::deltaTime();
    if (idleDurationAccumTime < idleDurationTime) return;
    idleDurationAccumTime = 0;
    ChangeState(MonsterState::Moving);
}

void Ogre::ReadFields(const engine::TemplateFields& fields) {
    Monster::ReadFields(fields);
    fields.Read("dashDurationTime", dashDurationTime);
    fields.Read("idleDurationTime", idleDurationTime);
    fields.Read("warningSpriteRenderer", warningSpriteRenderer);
}
