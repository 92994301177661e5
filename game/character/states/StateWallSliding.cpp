/*
 * Holds the hero in a slide until the wall or the air beneath it ends. Entry gives the jumps back
 * and sets the slide's gravity, updates renew the slip velocity, and exit restores normal gravity.
 * The gravity setting is shared with StateWallSlidingAttack, so the two must be changed together.
 */
#include "game/character/states/StateWallSliding.h"

#include "engine/anim/Event.h"
#include "game/character/CharacterController.h"
#include "game/character/CharacterRaycastSystem.h"
#include "game/core/Hash.h"
#include "game/core/Log.h"
#include "game/core/Managers.h"
#include "game/core/SoundManager.h"

using MovementStates = CharacterStates::MovementStates;

void StateWallSliding::OperateEnter() {
    // Coming back from a wall attack continues the same slide: the sound is not repeated, and the
    // attack's exit has already set the slide's gravity.
    const bool afterWallAttack = m_Controller.PrevState() == MovementStates::WallAttack;
    if (!afterWallAttack) Managers::Sound().Play(EnumTypes::Sound::PlayerMovement, SLIDING_SOUND, 1, 1);
    m_Controller.SetAttackCollider(EnumTypes::AttackMotionTypes::JumpAttack);
    m_Controller.SetAnimatorTrigger(Hash::Trigger_WallSlip);
    m_Controller.ResetJumpCount();
    if (!afterWallAttack) m_Controller.WallSlipGravityScale();
}

void StateWallSliding::OperateUpdate() {
    CharacterRaycastSystem* probes = m_Controller.RaycastSystem();
    // The wall is looked for behind because the hero turns away from it before sliding. Without a
    // raycast system it counts as absent.
    const bool wallBehind = probes && probes->ShotBackBoxRayCast().has_value();
    // Losing the wall starts a fall only with nothing below; otherwise the slip goes on until the
    // hero is grounded.
    if (!wallBehind && !m_Controller.DownRay) {
        m_Controller.SetState(MovementStates::Falling);
    } else if (m_Controller.IsGrounded()) {
        m_Controller.SetState(MovementStates::Moveing);
        m_Controller.SwitchHitBox(false);
    } else {
        m_Controller.SetSlipVelocity();
    }
}

void StateWallSliding::OperateExit() { m_Controller.ResetGravityScale(); }

void StateWallSliding::OnSpineEvent(engine::TrackEntry*, const engine::Event& e) {
    if (e.name == JUMP_ATTACK_SHOW) {
        Log::Show("점프 공격 콜라이더 On", Log::ColorType::Red);
        m_Controller.SwitchHitBox(true);
    } else if (e.name == JUMP_ATTACK_HIDE) {
        Log::Show("점프 공격 콜라이더 Off", Log::ColorType::Red);
        m_Controller.SwitchHitBox(false);
    }
}
