/*
 * Moves the hero by writing its transform for running and its rigidbody for jumps, falls and
 * slides. Play and MoveStop open and close control through the State flags, which the button and
 * state-switching code checks before acting. Facing is held both in m_LookDirection and in the
 * sign of the x scale, so it should change only through the direction setters. The attack helpers
 * at the end shape the weapon collider and start the swing animation.
 */
#include "game/character/CharacterController.h"

#include "engine/core/Time.h"
#include "game/character/CharacterStat.h"
#include "game/character/InteractionSystem.h"
#include "game/character/StatusBar.h"
#include "game/data/Database.h"

#include <cmath>

// The hero's body: running, jumping, sliding, gravity, and the weapon hit box it swings.

using MovementStates = CharacterStates::MovementStates;

void CharacterController::Play() {
    // UpdateMovementState will not enter Moveing while this flag is down, so the request below
    // depends on it.
    State.Moveing = true;
    State.Jumping = true;
    Request(MovementStates::Moveing);
    if (engine::Rigidbody2D* body = Rigidbody()) {
        body->SetBodyType(engine::RigidbodyType2D::Dynamic);
        body->SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
    }
}

void CharacterController::MoveStop() {
    State.Moveing = false;
    // With this flag down JumpButtonClick returns at once, so a press while stopped is dropped
    // rather than kept for later.
    State.Jumping = false;
    if (engine::Rigidbody2D* body = Rigidbody()) body->SetConstraints(engine::RigidbodyConstraints2D::FreezePosition);
}

void CharacterController::SetConstraintsY(bool isPlay) {
    using engine::RigidbodyConstraints2D;
    if (engine::Rigidbody2D* body = Rigidbody())
        body->SetConstraints(isPlay ? RigidbodyConstraints2D::FreezeRotation
                                    : RigidbodyConstraints2D::FreezeRotation | RigidbodyConstraints2D::FreezePositionY);
}

void CharacterController::SetDirectionRight() {
    m_LookDirection = {1, 0, 0};
    // Only the sign changes: a scale of 0.8 stays 0.8 here and becomes -0.8 in SetDirectionLeft.
    transform().localScale.x = std::abs(transform().localScale.x);
    if (m_StatusBar) m_StatusBar->transform().localScale = {1, 1, 1};
}

void CharacterController::SetDirectionLeft() {
    m_LookDirection = {-1, 0, 0};
    transform().localScale.x = -std::abs(transform().localScale.x);
    if (m_StatusBar) m_StatusBar->transform().localScale = {-1, 1, 1};
}

void CharacterController::Flip() {
    auto near = [this](float x) {
        const float dx = m_LookDirection.x - x, dy = m_LookDirection.y, dz = m_LookDirection.z;
        // Compares squared length, so 1e-10 means a distance under 0.00001. A look direction that
        // is neither right nor left is not flipped.
        return dx * dx + dy * dy + dz * dz < 1e-10f;
    };
    if (near(1))
        SetDirectionLeft();
    else if (near(-1))
        SetDirectionRight();
}

void CharacterController::MoveMovement(float speed) {
    if (m_IsMoveKeyBoardOption) return;
    // Uses the fixed step, so it expects one call per physics step: speed 5 with a 0.02 second
    // step moves the hero 0.1 units.
    transform().localPosition.x += m_LookDirection.x * speed * engine::Time::fixedDeltaTime;
}

void CharacterController::SetVelocity(engine::Vec2 velocity) {
    if (engine::Rigidbody2D* body = Rigidbody()) body->SetVelocity(velocity);
}

engine::Vec3 CharacterController::GetVelocity() const {
    const engine::Rigidbody2D* body = Rigidbody();
    const engine::Vec2 v = body ? body->velocity() : engine::Vec2{};
    return {v.x, v.y, 0};
}

void CharacterController::SetAddForce(engine::Vec2 force, engine::ForceMode2D mode) {
    if (engine::Rigidbody2D* body = Rigidbody()) body->AddForce(force, mode);
}

void CharacterController::SetVelocityAndForce(engine::Vec3 velocity, engine::Vec3 force) {
    SetVelocity({velocity.x, velocity.y});
    SetAddForce({force.x, force.y}, engine::ForceMode2D::Force);
}

void CharacterController::Jump(float power) {
    // Replaces the velocity instead of adding to it, so a jump made while falling still gets its
    // full power. With power 10, _JumpDirection (0.5, 1) and the hero facing left, the result is
    // (-5, 10).
    SetVelocity({power * _JumpDirection.x * m_LookDirection.x, power * _JumpDirection.y});
}

void CharacterController::SetSlipVelocity() {
    // Limits the speed of a slide. If _SlipVelocity is -3, falling at -8 is set to -3 while -2 is
    // left alone; sideways speed is dropped when the limit applies.
    if (GetVelocity().y <= _SlipVelocity) SetVelocity({0, _SlipVelocity});
}

void CharacterController::WallSlipGravityScale() {
    SetVelocity({0, -HeroTuning::kSlideStartSpeed});
    SetGravityScale(_SlipGravityScale);
}

void CharacterController::ResetGravityScale() {
    // Resetting gravity also overwrites the velocity on both axes, so calling this during a jump
    // would end the rise.
    SetVelocity({0, -HeroTuning::kSlideStartSpeed});
    SetGravityScale(m_GravityScale);
}

void CharacterController::SetGravityScale(float scale) {
    if (engine::Rigidbody2D* body = Rigidbody()) body->SetGravityScale(scale);
}

void CharacterController::Landing() {
    m_JumpCount = 0;
    ResetGravityScale();
}

void CharacterController::ActiveSkillCastingState() {
    // A static body is moved by neither gravity nor forces, which holds the hero in place until
    // CancelSkillCastingState makes it dynamic again.
    if (engine::Rigidbody2D* body = Rigidbody()) body->SetBodyType(engine::RigidbodyType2D::Static);
    State.Moveing = false;
}

void CharacterController::CancelSkillCastingState() {
    if (engine::Rigidbody2D* body = Rigidbody()) body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    State.Moveing = true;
}

void CharacterController::SetAttackCollider(EnumTypes::AttackMotionTypes motion) {
    InteractionSystem* interaction = m_Interaction.get();
    if (!interaction) return;
    // The collider goes off before it is reshaped and stays off; SwitchHitBox(true) has to follow
    // for the swing to hit. A motion with no attack data keeps the previous shape.
    SwitchHitBox(false);
    if (const AttackData* attack = Database::Instance()->AttackDatas.FindAttack(motion))
        interaction->SetAttackCollider(attack->ColliderOffset, attack->ColliderSize);
}

void CharacterController::SwitchHitBox(bool on) {
    if (InteractionSystem* interaction = m_Interaction.get()) {
        if (on)
            interaction->EnableWeaponCollider();
        else
            interaction->DisableWeaponCollider();
    }
}

void CharacterController::StartSwing(int trigger) {
    SetAnimatorTrigger(trigger);
    SetAnimatorFloat(ATTACK_SPEED_PARAMETER, m_CharacterStat ? m_CharacterStat->AttackSpeed.GetValue() : 1.0f);
}

bool CharacterController::SlideDownAWallAhead() {
    if (!IsFrontWall()) return false;
    if (!IsFrontBridge()) {
        // Turning first puts the wall behind the hero, where the back probe looks for it during
        // the slide.
        Flip();
        SetState(MovementStates::WallSliping);
        // Enters the slide now instead of waiting for the next UpdateMovementState.
        WallSlipingState();
    }
    // True means a wall is ahead, even when a bridge kept the slide from starting.
    return true;
}
